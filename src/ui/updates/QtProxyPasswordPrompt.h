#pragma once

#include "core/updates/ProxyPasswordPrompt.h"

class QWidget;

namespace orv::ui {

// Asks with F_PROXY_PASSWORT, modally over the given window.
class QtProxyPasswordPrompt : public core::ProxyPasswordPrompt
{
public:
    explicit QtProxyPasswordPrompt(QWidget* parent) : m_parent(parent) {}
    Answer ask() override;

private:
    QWidget* m_parent;
};

} // namespace orv::ui

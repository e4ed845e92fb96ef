#pragma once

#include "core/platform/Prompter.h"

#include <QTextStream>

namespace orv::cli {

// Without a window nobody can answer: every message is printed, every question is answered No.
class PrintingPrompter : public core::Prompter
{
public:
    explicit PrintingPrompter(QTextStream& err) : m_err(err) {}
    void inform(const QString& text) override { m_err << text << '\n'; }
    bool warn(const QString& text) override
    {
        m_err << text << '\n';
        return false;
    }
    bool confirm(const QString& text) override
    {
        m_err << text << '\n';
        return false;
    }

private:
    QTextStream& m_err;
};

} // namespace orv::cli

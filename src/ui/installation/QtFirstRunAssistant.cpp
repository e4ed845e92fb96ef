/*
 * Answers the start-up's first-run hooks with Qt dialogs that have no parent window. show() passes
 * a copy of the stored openers to a new dialog, so it can be called repeatedly.
 */
#include "ui/installation/QtFirstRunAssistant.h"

#include "core/session/StateSwitch.h"

#include <QInputDialog>

namespace orv::ui {

QtFirstRunAssistant::QtFirstRunAssistant(AppContext& ctx, FirstRunAssistantDialog::Openers openers)
    : m_ctx(ctx), m_openers(std::move(openers))
{
}

void QtFirstRunAssistant::show()
{
    FirstRunAssistantDialog dialog(m_ctx, m_openers);
    dialog.exec();
}

QString QtFirstRunAssistant::chooseState(const QStringList& states)
{
    bool ok = false;
    const QString chosen = QInputDialog::getItem(nullptr, QStringLiteral("Neue Installation"),
                                                 core::StateSwitch::question(), states, 0, false, &ok);
    // Cancelling gives a null string, which the caller must take as "no state chosen". The list is
    // not editable, so a confirmed answer is one of the given states.
    return ok ? chosen : QString();
}

} // namespace orv::ui

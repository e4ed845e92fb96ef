#include "ui/installation/QtFirstRunAssistant.h"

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

} // namespace orv::ui

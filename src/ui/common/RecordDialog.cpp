#include "ui/common/RecordDialog.h"

namespace orv::ui {

RecordDialog::RecordDialog(AppContext& ctx, const QString& objectName, const QString& caption,
                           const QList<core::EditAction>& buttons, core::EnablingTable table, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_bar(new EditPatternBar(this, buttons, std::move(table)))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    connect(m_bar, &EditPatternBar::discardRequested, this, [this] { discardEdit(); });
    connect(m_bar, &EditPatternBar::triggered, this, [this](core::EditAction action) {
        if (action == core::EditAction::Beenden)
            reject();
    });
}

void RecordDialog::reject()
{
    if (m_bar->mayClose(m_ctx.prompter))
        QDialog::reject();
}

} // namespace orv::ui

/*
 * Offers the users in a combo box and makes the one picked the session's current user. The
 * constructor fills the list through UserService and preselects the current user; picking an entry
 * hands its item data to choose() and accepts the dialog. Both outcomes then pass through done(),
 * which refreshes the status line before the base class closes the window.
 */
#include "ui/masterdata/AuswahlUserDialog.h"

#include "core/data/DatabaseError.h"
#include "core/masterdata/UserService.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "ui/common/RowModel.h"
#include "ui/common/ScreenParts.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace orv::ui {

AuswahlUserDialog::AuswahlUserDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_Auswahl_User"));
    setWindowTitle(QStringLiteral("Auswahl - Benutzer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* caption = new QLabel(QStringLiteral("Wählen Sie bitte den gewünschten Benutzer aus:"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(caption);
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("dbcb_1"));
    m_list->setMinimumWidth(320);
    layout->addWidget(m_list);
    if (m_ctx.session.farb_modus() == QLatin1String("J"))
        ScreenParts::tintChoiceList(m_list, QColor::fromRgb(0xa6caf0));

    auto* rows = new RowModel({{QStringLiteral("USER_NAME"), {}}}, QStringLiteral("rowid"), this);
    m_list->setModel(rows);
    core::guarded(m_ctx.prompter, [&] {
        const core::UserService users(m_ctx.dm, m_ctx.session);
        rows->setRows(users.listByName());
        if (rows->rowCount() == 0) {
            m_ctx.prompter.inform(QStringLiteral("Keine Datensätze zur Auswahl vorhanden!"));
            return;
        }
        // The program stands on the first user until someone else was chosen.
        const int current = rows->find(m_ctx.session.currentUserId());
        // A negative row means that the current id is not in the list. The first entry of
        // choices() then supplies an id, which is looked up like any other, because its row here
        // depends on the order of listByName().
        m_list->setCurrentIndex(current >= 0 ? current : rows->find(users.choices().front().id));
    });

    // Choosing a name is the whole dialog.
    connect(m_list, &QComboBox::activated, this, [this](int index) {
        // activated comes only from a pick by the user, even of the entry already shown.
        // Preselecting a row above therefore neither switches the user nor closes the dialog.
        core::UserService(m_ctx.dm, m_ctx.session).choose(m_list->itemData(index));
        accept();
    });
}

void AuswahlUserDialog::done(int result)
{
    core::guarded(m_ctx.prompter, [this] {
        core::UserService(m_ctx.dm, m_ctx.session).refreshStatusLineAfterChoice(m_ctx.prompter);
    });
    QDialog::done(result);
}

} // namespace orv::ui

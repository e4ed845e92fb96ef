/*
 * Lets the user pick one of the elections that core::ElectionSwitch offers and commits the switch
 * to it. The constructor fills the list and marks the preselected entry; the election's number
 * travels as the item's data, and proceed reads it back. The dialog is accepted only once commit
 * has returned no error.
 */
#include "ui/session/AuswahlStammwahlDialog.h"

#include "core/data/DatabaseError.h"
#include "core/platform/Prompter.h"
#include "core/session/ElectionSwitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

AuswahlStammwahlDialog::AuswahlStammwahlDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_AUSWAHL_STAMMWAHL"));
    setWindowTitle(QStringLiteral("STAMMWAHL WECHSELN"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Stammwahl auswählen:"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(caption);
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("dbcb_1"));
    m_list->setMinimumWidth(320);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* next = new QPushButton(QStringLiteral("Weiter "), this);
    next->setObjectName(QStringLiteral("weiter"));
    next->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("abbrechen"));
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(next, &QPushButton::clicked, this, &AuswahlStammwahlDialog::proceed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    core::guarded(m_ctx.prompter, [this] {
        const core::ElectionSwitch sw(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        for (const auto& choice : sw.choices())
            m_list->addItem(choice.wahl_auswahl, choice.nr);
        // findData gives -1 when the preselected number is not listed; the combo box then stays on
        // its first entry.
        const int marked = m_list->findData(sw.preselected());
        if (marked >= 0)
            m_list->setCurrentIndex(marked);
    });
}

void AuswahlStammwahlDialog::proceed()
{
    // An index of -1 means the list is empty, as a combo box selects its first entry by itself
    // when filled. There is nothing to switch to, so this counts as cancelling.
    if (m_list->currentIndex() < 0) {
        reject();
        return;
    }
    const QString nr = m_list->currentData().toString();
    core::guarded(m_ctx.prompter, [&] {
        core::ElectionSwitch sw(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        // An error text leaves the dialog open, so another election can be chosen.
        if (const QString error = sw.commit(nr); !error.isEmpty()) {
            m_ctx.prompter.inform(error);
            return;
        }
        accept();
    });
}

} // namespace orv::ui

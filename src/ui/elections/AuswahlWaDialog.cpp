/*
 * Lets the user pick an election type and carries out the take-over the purpose asks for. The
 * constructor fills the list, narrowing it for direct trustees, and preselects the target.
 * proceed() then reads or copies through the matching service and leaves the outcome in
 * m_authority or m_newType for the caller to fetch. When the assembly or trustee copy finds
 * nothing, the user is told and the dialog stays open.
 */
#include "ui/elections/AuswahlWaDialog.h"

#include "core/data/DatabaseError.h"
#include "core/elections/ElectionTypeService.h"
#include "core/nominations/AssemblyService.h"
#include "core/nominations/TrusteeService.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "ui/common/RowModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

AuswahlWaDialog::AuswahlWaDialog(AppContext& ctx, Purpose purpose, const QVariant& target, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_purpose(purpose), m_target(target)
{
    setObjectName(QStringLiteral("F_AUSWAHL_WA"));
    setWindowTitle(QStringLiteral("Auswahl - Wahlart"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wählen Sie bitte die gewünschte Wahlart aus:"), this));
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("dbcb_1"));
    m_list->setMinimumContentsLength(36);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* next = new QPushButton(QStringLiteral("Weiter"), this);
    next->setObjectName(QStringLiteral("Button1"));
    next->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(next, &QPushButton::clicked, this, &AuswahlWaDialog::proceed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* rows = new RowModel({{QStringLiteral("wahlart_ausw"), {}}}, QStringLiteral("WA_NR"), this);
    m_list->setModel(rows);
    core::guarded(m_ctx.prompter, [&] {
        std::vector<core::Row> types =
            core::ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).types();
        if (m_purpose == Purpose::DirectTrustees)
            // Only the organisation's direct elections have trustees of the same kind.
            std::erase_if(types, [this](const core::Row& type) {
                // Failing either test drops the type: with organisation 3 current, a type with "N"
                // and MD_NR 4 goes, one with "N" and 3 stays. Comparing as text makes the stored
                // type of the number irrelevant.
                return type.value(QStringLiteral("WAHLBEREICH")).toString() != QLatin1String("N") ||
                       type.value(QStringLiteral("MD_NR")).toString() !=
                           m_ctx.session.currentMdNr().toString();
            });
        rows->setRows(std::move(types));
    });
    // Searches the keys the model gives under Qt::UserRole. A target the filter removed is not
    // found, and the list then stays on its first row.
    const int index = m_list->findData(target);
    if (index >= 0)
        m_list->setCurrentIndex(index);
    // After an empty or failed load there is nothing to choose, so "Weiter" is disabled.
    next->setEnabled(m_list->count() > 0);
}

void AuswahlWaDialog::proceed()
{
    const QVariant chosen = m_list->currentData();
    core::guarded(m_ctx.prompter, [&] {
        core::ElectionTypeService service(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        switch (m_purpose) {
        case Purpose::AuthorityData:
            if (const auto type = service.type(chosen))
                m_authority = core::ElectionTypeService::authorityValues(*type);
            break;
        case Purpose::WholeType:
            m_newType = service.copyType(chosen);
            break;
        case Purpose::Assembly:
            // Here m_target is the type written to, not just the preselection. A null key means
            // the chosen type had nothing to copy.
            m_newType = core::AssemblyService(m_ctx.dm, m_ctx.session).copy(chosen, m_target);
            if (m_newType.isNull()) {
                m_ctx.prompter.inform(QStringLiteral("Für diese Wahlart wurde noch keine Daten erfasst!"));
                // Leaves just the lambda, ahead of accept(), so the user can choose another type.
                return;
            }
            break;
        case Purpose::DirectTrustees:
            // The two empty arguments are the source and target area, which the direct form is
            // called without.
            m_newType = core::TrusteeService(m_ctx.dm, m_ctx.session, core::TrusteeService::Form::Direct)
                            .copy(chosen, {}, m_target, {});
            if (m_newType.isNull()) {
                m_ctx.prompter.inform(
                    QStringLiteral("Für diese Wahlart wurde noch keine Vertrauensperson erfasst!"));
                return;
            }
            break;
        }
        accept();
    });
}

} // namespace orv::ui

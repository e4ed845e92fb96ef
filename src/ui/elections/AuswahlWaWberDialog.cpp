/*
 * Lets the user pick an election type and one of its areas, and copies the trustee data entered
 * there to the target type and area. The two lists are chained: choosing a type runs showAreas(),
 * which refills the area list and decides whether "Weiter" can be pressed. proceed() copies from
 * the chosen pair and accepts the dialog once the copy has given a key; without one the dialog
 * stays open for another choice.
 */
#include "ui/elections/AuswahlWaWberDialog.h"

#include "core/data/DatabaseError.h"
#include "core/elections/ElectionTypeService.h"
#include "core/platform/Prompter.h"
#include "ui/common/RowModel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace orv::ui {

AuswahlWaWberDialog::AuswahlWaWberDialog(AppContext& ctx, core::TrusteeService::Form form,
                                         const QVariant& targetWaNr, const QString& targetWkNr,
                                         QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_form(form), m_targetWaNr(targetWaNr), m_targetWkNr(targetWkNr)
{
    setObjectName(QStringLiteral("F_AUSWAHL_WA_WBER"));
    setWindowTitle(QStringLiteral("Auswahl - Wahlart/Wahlbereich"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Wählen Sie bitte die gewünschte Wahlart\r\nund den gewünschten Wahlbereich aus:"),
        this));
    auto* lists = new QFormLayout;
    m_types = new QComboBox(this);
    m_types->setObjectName(QStringLiteral("dbcb_1"));
    m_types->setMinimumContentsLength(36);
    m_areas = new QComboBox(this);
    m_areas->setObjectName(QStringLiteral("dbcb_2"));
    m_areas->setMinimumContentsLength(36);
    lists->addRow(QStringLiteral("Wahlart:"), m_types);
    lists->addRow(QStringLiteral("Wahlbereich:"), m_areas);
    layout->addLayout(lists);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_next = new QPushButton(QStringLiteral("Weiter"), this);
    m_next->setObjectName(QStringLiteral("Button1"));
    m_next->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(m_next);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_next, &QPushButton::clicked, this, &AuswahlWaWberDialog::proceed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* typeRows = new RowModel({{QStringLiteral("wahlart_ausw"), {}}}, QStringLiteral("WA_NR"), this);
    m_types->setModel(typeRows);
    m_areaRows = new RowModel({{QStringLiteral("auswahl"), {}}}, QStringLiteral("NR"), this);
    m_areas->setModel(m_areaRows);
    core::guarded(m_ctx.prompter, [&] {
        typeRows->setRows(core::ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).types());
    });
    // activated fires for a choice the user makes, not for setCurrentIndex(), so the preselection
    // below does not run typeChosen(). The constructor calls showAreas() itself and gives its own
    // message.
    connect(m_types, &QComboBox::activated, this, &AuswahlWaWberDialog::typeChosen);

    if (m_types->count() == 0) {
        m_ctx.prompter.inform(QStringLiteral("Es wurde noch keine Wahlart definiert!"));
        m_areas->setEnabled(false);
        m_next->setEnabled(false);
        return;
    }
    // findData() gives -1 for a target that is not listed; max() turns that into 0, the first
    // type.
    m_types->setCurrentIndex(std::max(0, m_types->findData(targetWaNr)));
    if (!showAreas(targetWkNr))
        m_ctx.prompter.inform(
            QStringLiteral("Es wurde noch kein Wahlbereich definiert - Übernahme nicht möglich!"));
}

// Refills the area list for the type now selected, so m_types must already stand on the wanted
// row. Returns whether there is an area to choose and leaves the message to the caller, because
// the constructor and typeChosen() word it differently.
bool AuswahlWaWberDialog::showAreas(const QString& preselectWkNr)
{
    std::vector<core::Row> areas;
    core::guarded(m_ctx.prompter, [&] {
        areas = core::TrusteeService(m_ctx.dm, m_ctx.session, m_form).areasOf(m_types->currentData());
    });
    // Stays at the first row unless an area matches: with areas 1, 2 and 3 and "2" wanted, it
    // becomes 1.
    int preselect = 0;
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i].value(QStringLiteral("WK_NR")).toString() == preselectWkNr)
            preselect = int(i);
    // Taken before the move below, after which the content of areas can no longer be relied on.
    const bool any = !areas.empty();
    m_areaRows->setRows(std::move(areas));
    m_areas->setCurrentIndex(any ? preselect : -1);
    m_areas->setEnabled(any);
    m_next->setEnabled(any);
    return any;
}

void AuswahlWaWberDialog::typeChosen()
{
    if (!showAreas({}))
        m_ctx.prompter.inform(QStringLiteral("Für diese Wahlart wurde noch kein Wahlbereich definiert!"));
}

void AuswahlWaWberDialog::proceed()
{
    const int index = m_areas->currentIndex();
    if (index < 0)
        return;
    // The list is keyed by NR but the copy takes WK_NR, so that is read from the table. The combo
    // box shows the model directly, which makes its index the table row.
    const QString sourceWkNr = m_areaRows->table().value(index, QStringLiteral("WK_NR")).toString();
    core::guarded(m_ctx.prompter, [&] {
        m_copied = core::TrusteeService(m_ctx.dm, m_ctx.session, m_form)
                       .copy(m_types->currentData(), sourceWkNr, m_targetWaNr, m_targetWkNr);
    });
    if (m_copied.isNull()) {
        m_ctx.prompter.inform(QStringLiteral("Für diese Wahlart wurde noch keine Vertrauensperson erfasst!"));
        return;
    }
    accept();
}

} // namespace orv::ui

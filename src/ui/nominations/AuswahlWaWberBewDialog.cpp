/*
 * Offers three dependent choice lists and copies the chosen candidate into the target given at
 * construction. A choice refills the lists below it: chooseType loads the areas and goes on to
 * chooseArea, which loads the candidates and decides whether m_next can be used. The byUser flag
 * tells a choice by hand from one made by the code and governs start selection and messages.
 * Lookups and the copy share one CandidateTakeOver object.
 */
#include "ui/nominations/AuswahlWaWberBewDialog.h"

#include "core/data/Columns.h"
#include "core/data/DatabaseError.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "ui/common/RowModel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace orv::ui {

namespace {

const QString kNoArea = QStringLiteral("Für diese Wahlart wurde noch kein Wahlbereich definiert!");

} // namespace

AuswahlWaWberBewDialog::AuswahlWaWberBewDialog(AppContext& ctx, core::CandidateKind kind,
                                               core::CandidateTakeOver::Target target, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_takeOver(ctx.dm, ctx.session, kind), m_target(std::move(target)),
      m_types(new QComboBox(this)), m_areas(new QComboBox(this)), m_candidates(new QComboBox(this)),
      m_typeRows(new RowModel({{core::db::wahlart::wahlart_ausw, {}}}, core::db::wahlart::WA_NR, this)),
      m_areaRows(new RowModel({{core::db::wahlbereich::auswahl, {}}}, core::db::wahlbereich::NR, this)),
      m_candidateRows(new RowModel({{core::db::bew::bew_auswahl, {}}}, core::db::bew::nr, this)),
      m_next(new QPushButton(QStringLiteral("Weiter"), this))
{
    setObjectName(QStringLiteral("F_AUSWAHL_WA_WBER_BEW"));
    setWindowTitle(QStringLiteral("Auswahl - Wahlart/Wahlbereich/Bewerber"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Wählen Sie bitte die gewünschte Wahlart, den Wahlbereich/Wahlkreis \r\n"
                                  "und den gewünschten Bewerber aus:"),
                   this));
    auto* form = new QFormLayout;
    m_types->setObjectName(QStringLiteral("dbcb_1"));
    m_areas->setObjectName(QStringLiteral("dbcb_2"));
    m_candidates->setObjectName(QStringLiteral("dbcb_3"));
    m_types->setModel(m_typeRows);
    m_areas->setModel(m_areaRows);
    m_candidates->setModel(m_candidateRows);
    for (QComboBox* list : {m_types, m_areas, m_candidates})
        list->setMinimumContentsLength(36);
    form->addRow(QStringLiteral("Wahlart:"), m_types);
    form->addRow(QStringLiteral("Wahlbereich:"), m_areas);
    form->addRow(QStringLiteral("Bewerber:"), m_candidates);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_next->setObjectName(QStringLiteral("Button1"));
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(m_next);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // QComboBox emits activated only for choices by the user, so the setCurrentIndex calls in this
    // class do not come back through these connections.
    connect(m_types, &QComboBox::activated, this, [this] { chooseType(true); });
    connect(m_areas, &QComboBox::activated, this, [this] { chooseArea(true); });
    connect(m_next, &QPushButton::clicked, this, &AuswahlWaWberBewDialog::copy);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    core::guarded(m_ctx.prompter, [&] { m_typeRows->setRows(m_takeOver.types()); });
    // With no types to choose from, only the cancel button stays usable, and the connections above
    // have nothing left to react to.
    if (m_typeRows->rowCount() == 0) {
        m_ctx.prompter.inform(QStringLiteral("Es wurde noch keine Wahlart definiert!"));
        for (QWidget* w : std::initializer_list<QWidget*>{m_types, m_areas, m_candidates, m_next})
            w->setEnabled(false);
        return;
    }
    // A negative result of find, when the target's type is not in the list, becomes 0 and selects
    // the first type.
    m_types->setCurrentIndex(std::max(0, m_typeRows->find(m_target.wa_nr)));
    chooseType(false);
}

void AuswahlWaWberBewDialog::chooseType(bool byUser)
{
    core::guarded(m_ctx.prompter, [&] { m_areaRows->setRows(m_takeOver.areas(m_types->currentData())); });
    const bool hasArea = m_areaRows->rowCount() > 0;
    m_areas->setEnabled(hasArea);
    if (!hasArea) {
        m_candidateRows->setRows({});
        m_next->setEnabled(false);
        m_ctx.prompter.inform(kNoArea);
        return;
    }
    // On opening, the target's own area is looked up by WK_NR; if no row matches, index 0 remains.
    // After a choice by hand the list starts at its first area.
    int index = 0;
    if (!byUser)
        for (int i = 0; i < m_areaRows->rowCount(); ++i)
            if (m_areaRows->table().value(i, core::db::wahlbereich::WK_NR).toString() == m_target.wk_nr)
                index = i;
    m_areas->setCurrentIndex(index);
    // Called with false so that chooseArea stays silent and the user gets at most one message, the
    // one below.
    chooseArea(false);
    if (byUser && m_candidateRows->rowCount() == 0)
        m_ctx.prompter.inform(QStringLiteral("Für diese Wahlart wurde noch kein Bewerber erfasst!"));
}

void AuswahlWaWberBewDialog::chooseArea(bool byUser)
{
    // Without a selected area the number is a null string.
    const QString wk =
        m_areas->currentIndex() < 0
            ? QString()
            : m_areaRows->table().value(m_areas->currentIndex(), core::db::wahlbereich::WK_NR).toString();
    core::guarded(m_ctx.prompter,
                  [&] { m_candidateRows->setRows(m_takeOver.candidates(m_types->currentData(), wk)); });
    const bool hasCandidate = m_candidateRows->rowCount() > 0;
    // Index -1 makes currentData invalid, which copy recognises as having no source.
    m_candidates->setCurrentIndex(hasCandidate ? 0 : -1);
    m_candidates->setEnabled(hasCandidate);
    m_next->setEnabled(hasCandidate);
    if (byUser && !hasCandidate)
        m_ctx.prompter.inform(QStringLiteral("Für diesen Wahlbereich wurde noch kein Bewerber erfasst!"));
}

void AuswahlWaWberBewDialog::copy()
{
    const QVariant source = m_candidates->currentData();
    if (source.isNull())
        return;
    // The dialog closes only if the copy went through. If copy throws, m_copied is not assigned
    // and the dialog stays open with its selections.
    if (core::guarded(m_ctx.prompter, [&] { m_copied = m_takeOver.copy(source, m_target); }))
        accept();
}

} // namespace orv::ui

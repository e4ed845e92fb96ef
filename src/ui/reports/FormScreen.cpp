/*
 * Builds a dialog of form buttons from a sheet and turns each click into a print, a selection
 * dialog or a message. Plain buttons and menu items both end in perform(), which branches on the
 * action's kind and then on the nomination kind and the number of areas. Jobs that need no further
 * choice go through run(); otherwise a modal dialog takes over with the purpose code. The session
 * is shared by all of these steps, so where there is just one area it is set there before a job is
 * built or a form filled.
 */
#include "ui/reports/FormScreen.h"

#include "core/data/Columns.h"
#include "core/data/DatabaseError.h"
#include "core/data/Rows.h"
#include "core/platform/DesktopOpener.h"
#include "core/platform/Prompter.h"
#include "core/reports/AreaRule.h"
#include "core/reports/ReportJobs.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/common/StatusLine.h"
#include "ui/common/ToolBarButton.h"
#include "ui/reports/AuswahlBewDialog.h"
#include "ui/reports/AuswahlWberBewDialog.h"
#include "ui/reports/AuswahlWberDialog.h"
#include "ui/reports/ReportJobRun.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

using Kind = core::FormAction::Kind;

// Titles may break their lines with CR LF; "A\r\nB" becomes "A\nB", so the constructor can cut at
// the line feed alone and the label shows no stray character.
QString shown(const QString& text)
{
    return QString(text).remove(QLatin1Char('\r'));
}

} // namespace

// The sheet is read only while the screen is built, since the click handlers keep their own copies
// of action and title. The context is held by reference and must outlive the dialog.
FormScreen::FormScreen(AppContext& ctx, const core::FormSheet& sheet, QWidget* parent, PdfFormFiller pdfForms)
    : QDialog(parent), m_ctx(ctx), m_pdfForms(std::move(pdfForms))
{
    setObjectName(sheet.screen);
    setWindowTitle(sheet.caption);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    QToolButton* close = addToolBarButton(bar, QStringLiteral("Beenden"), QStringLiteral("Beenden"));
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    outer->addWidget(bar);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 8);
    // Sections keep the order in which they first appear, and the entries of one section need not
    // be adjacent: A, B, A gives two boxes, with both A entries in the first.
    QStringList sections;
    for (const core::FormEntry& e : sheet.entries)
        if (!sections.contains(e.section))
            sections << e.section;
    // One minimum width, taken from a sample caption, lines the buttons up across separate group
    // boxes, each of which has its own grid. Longer captions may still widen a button.
    const int buttonWidth = fontMetrics().horizontalAdvance(QStringLiteral("052/5610  ▾")) + 24;
    for (const QString& section : sections) {
        auto* box = new QGroupBox(section, this);
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(1, 1);
        int row = 0;
        for (const core::FormEntry& e : sheet.entries) {
            if (e.section != section)
                continue;
            auto* button = new QToolButton(box);
            button->setObjectName(e.control);
            button->setText(e.caption);
            button->setMinimumWidth(buttonWidth);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            // Only the first line of the title goes with the print job; the label beside the
            // button shows all of it.
            const QString title = shown(e.title).section(QLatin1Char('\n'), 0, 0);
            if (e.variants.empty()) {
                const core::FormAction action = e.action;
                // The member must be tested here, as the constructor's parameter has already been
                // moved from. Menu items are not disabled this way, so perform() tests for the
                // filler again.
                if (action.kind == Kind::PdfForm && !m_pdfForms)
                    button->setEnabled(false);
                connect(button, &QToolButton::clicked, this,
                        [this, action, title] { perform(action, title); });
            } else {
                auto* menu = new QMenu(button);
                // All variants of an entry share its title and differ in their action. The button
                // itself gets no click handler, because with InstantPopup a press just opens the
                // menu.
                for (const core::FormVariant& v : e.variants) {
                    QAction* item = menu->addAction(v.caption);
                    item->setObjectName(v.name);
                    const core::FormAction action = v.action;
                    connect(item, &QAction::triggered, this,
                            [this, action, title] { perform(action, title); });
                }
                button->setMenu(menu);
                button->setPopupMode(QToolButton::InstantPopup);
            }
            auto* label = new QLabel(shown(e.title), box);
            label->setObjectName(e.control + QStringLiteral("_titel"));
            label->setWordWrap(true);
            // A wrapping label gets its height from a width the grid guesses, and the second of
            // a title's own lines could be cut; those lines always get their room.
            label->setMinimumHeight(
                label->fontMetrics()
                    .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), 0, label->text())
                    .height());
            label->setBuddy(button);
            grid->addWidget(button, row, 0, Qt::AlignTop);
            grid->addWidget(label, row, 1);
            ++row;
        }
        body->addWidget(box);
    }
    body->addStretch(1);
    outer->addLayout(body, 1);

    m_status = new StatusLine(this);
    m_status->setStyleSheet(QStringLiteral("QStatusBar { background: #87ceeb; }"));
    // Set once while the screen is built; this class does not renew the line when an action later
    // moves the session to another area.
    core::guarded(m_ctx.prompter, [this] {
        m_status->setText(core::CurrentSelection::screenStatusLine(m_ctx.dm, m_ctx.session));
    });
    outer->addWidget(m_status);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 110);
}

// The title is put on a copy because the job comes in as const. It becomes the preview's caption
// and, from there, the proposed file name and the printer's document name.
void FormScreen::run(const core::ReportJob& job, const QString& title)
{
    core::ReportJob titled = job;
    titled.title = title;
    ReportJobRun::run(m_ctx, this, titled);
}

// exec() blocks until the dialog is closed, so a local object is enough here and in the two
// methods below. No result is read back, as the dialogs do their own printing.
void FormScreen::openAreaDialog(const QString& code)
{
    AuswahlWberDialog dialog(m_ctx, code, this);
    dialog.exec();
}

void FormScreen::openAreaCandidateDialog(const QString& code)
{
    AuswahlWberBewDialog dialog(m_ctx, code, this);
    dialog.exec();
}

void FormScreen::openCandidateDialog(const QString& code, core::CandidateScope scope)
{
    AuswahlBewDialog dialog(m_ctx, code, scope, this);
    dialog.exec();
}

// Without a current election type the result is empty, which callers treat like any kind other
// than "WG".
QString FormScreen::typeNominationKind() const
{
    const auto type = core::CurrentSelection::electionType(m_ctx.dm, m_ctx.session);
    return type ? core::Rows::text(*type, core::db::wahlart::wvs_art_kennz) : QString();
}

void FormScreen::openLawText()
{
    const QString file = QDir(m_ctx.session.pfad_pdf()).filePath(QStringLiteral("nkwg_nkwo_2016.pdf"));
    if (!QFileInfo::exists(file)) {
        m_ctx.prompter.inform(
            QStringLiteral("Der Gesetzestext wurde nicht gefunden:\n%1").arg(QDir::toNativeSeparators(file)));
        return;
    }
    core::DesktopOpener(m_ctx.launcher, m_ctx.prompter).openFile(file);
}

// No area gives the action's message, a single area prints at once, and several areas open the
// dialog. The title matters only for the direct print.
void FormScreen::areaRule(const core::FormAction& a, const QString& title)
{
    const core::AreaRule rule = core::AreaRule::decide(m_ctx.dm, m_ctx.session);
    switch (rule.decision) {
    case core::AreaRule::Decision::NoArea:
        m_ctx.prompter.inform(a.noAreaMessage);
        return;
    case core::AreaRule::Decision::OneArea:
        // Must come before forArea(), which gets no area number and has only the session to take
        // it from.
        core::CurrentSelection::standOnArea(m_ctx.session, rule.wk_nr);
        run(core::ReportJobs(m_ctx.dm, m_ctx.session).forArea(a.code, a.otherTemplate), title);
        return;
    case core::AreaRule::Decision::ChooseArea:
        openAreaDialog(a.code);
        return;
    }
}

// The whole action, including the modal dialogs it opens, runs inside one guarded call. The
// returns below leave the lambda, and nothing follows it.
void FormScreen::perform(const core::FormAction& a, const QString& title)
{
    core::guarded(m_ctx.prompter, [&] {
        core::ReportJobs jobs(m_ctx.dm, m_ctx.session);
        const core::Session& s = m_ctx.session;
        // Evaluated anew on each call, so kinds that don't depend on areas never ask for the
        // decision.
        const auto decision = [&] { return core::AreaRule::decide(m_ctx.dm, m_ctx.session).decision; };
        using D = core::AreaRule::Decision;
        // This is the session's nomination kind; typeNominationKind() reads the one stored with
        // the election type. The two can differ, and some kinds below test both.
        const bool perArea = s.akt_wvs_art() != QLatin1String("WG");
        switch (a.kind) {
        case Kind::Report:
            // The messages double as switches: an empty one turns its check off, and the short
            // circuit then spares the area decision. With directOnlyMessage set, the form prints
            // only while akt_wahlbereich() is "N".
            if (!a.directOnlyMessage.isEmpty() && s.akt_wahlbereich() != QLatin1String("N")) {
                m_ctx.prompter.inform(a.directOnlyMessage);
            } else if (!a.noAreaMessage.isEmpty() && decision() == D::NoArea) {
                m_ctx.prompter.inform(a.noAreaMessage);
            } else {
                run(jobs.direct(a.code, a.scope, a.filter, a.emptyMessage), title);
            }
            return;
        case Kind::AreaRule:
            areaRule(a, title);
            return;
        case Kind::AreaDialog:
            openAreaDialog(a.code);
            return;
        case Kind::CandidateRule:
            if (!a.noAreaMessage.isEmpty() && decision() == D::NoArea)
                m_ctx.prompter.inform(a.noAreaMessage);
            else
                openAreaCandidateDialog(a.code);
            return;
        case Kind::CandidateList:
            openCandidateDialog(a.code, a.scope);
            return;
        case Kind::LawText:
            openLawText();
            return;
        case Kind::PdfForm: {
            if (!m_pdfForms)
                return;
            // An empty noAreaMessage marks a form that isn't tied to an area, so it is filled
            // without looking at the areas.
            if (a.noAreaMessage.isEmpty()) {
                m_pdfForms(this, a.code);
                return;
            }
            // The constituency form is filled for one area: the only one at once, else the chosen.
            const core::AreaRule rule = core::AreaRule::decide(m_ctx.dm, s);
            if (rule.decision == D::NoArea) {
                m_ctx.prompter.inform(a.noAreaMessage);
            } else if (rule.decision == D::OneArea) {
                // The filler receives only a parent and a code, so the area has to stand in the
                // session before the call.
                core::CurrentSelection::standOnArea(m_ctx.session, rule.wk_nr);
                m_pdfForms(this, a.code);
            } else {
                openAreaDialog(a.code);
            }
            return;
        }
        case Kind::EuSingle: {
            // Candidates are checked before areas: if both are lacking, the user hears about the
            // missing EU citizens. The check covers the Area scope, while the batch kind below
            // looks through the whole election type.
            const auto eu = core::CandidateFilters::apply(jobs.candidates(core::CandidateScope::Area),
                                                          core::CandidateFilter::EuCitizens);
            if (eu.empty())
                m_ctx.prompter.inform(QStringLiteral("Kein Bewerber als Unionsbürger definiert!"));
            else if (decision() == D::NoArea)
                m_ctx.prompter.inform(a.noAreaMessage);
            else
                openAreaCandidateDialog(a.code);
            return;
        }
        case Kind::EuBatch:
            if (core::CandidateFilters::apply(jobs.candidates(core::CandidateScope::ElectionType),
                                              core::CandidateFilter::EuCitizens)
                    .empty()) {
                m_ctx.prompter.inform(
                    QStringLiteral("Im Wahlgebiet wurden keine Unionsbürger als Bewerber erfasst!"));
                return;
            }
            openAreaDialog(a.code);
            if (decision() == D::NoArea)
                m_ctx.prompter.inform(a.noAreaMessage);
            return;
        case Kind::TerritoryOrArea:
            if (perArea) {
                // Nominations per area follow the usual area rule. A territory-wide one also needs
                // "WG" stored with the election type, or it is refused.
                areaRule(a, title);
            } else if (typeNominationKind() != QLatin1String("WG")) {
                m_ctx.prompter.inform(
                    QStringLiteral("Dieser Wahlvorschlag wurde nicht als wahlgebietsbezogen definiert!"));
            } else {
                // The statistics must be stored first: run() returns only after the modal preview
                // has been closed, which would be too late for the report. The document comes from
                // otherTemplate, not from the action's code.
                jobs.storeTerritoryStatistics();
                run(jobs.direct(a.otherTemplate, core::CandidateScope::Territory,
                                core::CandidateFilter::None),
                    title);
            }
            return;
        // The nomination kind and the areas must fit together. Per area, several areas lead to the
        // area and candidate dialog and a single one straight to its candidates; territory-wide,
        // candidates are listed only if no areas are defined. The remaining combinations end in a
        // message.
        case Kind::TerritorySingle: {
            const D d = decision();
            if (perArea && d == D::ChooseArea) {
                openAreaCandidateDialog(a.code);
            } else if (perArea && d == D::OneArea) {
                // The variable d holds only the decision, so the rule is worked out again to get
                // the area's number.
                core::CurrentSelection::standOnArea(m_ctx.session, core::AreaRule::decide(m_ctx.dm, s).wk_nr);
                openCandidateDialog(a.code, core::CandidateScope::Area);
            } else if (!perArea && d == D::NoArea) {
                // This branch has to stand before the next one, which relies on "no area" being
                // dealt with and so refuses just the territory-wide nominations that do have
                // areas.
                openCandidateDialog(a.code, core::CandidateScope::Territory);
            } else if (!perArea) {
                m_ctx.prompter.inform(
                    QStringLiteral("Dieser Wahlvorschlag ist als wahlgebietsbezogen definiert!\rEs "
                                   "wurden dennoch Wahlkreise definiert - Option ist nicht zulässig !"));
            } else {
                m_ctx.prompter.inform(a.noAreaMessage);
            }
            return;
        }
        case Kind::TerritoryBatch: {
            const core::AreaRule rule = core::AreaRule::decide(m_ctx.dm, s);
            if (perArea && rule.decision == D::ChooseArea) {
                openAreaDialog(a.code);
            } else if (perArea && rule.decision == D::NoArea) {
                // Once several areas and none are handled, the next per-area branch can only mean
                // a single area, whose wk_nr is then used.
                m_ctx.prompter.inform(a.noAreaMessage);
            } else if (perArea) {
                core::CurrentSelection::standOnArea(m_ctx.session, rule.wk_nr);
                run(jobs.forArea(a.code), title);
            } else {
                // Unlike the single form above, the territory-wide batch prints whether or not
                // areas are defined.
                run(jobs.direct(a.otherTemplate, core::CandidateScope::Territory, a.filter), title);
            }
            return;
        }
        case Kind::TerritoryMinutes: {
            // The session's kind and the stored kind have to agree. Session "WG" with stored "WG"
            // prints, as does any other session kind with a stored kind other than "WG"; a mix
            // gets the message for the side that doesn't fit.
            const bool typeWg = typeNominationKind() == QLatin1String("WG");
            if (!perArea && !typeWg)
                m_ctx.prompter.inform(
                    QStringLiteral("Dieser Wahlvorschlag wurde nicht als wahlgebietsbezogen definiert!"));
            else if (perArea && typeWg)
                m_ctx.prompter.inform(
                    QStringLiteral("Dieser Wahlvorschlag wurde nicht als wahlkreisbezogen definiert!"));
            else
                run(jobs.direct(a.code, a.scope, a.filter), title);
            return;
        }
        }
    });
}

} // namespace orv::ui

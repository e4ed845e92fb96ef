/*
 * Connects menu items to modal nomination, trustee and assembly screens and picks the trustee form
 * from the session's election number, area flag and state number. The session is read when a
 * command runs, not when it is registered, so one item can open different forms as the session
 * changes. Conditions that need the database are queried just before the screen opens. Another
 * record screen can be given the same trustee and assembly screens as openers.
 */
#include "ui/main/NominationCommands.h"

#include "core/data/DatabaseError.h"
#include "core/elections/ElectionTypeService.h"
#include "core/nominations/NominationKindService.h"
#include "core/nominations/TrusteeService.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "core/session/StateRules.h"
#include "ui/main/MainWindow.h"
#include "ui/nominations/StammVersDialog.h"
#include "ui/nominations/StammWvsDialog.h"
#include "ui/nominations/WvsVtpDialog.h"

namespace orv::ui {

namespace {

using Form = core::TrusteeService::Form;

const QString kNoArea = QStringLiteral("Für diese Wahlart wurde noch kein Wahlbereich definiert!");
const QString kNoType = QStringLiteral("Es wurde noch keine Wahlart definiert!");

bool hasTypes(AppContext& ctx)
{
    // Turns true only when the query completes, so a failed query counts as having no types.
    bool any = false;
    core::guarded(ctx.prompter, [&] {
        any = !core::ElectionTypeService(ctx.dm, ctx.session, ctx.prompter).types().empty();
    });
    return any;
}

bool hasAreas(AppContext& ctx)
{
    bool any = false;
    core::guarded(ctx.prompter, [&] {
        // The lookup uses Form::Municipal for both the municipal and the constituency screens.
        any = !core::TrusteeService(ctx.dm, ctx.session, Form::Municipal)
                   .areasOf(ctx.session.currentWaNr())
                   .empty();
    });
    return any;
}

void openTrustees(QWidget* parent, AppContext& ctx, Form form)
{
    WvsVtpDialog screen(ctx, form, parent);
    screen.exec();
}

// Opens the screen of an area-bound form, or says that the type has no area.
void openAreaTrustees(QWidget* parent, AppContext& ctx, Form form)
{
    if (!hasAreas(ctx)) {
        ctx.prompter.inform(kNoArea);
        return;
    }
    openTrustees(parent, ctx, form);
}

// "Vertrauenspersonen" of the municipal and direct elections.
void openElectionTrustees(QWidget* parent, AppContext& ctx)
{
    const core::Session& s = ctx.session;
    const bool municipal = s.akt_wahl_nr() == QLatin1String("4");
    // Number 1, or number 4 with area flag J outside state 3, files per area. Number 4 with J in
    // state 1 ends here; the same in state 3 falls to the next branch, which therefore need not
    // test the state.
    if (s.akt_wahl_nr() == QLatin1String("1") ||
        (municipal && s.akt_wahlbereich() == QLatin1String("J") && s.akt_land() != QLatin1String("3"))) {
        openAreaTrustees(parent, ctx, Form::Municipal);
    } else if (municipal && s.akt_wahlbereich() == QLatin1String("J")) {
        // Brandenburg files either per area or for the whole territory: the type's stored kind decides.
        core::guarded(ctx.prompter,
                      [&] { core::NominationKindService(ctx.dm, ctx.session, ctx.prompter).follow(); });
        // The kind is tested only after follow() has run, so that the type's stored kind is what
        // decides.
        if (s.akt_wvs_art() == QLatin1String("WK")) {
            if (hasAreas(ctx))
                openTrustees(parent, ctx, Form::Municipal);
        } else if (s.akt_wvs_art() == QLatin1String("WG")) {
            // A nomination for the whole territory belongs to no area, so this path skips the area
            // check.
            openTrustees(parent, ctx, Form::Direct);
        } else {
            // Every kind other than WK and WG lands here, an empty one included.
            ctx.prompter.inform(
                QStringLiteral("Eingabe nicht möglich!\rZuerst Angaben zum Wahlvorschlag erfassen !"));
        }
    } else if (municipal && s.akt_wahlbereich() == QLatin1String("N")) {
        // With flag N there are no areas and the direct form opens. Election numbers other than 1
        // and 4 match no branch and open nothing.
        openTrustees(parent, ctx, Form::Direct);
    }
}

// The state list's screens show every area, and the links are set again afterwards.
template <typename Open>
void onStateList(AppContext& ctx, Open open)
{
    core::StateRules rules(ctx.dm, ctx.session, ctx.prompter);
    rules.wahlbereiche_alle();
    // open() has to block until its screen closes, as exec() does. If it returned early, the links
    // would be set again while the screen still needs every area.
    open();
    rules.tabellen_verknuepfen();
}

} // namespace

// The commands capture window and ctx by reference, so both must live as long as the commands can
// be called.
void addNominationCommands(MainWindow& window, AppContext& ctx)
{
    window.setCommand(QStringLiteral("AngabenzumWahlvorschlag1"), [&window, &ctx] {
        StammWvsDialog screen(ctx, &window);
        screen.exec();
    });
    window.setCommand(QStringLiteral("Vertrauenspersonen1"),
                      [&window, &ctx] { openElectionTrustees(&window, ctx); });
    window.setCommand(QStringLiteral("AngabenzurMitgliederversammlung1"), [&window, &ctx] {
        if (!hasTypes(ctx)) {
            ctx.prompter.inform(kNoType);
            return;
        }
        StammVersDialog screen(ctx, {}, &window);
        screen.exec();
    });
    window.setCommand(QStringLiteral("Vertrauenspersonen2"), [&window, &ctx] {
        if (ctx.session.akt_wahl_nr() != QLatin1String("3"))
            return;
        onStateList(ctx, [&] { openTrustees(&window, ctx, Form::StateList); });
    });
    window.setCommand(QStringLiteral("AngabenzurMitgliederversammlung2"), [&window, &ctx] {
        onStateList(ctx, [&] {
            StammVersDialog screen(ctx, QStringLiteral("lwvs"), &window);
            screen.exec();
        });
    });
    window.setCommand(QStringLiteral("Vertrauenspersonen3"), [&window, &ctx] {
        if (ctx.session.akt_wahl_nr() != QLatin1String("3") || ctx.session.akt_land() != QLatin1String("1"))
            return;
        // The tables are linked before the area check and the screen, so both work on the linked
        // tables.
        core::guarded(ctx.prompter,
                      [&] { core::StateRules(ctx.dm, ctx.session, ctx.prompter).tabellen_verknuepfen(); });
        openAreaTrustees(&window, ctx, Form::Constituency);
    });
}

void addNominationOpeners(RecordDialog& screen, AppContext& ctx)
{
    // Each opener copies its own form; a reference to the loop variable would dangle once the loop
    // ends.
    for (const Form form : {Form::Municipal, Form::Direct})
        screen.setScreenOpener(WvsVtpDialog::screenName(form),
                               [&screen, &ctx, form](const QString&) { openTrustees(&screen, ctx, form); });
    screen.setScreenOpener(QStringLiteral("F_STAMM_VERS"), [&screen, &ctx](const QString&) {
        StammVersDialog vers(ctx, {}, &screen);
        vers.exec();
    });
}

} // namespace orv::ui

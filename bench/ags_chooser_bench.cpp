// Fill times of the municipality-key chooser's lists over the whole shipped directory: the
// district list (opening for the program settings, which shows that level only), the
// association list (every district chosen in turn) and the member list (every association of
// every district chosen in turn). Prints mean and maximum per list in milliseconds. The district
// list is filled while the dialog is built, so its figure includes building the dialog; the very
// first dialog of the process (fonts, styles, collator) is timed on its own as the cold start.

#include "core/data/DataModule.h"
#include "core/elections/AgsDirectory.h"
#include "core/installation/Installer.h"
#include "core/platform/Prompter.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/Session.h"
#include "core/session/StateSwitch.h"
#include "ui/masterdata/AuswahlAgsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class SilentPrompter : public orv::core::Prompter
{
public:
    void inform(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool warn(const QString&) override { return false; }
    bool confirm(const QString&) override { return false; }
};

struct Figures
{
    std::vector<double> ms;
    void add(const QElapsedTimer& t) { ms.push_back(double(t.nsecsElapsed()) / 1e6); }
    QString text() const
    {
        double sum = 0;
        for (double v : ms)
            sum += v;
        return QStringLiteral("%1 fills, mean %2 ms, max %3 ms")
            .arg(ms.size())
            .arg(ms.empty() ? 0.0 : sum / double(ms.size()), 0, 'f', 2)
            .arg(ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), 0, 'f', 2);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const orv::core::Installer installer(
        orv::core::Installer::findTemplateDir(QApplication::applicationDirPath()));
    if (const QString error = installer.create(home); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    orv::core::DataModule dm(home);
    if (const QString error = dm.openAll(); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    orv::core::Session session;
    SilentPrompter prompter;
    orv::core::SystemLauncher launcher;
    orv::core::SystemMailClient mail;
    orv::core::SystemClock clock;
    orv::core::SystemEnvironment env;
    orv::core::AppContext ctx{dm, session, prompter, launcher, mail, clock, env};
    // The chooser follows the current state; the bench runs it for each.
    orv::core::StateSwitch states(dm, session);

    QTextStream out(stdout);
    out << "ags_list rows: " << dm.agsList().count() << "\n";
    {
        states.choose(orv::core::StateSwitch::names().at(0));
        QElapsedTimer t;
        t.start();
        orv::ui::AuswahlAgsDialog cold(ctx, QStringLiteral("stamm_wahlart"));
        out << "cold start (first dialog of the process, all three lists): "
            << QString::number(double(t.nsecsElapsed()) / 1e6, 'f', 2) << " ms\n";
    }
    for (const QString& state : orv::core::StateSwitch::names()) {
        states.choose(state);
        const QString land = session.akt_land();
        Figures districts;
        Figures associations;
        Figures members;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            orv::ui::AuswahlAgsDialog settings(ctx, QStringLiteral("stamm_prog"));
            districts.add(t);
        }
        orv::ui::AuswahlAgsDialog organisation(ctx, QStringLiteral("stamm_mandant"));
        const int districtCount = organisation.findChild<QComboBox*>(QStringLiteral("cb_landkreis"))->count();
        for (int d = 0; d < districtCount; ++d) {
            QElapsedTimer t;
            t.start();
            organisation.chooseDistrict(d);
            associations.add(t);
        }
        orv::ui::AuswahlAgsDialog type(ctx, QStringLiteral("stamm_wahlart"));
        auto* associationList = type.findChild<QComboBox*>(QStringLiteral("cb_gemeindeverband"));
        for (int d = 0; d < districtCount; ++d) {
            type.chooseDistrict(d);
            for (int a = 0; a < associationList->count(); ++a) {
                QElapsedTimer t;
                t.start();
                type.chooseAssociation(a);
                members.add(t);
            }
        }
        out << "akt_land " << land << " (" << orv::core::AgsDirectory::landPart(land) << ")\n"
            << "  district list (with building the dialog): " << districts.text() << "\n"
            << "  association list (per district): " << associations.text() << "\n"
            << "  member list (per association):   " << members.text() << "\n";
    }
    return 0;
}

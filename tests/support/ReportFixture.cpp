#include "support/ReportFixture.h"

namespace orv::test {

ReportFixture prepareReportElection(TestApp& app)
{
    app.inst.addParty(QStringLiteral("Bürgerpartei"), QStringLiteral("BP"));
    app.inst.addUser(QStringLiteral("Erika Muster"));
    const QVariant org = app.inst.addOrganisation(QStringLiteral("Ortsverein"), QStringLiteral("Nord"), true);
    app.inst.markState(QStringLiteral("1"));
    ReportFixture f;
    TempInstallation::Election election;
    election.marked = true;
    f.wahlNr = app.inst.addElection(election);
    TempInstallation::Type type;
    type.wst_nr = f.wahlNr;
    type.md_nr = org.toString();
    type.marked = true;
    f.waNr = app.inst.addType(type).toString();
    TempInstallation::Area area;
    area.wa_nr = f.waNr;
    area.wk_nr = QStringLiteral("1");
    area.bez = QStringLiteral("Altstadt");
    app.inst.addArea(area);
    app.start();
    return f;
}

} // namespace orv::test

#include "core/reports/FormCatalog.h"
#include "core/reports/ReportJobs.h"
#include "support/TempInstallation.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <map>

using namespace orv;
using namespace orv::core;

namespace {

using Kind = FormAction::Kind;

// The election folder whose report and PDF folders each form screen prints from: municipal and
// direct elections of a state share one.
const std::map<QString, QString> kElectionOfScreen{
    {"F_FORM_NDS_KW", "NDS/KW/0"}, {"F_FORM_NDS_DW", "NDS/KW/0"}, {"F_FORM_NDS_LW", "NDS/LW/0"},
    {"F_FORM_LSA_KW", "LSA/KW/0"}, {"F_FORM_LSA_DW", "LSA/KW/0"}, {"F_FORM_LSA_LW", "LSA/LW/0"},
    {"F_FORM_BB_KW", "BB/KW/0"},   {"F_FORM_BB_DW", "BB/KW/0"},   {"F_FORM_BW", "BW/0"},
};

// The files, below the election folder, that one button or menu item prints: its own template,
// the templates of the lists it opens for its code, and its single-area or whole-territory one.
QStringList filesOf(const FormAction& a)
{
    using Via = ReportJobs::Via;
    QStringList files;
    const auto report = [&](const QString& base) {
        if (!base.isEmpty() && !files.contains("REP/" + base + ".html"))
            files << "REP/" + base + ".html";
    };
    const auto via = [&](std::initializer_list<Via> lists) {
        for (Via list : lists) {
            const QString base = ReportJobs::templateBase(a.code, list);
            EXPECT_FALSE(base.isEmpty()) << "a list that does not know the code " << a.code.toStdString();
            report(base);
        }
    };
    switch (a.kind) {
    case Kind::LawText: // the law text is the user's own download, not part of the installation
        break;
    case Kind::PdfForm:
        files << "PDF/" + a.code + ".pdf";
        break;
    case Kind::Report:
    case Kind::TerritoryMinutes:
        report(a.code);
        break;
    case Kind::AreaRule:
    case Kind::AreaDialog:
    case Kind::EuBatch:
    case Kind::TerritoryOrArea:
    case Kind::TerritoryBatch:
        via({Via::AreaList});
        break;
    case Kind::CandidateRule:
    case Kind::EuSingle:
        via({Via::AreaCandidateList});
        break;
    case Kind::CandidateList:
        via({Via::CandidateList});
        break;
    case Kind::TerritorySingle:
        via({Via::AreaCandidateList, Via::CandidateList});
        break;
    }
    report(a.otherTemplate);
    return files;
}

} // namespace

// Every button and menu item of the nine form screens, and the trustee letters of the direct
// elections, find the template or blank form they print in the folder of a fresh installation
// whose elections show that screen.
TEST(FormTemplates, EveryFormAButtonPrintsIsInstalledForItsElection)
{
    test::TempInstallation inst;
    int checked = 0;
    for (const FormSheet& sheet : FormCatalog::sheets()) {
        const QString election = kElectionOfScreen.at(sheet.screen);
        for (const FormEntry& e : sheet.entries) {
            std::vector<FormAction> actions{e.action};
            for (const FormVariant& v : e.variants)
                actions.push_back(v.action);
            for (const FormAction& a : actions)
                for (const QString& file : filesOf(a)) {
                    ++checked;
                    EXPECT_TRUE(QFileInfo::exists(inst.path(election + "/" + file)))
                        << sheet.screen.toStdString() << " " << e.caption.toStdString() << ": "
                        << election.toStdString() << "/" << file.toStdString();
                }
        }
    }
    for (const char* election : {"NDS/KW/0", "LSA/KW/0", "BB/KW/0"})
        for (const char* code : {"serie_vtp_dw_01", "serie_vtp_dw_02", "serie_vtp_dw_03"}) {
            const QString base = ReportJobs::templateBase(code, ReportJobs::Via::TrusteeLetter);
            ASSERT_FALSE(base.isEmpty()) << code;
            ++checked;
            EXPECT_TRUE(QFileInfo::exists(inst.path(QString("%1/REP/%2.html").arg(election, base))))
                << election << " " << code;
        }
    EXPECT_GT(checked, 100);
}

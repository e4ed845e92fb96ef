/*
 * Checks the file name proposed for each export job. The name is put together from election data
 * the user typed, so one test fixes the pattern for each job and the other feeds in text with path
 * characters.
 */
#include "core/imports/ExportFileProposal.h"

#include <gtest/gtest.h>

using namespace orv;
using core::ExportFileProposal;

TEST(ExportFileProposal, NameByJob)
{
    // The election date and today differ on purpose, so the expected names show which one a job
    // uses: only the backup "sicherung_wa" takes today, written with a four-digit year.
    const ExportFileProposal::Names names{.p_bez_kurz = "BPN",
                                          .wahlart_bez = "Gemeinderat",
                                          .wahlgeb_bez = "Musterstadt",
                                          .ags = "0315100",
                                          .wahldatum_dat = "13.09.26",
                                          .today = QDate(2026, 12, 13)};
    // The neutral export shares its name with the normal one, and a job that is not an export gets
    // an empty proposal.
    const std::pair<const char*, const char*> cases[] = {
        {"export_bew_kw", "BPN_Gemeinderat_Musterstadt_kw_13.09.26.xls"},
        {"export_bew_kw_neutral", "BPN_Gemeinderat_Musterstadt_kw_13.09.26.xls"},
        {"export_parteilose", "BPN_parteilose_Bewerber_13.09.26.xls"},
        {"export_stamm_kw", "stamm_0315100_kw_13.09.26.xls"},
        {"export_stamm_dw", "sv_stamm_direktwahlen.xls"},
        {"sicherung_wa", "sich_Gemeinderat_Musterstadt_13.12.2026.xls"},
        {"import_stamm_kw", ""},
    };
    for (const auto& [aufruf, expected] : cases)
        EXPECT_EQ(ExportFileProposal::propose(aufruf, names), expected) << aufruf;
}

TEST(ExportFileProposal, UserDataCannotLeadIntoAnotherFolder)
{
    // Separators, the colon and the tab each become an underscore and leading dots are dropped.
    // "../../etc" turns into ".._.._etc" and then "_.._etc"; the dots left in the middle are plain
    // text without a separator beside them.
    ExportFileProposal::Names names{.p_bez_kurz = "../../etc",
                                    .wahlart_bez = "Rat/Kreistag",
                                    .wahlgeb_bez = "C:\\Stadt\tMitte",
                                    .ags = "03/1",
                                    .wahldatum_dat = "13.09.26",
                                    .today = QDate(2026, 12, 13)};
    const std::pair<const char*, const char*> cases[] = {
        {"export_bew_kw", "_.._etc_Rat_Kreistag_C__Stadt_Mitte_kw_13.09.26.xls"},
        {"export_parteilose", "_.._etc_parteilose_Bewerber_13.09.26.xls"},
        {"export_stamm_kw", "stamm_03_1_kw_13.09.26.xls"},
        {"sicherung_wa", "sich_Rat_Kreistag_C__Stadt_Mitte_13.12.2026.xls"},
    };
    for (const auto& [aufruf, expected] : cases) {
        const QString name = ExportFileProposal::propose(aufruf, names);
        EXPECT_EQ(name, expected) << aufruf;
        EXPECT_FALSE(name.contains('/')) << aufruf;
        EXPECT_FALSE(name.startsWith('.')) << aufruf;
    }
    // An empty short name is not replaced by a filler, so the proposal starts with the underscore
    // that would have followed it.
    names.p_bez_kurz.clear();
    EXPECT_EQ(ExportFileProposal::propose("export_parteilose", names), "_parteilose_Bewerber_13.09.26.xls")
        << "an empty part stays empty";
}

/*
 * Produces test workbooks by running embedded Perl scripts. Both public functions hand their
 * script and the target path to one helper, which stores the script in a temporary directory,
 * starts Perl and reports success as a bool. The scripts receive the target as their only argument
 * and end with a failure code if the workbook cannot be created or closed.
 */
#include "support/AuthorityWorkbook.h"

#include "support/ToolRunner.h"

#include <QFile>
#include <QTemporaryDir>

namespace orv::test {

namespace {

// Each entry of @rows holds just what differs between areas; the loop adds the constant columns.
// Column numbers are positions in @head, so a heading added in the middle shifts all later writes.
// Empty values are skipped, which leaves no cell at all, and column 29, the fax, is never written.
// Leading zeros come about in two ways: write_string stores '0009' as text, while 4567 with the
// format '00000' is a number that merely displays as 04567. "use utf8" is needed for the umlauts
// in the script.
const char* const kAuthority = R"perl(
use strict;
use utf8;
use Spreadsheet::WriteExcel;
my $wb = Spreadsheet::WriteExcel->new($ARGV[0]) or die;
my $ws = $wb->add_worksheet('Stammdaten');
my $zip = $wb->add_format(num_format => '00000');
my $two = $wb->add_format(num_format => '00');
my @head = qw(WA_ID WA_AGS WA_NR WK_NR WA_BEZ WA_AUSW AMT WAHLGEB_BEZ WAHLJAHR WAHLDATUM WAHLDATUM_DAT
  STICHWAHLDATUM STICHWAHLDATUM_DAT WK_BEZ WAHLBEREICH AGS_LAND AGS_REGBEZ AGS_KREIS AGS_VERB AGS_GEM
  BEH_BEZ_01 BEH_BEZ_02 BEH_BEZ_03 BEH_PLZ BEH_ORT BEH_LANDKREIS BEH_WAHLLEITUNG BEH_SACHBEARBEITER
  BEH_TEL BEH_FAX BEH_MAIL);
for my $c (0 .. $#head) { $ws->write_string(0, $c, $head[$c]); }
my @rows = (
  [1, '1', 'Gemeinderatswahl', 'Gemeinderatswahl - Gemeinde Müsterstadt', 'Rat der Gemeinde', 'Nord', 'J', '', ''],
  [1, '2', 'Gemeinderatswahl', 'Gemeinderatswahl - Gemeinde Müsterstadt', 'Rat der Gemeinde', 'Süd-Ost', 'J', '', ''],
  [1, '3', 'Gemeinderatswahl', 'Gemeinderatswahl - Gemeinde Müsterstadt', 'Rat der Gemeinde', 'Mitte', 'J', '', ''],
  [2, '01', 'Ortsratswahl Alt-Öhringen', 'Ortsratswahl - Alt-Öhringen', 'Ortsrat', 'Kirchweg', 'J', '', ''],
  [2, '02', 'Ortsratswahl Alt-Öhringen', 'Ortsratswahl - Alt-Öhringen', 'Ortsrat', 'Mühlenberg', 'J', '', ''],
  [2, '03', 'Ortsratswahl Alt-Öhringen', 'Ortsratswahl - Alt-Öhringen', 'Ortsrat', 'Feldmark', 'J', '', ''],
  [2, '04', 'Ortsratswahl Alt-Öhringen', 'Ortsratswahl - Alt-Öhringen', 'Ortsrat', 'Außenbereich', 'J', '', ''],
  [3, '', 'Bürgermeisterwahl', 'Bürgermeisterwahl - Gemeinde Müsterstadt', 'Bürgermeister/in', '', 'N',
   'Sonntag, 27. September 2026', '27.09.26'],
);
my $r = 1;
for my $row (@rows) {
  my ($nr, $wk, $bez, $ausw, $amt, $wkbez, $bereich, $stich, $stichdat) = @$row;
  $ws->write_string($r, 0, "031510009009_000${nr}_K");
  $ws->write_string($r, 1, '031510009009');
  $ws->write_number($r, 2, $nr);
  $ws->write_string($r, 3, $wk) if $wk ne '';
  $ws->write_string($r, 4, $bez);
  $ws->write_string($r, 5, $ausw);
  $ws->write_string($r, 6, $amt);
  $ws->write_string($r, 7, $nr == 2 ? 'Alt-Öhringen' : 'Gemeinde Müsterstadt');
  $ws->write_number($r, 8, 2026);
  $ws->write_string($r, 9, 'Sonntag, 13. September 2026');
  $ws->write_string($r, 10, '13.09.26');
  $ws->write_string($r, 11, $stich) if $stich ne '';
  $ws->write_string($r, 12, $stichdat) if $stichdat ne '';
  $ws->write_string($r, 13, $wkbez) if $wkbez ne '';
  $ws->write_string($r, 14, $bereich);
  $ws->write_string($r, 15, '03');
  $ws->write_number($r, 16, 1);
  $ws->write_number($r, 17, 5, $two);
  $ws->write_string($r, 18, '0009');
  $ws->write_string($r, 19, '009');
  $ws->write_string($r, 20, 'Gemeinde Müsterstadt');
  $ws->write_string($r, 21, 'Der Gemeindewahlleiter');
  $ws->write_string($r, 22, 'Straßenweg 1');
  $ws->write_number($r, 23, 4567, $zip);
  $ws->write_string($r, 24, 'Müsterstadt');
  $ws->write_string($r, 25, 'Landkreis Gifhorn-Süd');
  $ws->write_string($r, 26, 'Erika Wählerin');
  $ws->write_string($r, 27, 'Jürgen Schreiber');
  $ws->write_string($r, 28, '05371 12345');
  $ws->write_string($r, 30, 'wahl@muesterstadt.de');
  $r++;
}
$wb->close() or die;
)perl";

// The headings go through write_string and are text in any case, whereas write_row lets the module
// choose the cell type from each value.
const char* const kMembers = R"perl(
use strict;
use utf8;
use Spreadsheet::WriteExcel;
my $wb = Spreadsheet::WriteExcel->new($ARGV[0]) or die;
my $ws = $wb->add_worksheet('Mitglieder');
my @head = qw(MITGLNR ANREDE NACHNAME VORNAME STRASSE PLZ ORT);
for my $c (0 .. $#head) { $ws->write_string(0, $c, $head[$c]); }
$ws->write_row(1, 0, ['0815', 'Frau', 'Müller', 'Anna', 'Hauptstraße 1', '01234', 'Dörfchen']);
$ws->write_row(2, 0, ['0816', 'Herr', 'Özdemir', 'Cem', 'Lindenweg 2', '01234', 'Dörfchen']);
$wb->close() or die;
)perl";

bool runPerl(const char* script, const QString& path)
{
    // Holds the script and is deleted on return, so it has to outlive the Perl run.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("writer.pl")));
    if (!file.open(QIODevice::WriteOnly) || file.write(script) < 0)
        return false;
    // Flushes the script to disk; Perl could otherwise read a file that is still incomplete.
    file.close();
    const ToolRunner::Output out = ToolRunner::run(QStringLiteral("/usr/bin/perl"), {file.fileName(), path});
    // A script that dies, or a Perl without the module, ends with a nonzero code. The file check
    // comes on top, so that true also means there is something at the path to import.
    return out.finished && out.exitCode == 0 && QFile::exists(path);
}

} // namespace

namespace AuthorityWorkbook {

bool write(const QString& path)
{
    return runPerl(kAuthority, path);
}

bool writeMemberList(const QString& path)
{
    return runPerl(kMembers, path);
}

} // namespace AuthorityWorkbook
} // namespace orv::test

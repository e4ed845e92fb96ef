/*
 * Writes a fixed Perl script into a temporary folder and runs it with the target path and all
 * cells as arguments. C++ and script agree on a small argument format: "--" starts the next row,
 * anything else is a cell.
 */
#include "support/PerlWorkbook.h"

#include "support/ToolRunner.h"

#include <QFile>
#include <QTemporaryDir>

namespace orv::test {

namespace {

// col() turns letters into a zero-based column: "AD" gives 1 * 26 + 4 = 30, less one is 29. Data
// starts at row index 1, and the headings go into row 0 last, when the widest column is known. A
// malformed cell ends the script with an error.
const char* const kScript = R"perl(
use strict;
use utf8;
use Encode qw(decode_utf8);
use Spreadsheet::WriteExcel;
my $path = shift @ARGV;
my $wb = Spreadsheet::WriteExcel->new($path) or die "cannot create $path";
my $ws = $wb->add_worksheet('Tabelle1');
my $zip = $wb->add_format(num_format => '00000');
my $date = $wb->add_format(num_format => 'dd.mm.yyyy');
sub col { my $n = 0; $n = $n * 26 + ord($_) - 64 for split //, shift; return $n - 1; }
my $row = 1;
my $widest = 0;
for my $arg (map { decode_utf8($_) } @ARGV) {
    if ($arg eq '--') { ++$row; next; }
    $arg =~ /^([A-Z]+)=([sznd]):(.*)$/s or die "bad cell $arg";
    my ($c, $kind, $v) = (col($1), $2, $3);
    $widest = $c if $c > $widest;
    if ($kind eq 's') { $ws->write_string($row, $c, $v); }
    elsif ($kind eq 'n') { $ws->write_number($row, $c, $v); }
    elsif ($kind eq 'z') { $ws->write_number($row, $c, $v, $zip); }
    else { $ws->write_date_time($row, $c, $v . 'T', $date); }
}
$ws->write_string(0, $_, "Spalte " . ($_ + 1)) for 0 .. $widest;
$wb->close() or die "cannot close $path";
)perl";

} // namespace

QString PerlWorkbook::write(const QString& path, const QList<QStringList>& rows)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("write.pl"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly) || file.write(kScript) < 0)
        return QStringLiteral("cannot write the perl script");
    // Closing flushes the script to disk before perl reads it.
    file.close();
    QStringList args{script, path};
    // The separator stands between rows, not after the last. An empty row still gets its
    // separator, so the rows after it keep their place in the sheet.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            args << QStringLiteral("--");
        args << rows[i];
    }
    const ToolRunner::Output out = ToolRunner::run(QStringLiteral("/usr/bin/perl"), args);
    if (!out.finished || out.exitCode != 0)
        return QString::fromUtf8(out.err);
    return {};
}

} // namespace orv::test

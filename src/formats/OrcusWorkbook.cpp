/*
 * Reads .xlsx and .ods workbooks by implementing liborcus's import interfaces, whose callbacks
 * fill strings, styles and sheets held by one Factory. OrcusWorkbook::read first checks the ZIP
 * directory and the kind of archive, then tries the parse in a child process, and only then parses
 * for itself. During the parse a Sheet keeps raw numbers and format indexes. Cells may still be
 * added or changed with put and setFormat afterwards; resolve comes last and turns date serials
 * into dates and all cells into texts.
 */
#include "formats/OrcusWorkbook.h"

#include "formats/CellText.h"
#include "formats/NumberFormat.h"
#include "formats/XlsxInlineStrings.h"
#include "formats/ZipDirectory.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <orcus/exception.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <exception>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace orv::formats {

namespace {

namespace iface = orcus::spreadsheet::iface;
using orcus::spreadsheet::col_t;
using orcus::spreadsheet::color_elem_t;
using orcus::spreadsheet::row_t;

// Excel's limits; a cell beyond them is damage, not data.
constexpr row_t kMaxRows = 1048576;
constexpr col_t kMaxColumns = 16384;

// A cell as the callbacks leave it. Value and format arrive in separate calls, so either may be
// missing; format, where set, wins over xf.
struct Cell
{
    QVariant value;
    std::size_t xf = 0;
    // Index 0 is a valid xf, so a flag has to tell it from a cell that was given none.
    bool hasXf = false;
    NumberFormat format; // set where the reader found the format outside liborcus
    bool hasFormat = false;
};

// The string pool of the workbook. An index is the position in the order of the calls; entries are
// neither moved nor removed, so an index stays valid as long as the pool.
class SharedStrings final : public iface::import_shared_strings
{
public:
    std::size_t append(std::string_view s) override
    {
        m_strings.push_back(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
        return m_strings.size() - 1;
    }
    // Does not look for an equal string: a duplicate gets an index of its own, and positions keep
    // following the order of the calls.
    std::size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(color_elem_t, color_elem_t, color_elem_t, color_elem_t) override {}
    // Rich text comes in pieces with a font each. The pieces are joined and the fonts dropped, so
    // a bold "Mit" and a plain "glied" become "Mitglied".
    void append_segment(std::string_view s) override
    {
        m_segments.append(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
    }
    std::size_t commit_segments() override
    {
        m_strings.push_back(m_segments);
        // Without this the next rich text would begin with the pieces of this one.
        m_segments.clear();
        return m_strings.size() - 1;
    }

    // An index beyond the pool, as a damaged file may hold, gives a null string and no read past
    // the end.
    QString at(std::size_t index) const { return index < m_strings.size() ? m_strings[index] : QString(); }

private:
    std::vector<QString> m_strings;
    QString m_segments;
};

// Only the number formats matter: they tell dates from other numbers and keep leading zeros.
class Styles final : public iface::import_styles
{
public:
    // Goes from a cell's xf index to a number format id and from there to a format. If xf 2 has id
    // 164 and the file defines the code "00000" for 164, fromCode gets "00000"; an id without a
    // code in the file goes to builtIn. An xf index that was not recorded gives Plain.
    NumberFormat formatOfXf(std::size_t xf) const
    {
        if (xf >= m_xfFormats.size())
            return {};
        const std::size_t id = m_xfFormats[xf];
        // A code the file defines takes precedence, even for an id that builtIn may know as well.
        const auto custom = m_codes.constFind(id);
        return custom != m_codes.constEnd() ? NumberFormat::fromCode(*custom)
                                            : NumberFormat::builtIn(static_cast<int>(id));
    }

    void set_number_format_count(std::size_t) override {}
    void set_number_format_identifier(std::size_t id) override { m_id = id; }
    void set_number_format_code(std::string_view s) override
    {
        m_code = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    }
    // Stores the code under the id set before, so identifier and code must both have arrived by
    // now. A second code for the same id replaces the first.
    std::size_t commit_number_format() override
    {
        m_codes.insert(m_id, m_code);
        m_code.clear();
        return m_id;
    }
    // One buffer serves cell xfs, style xfs and dxfs alike; which of them the id belongs to shows
    // only at the commit that follows.
    void set_xf_number_format(std::size_t index) override { m_xfFormat = index; }
    // The position in m_xfFormats is the index that cells later pass to set_format, so each cell
    // xf must add exactly one entry, even one with no number format, which gets id 0.
    std::size_t commit_cell_xf() override
    {
        m_xfFormats.push_back(m_xfFormat);
        m_xfFormat = 0;
        return m_xfFormats.size() - 1;
    }
    // Cells do not refer to these through set_format, so nothing is stored; adding them to
    // m_xfFormats would shift the indexes of the cell xfs. The buffer is still reset, or the id
    // would leak into the next cell xf.
    std::size_t commit_cell_style_xf() override
    {
        m_xfFormat = 0;
        return 0;
    }
    std::size_t commit_dxf() override
    {
        m_xfFormat = 0;
        return 0;
    }

    void set_font_count(std::size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(orcus::spreadsheet::underline_t) override {}
    void set_font_underline_width(orcus::spreadsheet::underline_width_t) override {}
    void set_font_underline_mode(orcus::spreadsheet::underline_mode_t) override {}
    void set_font_underline_type(orcus::spreadsheet::underline_type_t) override {}
    void set_font_underline_color(color_elem_t, color_elem_t, color_elem_t, color_elem_t) override {}
    void set_font_color(color_elem_t, color_elem_t, color_elem_t, color_elem_t) override {}
    void set_strikethrough_style(orcus::spreadsheet::strikethrough_style_t) override {}
    void set_strikethrough_type(orcus::spreadsheet::strikethrough_type_t) override {}
    void set_strikethrough_width(orcus::spreadsheet::strikethrough_width_t) override {}
    void set_strikethrough_text(orcus::spreadsheet::strikethrough_text_t) override {}
    // This commit and the others below return 0 because nothing is stored that an index could
    // name; the setters that take such an index ignore it.
    std::size_t commit_font() override { return 0; }
    void set_fill_count(std::size_t) override {}
    void set_fill_pattern_type(orcus::spreadsheet::fill_pattern_t) override {}
    void set_fill_fg_color(color_elem_t, color_elem_t, color_elem_t, color_elem_t) override {}
    void set_fill_bg_color(color_elem_t, color_elem_t, color_elem_t, color_elem_t) override {}
    std::size_t commit_fill() override { return 0; }
    void set_border_count(std::size_t) override {}
    void set_border_style(orcus::spreadsheet::border_direction_t, orcus::spreadsheet::border_style_t) override
    {
    }
    void set_border_color(orcus::spreadsheet::border_direction_t, color_elem_t, color_elem_t, color_elem_t,
                          color_elem_t) override
    {
    }
    void set_border_width(orcus::spreadsheet::border_direction_t, double, orcus::length_unit_t) override {}
    std::size_t commit_border() override { return 0; }
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    std::size_t commit_cell_protection() override { return 0; }
    void set_cell_xf_count(std::size_t) override {}
    void set_cell_style_xf_count(std::size_t) override {}
    void set_dxf_count(std::size_t) override {}
    void set_xf_font(std::size_t) override {}
    void set_xf_fill(std::size_t) override {}
    void set_xf_border(std::size_t) override {}
    void set_xf_protection(std::size_t) override {}
    void set_xf_style_xf(std::size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(orcus::spreadsheet::hor_alignment_t) override {}
    void set_xf_vertical_alignment(orcus::spreadsheet::ver_alignment_t) override {}
    void set_cell_style_count(std::size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(std::size_t) override {}
    void set_cell_style_builtin(std::size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    std::size_t commit_cell_style() override { return 0; }

private:
    QHash<std::size_t, QString> m_codes;
    // The index is the cell xf, the entry its number format id.
    std::vector<std::size_t> m_xfFormats;
    std::size_t m_id = 0;
    QString m_code;
    std::size_t m_xfFormat = 0;
};

// Formula refers to a Sheet while Sheet holds a Formula by value, so the name is needed before the
// class.
class Sheet;

// Takes a formula cell's stored result; the formula itself is not evaluated.
class Formula final : public iface::import_formula
{
public:
    // A sheet has one such object and reuses it for all its formula cells: position first, then
    // the result, then commit.
    explicit Formula(Sheet& sheet) : m_sheet(sheet) {}
    void set_position(row_t row, col_t col) override
    {
        m_row = row;
        m_col = col;
        // Drops the result of the cell before; otherwise a formula without a stored result would
        // repeat it.
        m_result = QVariant();
    }
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override
    {
        m_result = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    }
    void set_result_value(double value) override { m_result = value; }
    void set_result_bool(bool value) override { m_result = value; }
    void set_result_empty() override { m_result = QVariant(); }
    void commit() override;

private:
    Sheet& m_sheet;
    row_t m_row = 0;
    col_t m_col = 0;
    QVariant m_result;
};

// The cells of one sheet in rows of uneven length. m_formula keeps a reference to the sheet it
// sits in, so a Sheet must not change its address; the Factory therefore holds sheets through
// unique_ptr.
class Sheet final : public iface::import_sheet
{
public:
    explicit Sheet(const SharedStrings& strings) : m_strings(strings), m_formula(*this) {}

    // Gives the cell at a position and makes it if needed: cell(4, 2) on an empty sheet creates
    // five rows, the last with three cells and the others with none. The pointer holds only until
    // the next call, which may move the cells while growing a vector.
    Cell* cell(row_t row, col_t col)
    {
        // Checked before anything grows, so a wild position in a damaged file costs no memory.
        if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxColumns)
            return nullptr;
        if (static_cast<std::size_t>(row) >= m_rows.size())
            m_rows.resize(static_cast<std::size_t>(row) + 1);
        std::vector<Cell>& cells = m_rows[static_cast<std::size_t>(row)];
        if (static_cast<std::size_t>(col) >= cells.size())
            cells.resize(static_cast<std::size_t>(col) + 1);
        return &cells[static_cast<std::size_t>(col)];
    }

    // A value outside the limits is dropped without a word, which lets the rest of the sheet still
    // be read.
    void put(row_t row, col_t col, const QVariant& value)
    {
        if (Cell* c = cell(row, col))
            c->value = value;
    }

    iface::import_formula* get_formula() override { return &m_formula; }
    // The text is kept as it is, with no attempt to see a number or a date in it.
    void set_auto(row_t row, col_t col, std::string_view s) override
    {
        put(row, col, QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
    }
    // The text is looked up at once, so the pool must already hold the string when its cell
    // arrives.
    void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t index) override
    {
        put(row, col, m_strings.at(index));
    }
    void set_value(row_t row, col_t col, double value) override { put(row, col, value); }
    void set_bool(row_t row, col_t col, bool value) override { put(row, col, value); }
    // Midnight counts as no time: 01.03.2024 00:00 becomes a QDate, 01.03.2024 14:30 a QDateTime.
    // Fractions of a second are cut off. Neither type is a double, so resolve later passes both
    // through unchanged.
    void set_date_time(row_t row, col_t col, int year, int month, int day, int hour, int minute,
                       double second) override
    {
        const QDate date(year, month, day);
        const QTime time(hour, minute, static_cast<int>(second));
        put(row, col, time == QTime(0, 0) ? QVariant(date) : QVariant(QDateTime(date, time)));
    }
    // Only the index is noted. It is looked up in resolve, after the parse, so styles and cells
    // may arrive in either order.
    void set_format(row_t row, col_t col, std::size_t xf) override
    {
        if (Cell* c = cell(row, col)) {
            c->xf = xf;
            c->hasXf = true;
        }
    }
    void set_format(row_t, col_t, row_t, col_t, std::size_t) override {}
    void fill_down_cells(row_t, col_t, row_t) override {}
    // The same limits that cell() enforces.
    orcus::spreadsheet::range_size_t get_sheet_size() const override { return {kMaxRows, kMaxColumns}; }

    // The values with dates resolved, and their texts: an Excel date is a count of days since the
    // origin.
    void resolve(const Styles& styles, const QDate& origin, QList<QVariantList>* values,
                 QList<QStringList>* texts) const
    {
        values->reserve(static_cast<qsizetype>(m_rows.size()));
        texts->reserve(static_cast<qsizetype>(m_rows.size()));
        for (const std::vector<Cell>& cells : m_rows) {
            QVariantList row;
            QStringList textRow;
            row.reserve(static_cast<qsizetype>(cells.size()));
            textRow.reserve(static_cast<qsizetype>(cells.size()));
            for (const Cell& c : cells) {
                // A format set from outside liborcus comes first, then the one of the xf, then
                // Plain.
                const NumberFormat format = c.hasFormat ? c.format
                                            : c.hasXf   ? styles.formatOfXf(c.xf)
                                                        : NumberFormat();
                row.append(resolve(c.value, format, origin));
                // The text is made from the resolved value just appended, so it shows a date and
                // not its serial, and both rows keep the same length.
                textRow.append(CellText::of(row.constLast(), format));
            }
            values->append(row);
            texts->append(textRow);
        }
    }

private:
    // Turns one value into a date or time if it is a number with a date format. Texts, booleans
    // and values that are dates already come back unchanged.
    static QVariant resolve(const QVariant& value, const NumberFormat& format, const QDate& origin)
    {
        if (value.typeId() != QMetaType::Double || !format.isDate())
            return value;
        const double serial = value.toDouble();
        // Has to come before the casts below, which are undefined for NaN, infinity or values too
        // large for the integer type. Such a number stays a number despite its date format.
        if (!std::isfinite(serial) || serial < 0 || serial > 2958466)
            return value;
        // The whole part counts days, the fraction is the part of a day: 45352.75 splits into
        // 45352 and 0.75, which is 64800000 ms or 18:00. Rounding to the millisecond absorbs the
        // small error of binary fractions, which would otherwise turn some times into
        // 17:59:59.999.
        double whole = std::floor(serial);
        const QTime time =
            QTime(0, 0).addMSecs(static_cast<int>(std::llround((serial - whole) * 86400000.0)));
        // A format that shows only a time drops the day: 45352.75 gives just 18:00.
        if (format.kind == NumberFormat::Kind::Time)
            return time;
        // Excel counts a 29 February 1900 that never was; days before it are one off.
        if (origin == QDate(1899, 12, 30) && whole < 61)
            whole += 1;
        // With the origin 30.12.1899, serial 1 was raised to 2 and gives 01.01.1900, and serial 59
        // was raised to 60 and gives 28.02.1900. From 61 on, and with any other origin, the serial
        // is added as it stands; 45352 gives 01.03.2024.
        const QDate date = origin.addDays(static_cast<qint64>(whole));
        return time == QTime(0, 0) ? QVariant(date) : QVariant(QDateTime(date, time));
    }

    // Belongs to the Factory and must outlive the sheet.
    const SharedStrings& m_strings;
    Formula m_formula;
    std::vector<std::vector<Cell>> m_rows;
};

// Stands after Sheet because it needs the complete class. Without a stored result it puts an
// invalid value, which reads as an empty cell.
void Formula::commit()
{
    m_sheet.put(m_row, m_col, m_result);
}

class GlobalSettings final : public iface::import_global_settings
{
public:
    void set_origin_date(int year, int month, int day) override { origin = QDate(year, month, day); }
    // The grammar is kept only to be handed back by the getter; no value read here depends on it.
    void set_default_formula_grammar(orcus::spreadsheet::formula_grammar_t grammar) override
    {
        m_grammar = grammar;
    }
    orcus::spreadsheet::formula_grammar_t get_default_formula_grammar() const override { return m_grammar; }
    void set_character_set(orcus::character_set_t) override {}

    // Used when the file sets no origin of its own; resolve compares with this very date to decide
    // on the shift for early 1900.
    QDate origin = QDate(1899, 12, 30);

private:
    orcus::spreadsheet::formula_grammar_t m_grammar = orcus::spreadsheet::formula_grammar_t::xlsx;
};

// Turns the A1 references of the sheet files into row and column numbers; the reader needs
// nothing else from formulas. Excel writes "B12", "$B$12", "Sheet1!A1" and "A1:C3";
// OpenDocument puts a dot between sheet and cell and may quote the sheet ("$'mitglieder.csv'.$A$1",
// ".A1:.C3"), as Gnumeric does for the names it defines in every file.
class ReferenceResolver final : public iface::import_reference_resolver
{
public:
    orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override
    {
        // The cell part never holds a dot or an exclamation mark, so the last one ends the sheet.
        const std::size_t sheetEnd = address.find_last_of("!.");
        if (sheetEnd != std::string_view::npos)
            address.remove_prefix(sheetEnd + 1);
        int row = 0;
        int column = 0;
        // An exception and no default position, since a guessed one would put a value into the
        // wrong cell.
        if (!XlsxInlineStrings::parseReference(address, row, column))
            throw orcus::invalid_arg_error("invalid cell reference");
        // The sheet is given as 0 whatever name stood before the cell.
        return {0, row, column};
    }

    orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override
    {
        // A quoted sheet name may hold a colon of its own.
        std::size_t colon = std::string_view::npos;
        // In "$'a:b'.A1:.C3" the colon inside the quotes is skipped, and the split gives
        // "$'a:b'.A1" and ".C3". A doubled quote inside a name flips the flag twice and so changes
        // nothing.
        bool quoted = false;
        for (std::size_t i = 0; i < range.size() && colon == std::string_view::npos; ++i) {
            if (range[i] == '\'')
                quoted = !quoted;
            else if (range[i] == ':' && !quoted)
                colon = i;
        }
        // A reference without a colon is a range of one cell, with equal start and end.
        if (colon == std::string_view::npos) {
            const auto single = resolve_address(range);
            return {single, single};
        }
        // Each half loses its own sheet part in resolve_address, so the second may name the sheet
        // or leave it out.
        return {resolve_address(range.substr(0, colon)), resolve_address(range.substr(colon + 1))};
    }
};

} // namespace

// Owns all that a parse produces and hands out plain pointers to it, so it must outlive the filter
// that uses them. Members are destroyed in reverse order: the sheets go before the strings they
// refer to.
class OrcusWorkbook::Factory final : public iface::import_factory
{
public:
    iface::import_reference_resolver*
    get_reference_resolver(orcus::spreadsheet::formula_ref_context_t) override
    {
        return &resolver;
    }
    iface::import_global_settings* get_global_settings() override { return &settings; }
    iface::import_shared_strings* get_shared_strings() override { return &strings; }
    iface::import_styles* get_styles() override { return &styles; }
    // Names and sheets grow together, so one index serves both lists. The returned pointer stays
    // valid when the vector grows, because only the unique_ptrs move.
    iface::import_sheet* append_sheet(orcus::spreadsheet::sheet_t, std::string_view name) override
    {
        names.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        sheets.push_back(std::make_unique<Sheet>(strings));
        return sheets.back().get();
    }
    // An unknown name gives null; of two sheets with the same name the first is found.
    iface::import_sheet* get_sheet(std::string_view name) override
    {
        const qsizetype index =
            names.indexOf(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        return index < 0 ? nullptr : sheets[static_cast<std::size_t>(index)].get();
    }
    iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override
    {
        return index >= 0 && static_cast<std::size_t>(index) < sheets.size()
                   ? sheets[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }
    // Dates are not resolved here, because put and setFormat may still change cells after the
    // parse.
    void finalize() override {}

    ReferenceResolver resolver;
    GlobalSettings settings;
    SharedStrings strings;
    Styles styles;
    QStringList names;
    std::vector<std::unique_ptr<Sheet>> sheets;
};

namespace {

// liborcus has faults of its own: some damaged workbooks make it read through a null pointer or
// stop the process on a failed assertion, which no exception handler catches. The reading is
// therefore tried first in a child process; only when the child comes through is the workbook
// read here. A damaged file then costs the user a message, not the program.
bool readsWithoutCrashing(OrcusWorkbook::Format format, std::string_view stream)
{
    // The child works on a copy of the memory: stream is valid there, and whatever the trial reads
    // disappears with it.
    const pid_t child = fork();
    if (child < 0)
        return true; // no trial possible: read as before
    if (child == 0) {
        // A handler installed by the program is inherited by the child and could turn a crash into
        // something else. With the default action the signal ends the child, and the parent can
        // see it.
        for (const int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
            std::signal(sig, SIG_DFL);
        // The trial's output would only repeat what the parent reports.
        close(STDERR_FILENO);
        // An exception counts as coming through: the parent's own reading meets it again and makes
        // the message from it.
        try {
            OrcusWorkbook trial;
            QString ignored;
            // The same reading as below, on a workbook of the child's own.
            trial.readUnchecked(format, stream, &ignored);
        } catch (...) {
        }
        // Unlike exit, this runs no exit handlers or static destructors and does not write out
        // buffers copied from the parent.
        _exit(0);
    }
    int status = 0;
    // A signal may interrupt the wait, which is then repeated. Any other failure leaves the
    // outcome unknown and is treated like a failed fork.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return true;
    // A child ended by a signal has not exited in this sense, so the first test already gives
    // false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// A Factory exists from the start, so put, sheetNames and resolve also work before any read, on a
// workbook without sheets.
OrcusWorkbook::OrcusWorkbook() : m_factory(std::make_unique<Factory>()) {}

// Defined here, where Factory is complete, as the unique_ptr needs for deleting it.
OrcusWorkbook::~OrcusWorkbook() = default;

bool OrcusWorkbook::read(Format format, const QByteArray& bytes, QString* reason)
{
    // A new Factory for each read, so no sheets, strings or styles of a former workbook mix with
    // this one.
    m_factory = std::make_unique<Factory>();
    // Only a view, so bytes must live until the parse is over.
    const std::string_view stream(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    // liborcus takes any ZIP archive and then fails deep inside with an English message, or
    // reads nothing at all; a file that is no workbook of the kind is refused here in plain words.
    const bool zip = bytes.startsWith("PK\x03\x04");
    bool kind = false;
    if (zip) {
        // liborcus allocates whatever sizes the directory claims, so it only gets a directory
        // that has been checked.
        *reason = ZipDirectory::refusal(bytes);
        if (!reason->isEmpty())
            return false;
        // Both the archive and the detection throw on a damaged ZIP directory.
        try {
            // The archive works on this stream through a pointer, so the stream is declared first
            // and destroyed last.
            orcus::zip_archive_stream_blob archiveStream(head, size);
            orcus::zip_archive archive(&archiveStream);
            archive.load();
            kind = format == Format::Xlsx ? orcus::orcus_xlsx::detect(head, size)
                                          : orcus::orcus_ods::detect(head, size);
        } catch (const std::exception&) {
            *reason = QStringLiteral("Das ZIP-Archiv ist beschädigt oder abgeschnitten.");
            return false;
        }
    }
    // For bytes that are no ZIP archive kind is still false, so the missing ZIP signature is
    // tested first to choose the right message.
    if (!zip || !kind) {
        *reason = !zip ? QStringLiteral("Sie ist keine Arbeitsmappe (kein ZIP-Archiv).")
                  : format == Format::Xlsx
                      ? QStringLiteral("Sie ist ein ZIP-Archiv, aber keine Excel-Arbeitsmappe (.xlsx).")
                      : QStringLiteral("Sie ist ein ZIP-Archiv, aber keine OpenDocument-Tabelle (.ods).");
        return false;
    }
    if (!readsWithoutCrashing(format, stream)) {
        *reason = QStringLiteral("Die Arbeitsmappe ist beschädigt: Das Lesen brach ab.");
        return false;
    }
    return readUnchecked(format, stream, reason);
}

// The bare parse, run both by the child's trial and by the real reading. Callbacks write straight
// into m_factory, so sheets read before an exception remain there; the caller has to go by the
// return value.
bool OrcusWorkbook::readUnchecked(Format format, std::string_view stream, QString* reason)
{
    try {
        if (format == Format::Xlsx) {
            orcus::orcus_xlsx filter(m_factory.get());
            filter.read_stream(stream);
        } else {
            orcus::orcus_ods filter(m_factory.get());
            filter.read_stream(stream);
        }
    } catch (const std::exception& e) {
        *reason = QStringLiteral("Die Arbeitsmappe ist beschädigt oder abgeschnitten (%1).")
                      .arg(QString::fromLocal8Bit(e.what()));
        return false;
    }
    return true;
}

// Tells whether the bytes are a workbook of this kind without parsing any sheet; every failure on
// the way counts as no.
bool OrcusWorkbook::detect(Format format, const QByteArray& bytes)
{
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<std::size_t>(bytes.size());
    // The detection inflates an entry; one of a claimed size of gigabytes would end the program.
    if (!ZipDirectory::refusal(bytes).isEmpty())
        return false;
    try {
        return format == Format::Xlsx ? orcus::orcus_xlsx::detect(head, size)
                                      : orcus::orcus_ods::detect(head, size);
    } catch (const std::exception&) {
        return false;
    }
}

// Changes a cell after the parse. Sheets are numbered in the order liborcus appended them; an
// unknown sheet is ignored, as is a position outside the limits.
void OrcusWorkbook::put(int sheet, int row, int column, const QVariant& value)
{
    if (sheet >= 0 && static_cast<std::size_t>(sheet) < m_factory->sheets.size())
        m_factory->sheets[static_cast<std::size_t>(sheet)]->put(row, column, value);
}

void OrcusWorkbook::setFormat(int sheet, int row, int column, const NumberFormat& format)
{
    if (sheet < 0 || static_cast<std::size_t>(sheet) >= m_factory->sheets.size())
        return;
    // Makes the cell if the parse left none there, and leaves its value alone.
    if (Cell* c = m_factory->sheets[static_cast<std::size_t>(sheet)]->cell(row, column)) {
        c->format = format;
        c->hasFormat = true;
    }
}

QStringList OrcusWorkbook::sheetNames() const
{
    return m_factory->names;
}

// Appends to both lists without clearing them, so the caller passes empty ones. A sheet without
// cells still gets an entry, which keeps the indexes in step with sheetNames. The workbook itself
// stays unchanged.
void OrcusWorkbook::resolve(QList<QList<QVariantList>>* values, QList<QList<QStringList>>* texts) const
{
    for (const auto& sheet : m_factory->sheets) {
        values->append(QList<QVariantList>());
        texts->append(QList<QStringList>());
        sheet->resolve(m_factory->styles, m_factory->settings.origin, &values->last(), &texts->last());
    }
}

} // namespace orv::formats

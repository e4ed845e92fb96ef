/*
 * Reads the cells of an .xlsx package whose text is stored in the sheet itself instead of in the
 * shared strings. The path runs through the package: the root relationships give the workbook
 * part, the workbook gives the sheet ids in order, and the workbook's own relationships turn each
 * id into a sheet part. One parse function drives a small handler per kind of part, and a
 * handler's fields are its result. The sheet handlers append to one common list, so cells come out
 * sheet by sheet in document order, with row and column counted from 0.
 */
#include "formats/XlsxInlineStrings.h"

#include "formats/CheckedZip.h"

#include <orcus/sax_parser.hpp>

#include <cctype>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

namespace orv::formats {

namespace {

constexpr long kMaxRows = 1048576;
constexpr long kMaxColumns = 16384;

std::string entry(const orcus::zip_archive& zip, const std::string& name)
{
    std::vector<unsigned char> buffer;
    if (!zip.read_file_entry(name, buffer))
        return {};
    return std::string(buffer.begin(), buffer.end());
}

// A relationship target relative to the part that names it, as a path inside the package.
std::string resolvePath(const std::string& base, std::string_view target)
{
    // A leading slash means the path starts at the package root, so base plays no part.
    if (!target.empty() && target.front() == '/')
        return std::string(target.substr(1));
    // With no slash in base, rfind gives npos and npos + 1 wraps to 0, which leaves an empty
    // folder.
    std::string path = base.substr(0, base.rfind('/') + 1);
    while (target.substr(0, 3) == "../") {
        target.remove_prefix(3);
        // Dropping the trailing slash first lets rfind find the parent: "xl/worksheets/" becomes
        // "xl/". At the root the path stays empty, so surplus "../" steps are ignored.
        if (!path.empty())
            path.pop_back();
        path = path.substr(0, path.rfind('/') + 1);
    }
    return path + std::string(target);
}

// Collects the attributes of each element for its start; everything else is left to a subclass.
struct Handler
{
    std::map<std::string, std::string, std::less<>> attributes;

    void doctype(const orcus::sax::doctype_declaration&) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}
    void attribute(std::string_view, std::string_view) {}
    void attribute(const orcus::sax::parser_attribute& attr)
    {
        std::string key(attr.ns);
        key += key.empty() ? "" : ":";
        key += attr.name;
        attributes[key] = std::string(attr.value);
    }
    // Returns a copy, empty when the attribute is absent, and leaves the map as it is. Each
    // start_element must therefore clear the map at its end; otherwise a cell without "t" would
    // inherit "inlineStr" from an earlier one.
    std::string take(std::string_view name)
    {
        const auto it = attributes.find(name);
        return it == attributes.end() ? std::string() : it->second;
    }
};

template <typename H>
void parse(const std::string& xml, H& handler)
{
    // A part that could not be read arrives as an empty string, and the handler then keeps its
    // initial values. Errors thrown by the parser are not caught here, so they end the whole read
    // without a partial list.
    if (xml.empty())
        return;
    // On a document cut off inside a tag the parser looks up to two characters past its end;
    // the copy it reads carries spare zero bytes there, which end every name and value.
    std::string padded = xml;
    padded.append(4, '\0');
    orcus::sax_parser<H> parser(padded.data(), xml.size(), handler);
    parser.parse();
}

// Relationship id to target of a .rels part, and the office document's target of the package's.
struct RelsHandler : Handler
{
    std::map<std::string, std::string, std::less<>> targets;
    std::string officeDocument;

    void start_element(const orcus::sax::parser_element& element)
    {
        if (element.name == "Relationship") {
            const std::string type = take("Type");
            const std::string target = take("Target");
            targets[take("Id")] = target;
            // Comparing the ending alone accepts the type whatever namespace address stands before
            // it.
            if (type.size() >= 15 && type.compare(type.size() - 15, 15, "/officeDocument") == 0)
                officeDocument = target;
        }
        attributes.clear();
    }
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view, bool) {}
};

// The relationship ids of the sheets, in the workbook's order.
struct WorkbookHandler : Handler
{
    std::vector<std::string> sheetIds;

    void start_element(const orcus::sax::parser_element& element)
    {
        if (element.name == "sheet")
            sheetIds.push_back(take("r:id"));
        attributes.clear();
    }
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view, bool) {}
};

// Follows the current position through a sheet: a cell's start sets place and kind, characters
// collects its text, and the cell's end stores it.
struct SheetHandler : Handler
{
    int sheet = 0;
    std::vector<XlsxInlineStrings::Cell>* cells = nullptr;

    long row = -1;
    long column = -1;
    bool inlineCell = false;
    bool inText = false;     // inside <t> of the cell's <is>
    bool inPhonetic = false; // <rPh> holds a reading aid, not cell text
    std::string text;

    void start_element(const orcus::sax::parser_element& element)
    {
        const std::string_view name = element.name;
        if (name == "row") {
            const std::string r = take("r");
            // Without "r" a row follows the previous one; starting from -1, the first becomes 0.
            row = r.empty() ? row + 1 : std::atol(r.c_str()) - 1;
            column = -1;
        } else if (name == "c") {
            int refRow = 0;
            int refColumn = 0;
            if (XlsxInlineStrings::parseReference(take("r"), refRow, refColumn)) {
                row = refRow;
                column = refColumn;
            } else {
                // A cell without a usable reference stands right of the one before: after "C2"
                // (column 2) it gets column 3.
                ++column;
            }
            inlineCell = take("t") == "inlineStr";
            text.clear();
        } else if (name == "rPh") {
            inPhonetic = true;
        } else if (name == "t") {
            inText = inlineCell && !inPhonetic;
        }
        attributes.clear();
    }

    void end_element(const orcus::sax::parser_element& element)
    {
        const std::string_view name = element.name;
        if (name == "t") {
            inText = false;
        } else if (name == "rPh") {
            inPhonetic = false;
        } else if (name == "c" && inlineCell) {
            inlineCell = false;
            // Positions from the row attribute or from counting have not passed parseReference's
            // limits, so they are checked here. An inline cell without text is still stored, with
            // an empty string.
            if (row >= 0 && row < kMaxRows && column >= 0 && column < kMaxColumns)
                cells->push_back({sheet, static_cast<int>(row), static_cast<int>(column),
                                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))});
        }
    }

    void characters(std::string_view value, bool)
    {
        if (inText)
            text.append(value);
    }
};

} // namespace

// Letters count in base 26 with A as 1, then both numbers drop by one: "AM12" gives 1 * 26 + 13 =
// 39, so column 38 and row 11. Dollar signs are allowed before either part. On failure row and
// column stay untouched.
bool XlsxInlineStrings::parseReference(std::string_view reference, int& row, int& column)
{
    std::size_t i = 0;
    const auto skipDollar = [&] {
        if (i < reference.size() && reference[i] == '$')
            ++i;
    };
    skipDollar();
    long col = 0;
    const std::size_t columnStart = i;
    // Stopping once the limit is passed keeps long input from overflowing; the unread rest then
    // fails the checks below.
    while (i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i])) &&
           col <= kMaxColumns)
        col = col * 26 + (std::toupper(static_cast<unsigned char>(reference[i++])) - 'A' + 1);
    const std::size_t columnEnd = i;
    skipDollar();
    long r = 0;
    const std::size_t rowStart = i;
    while (i < reference.size() && std::isdigit(static_cast<unsigned char>(reference[i])) && r <= kMaxRows)
        r = r * 10 + (reference[i++] - '0');
    if (columnEnd == columnStart || i == rowStart || i != reference.size() || col > kMaxColumns ||
        r > kMaxRows || r == 0)
        return false;
    row = static_cast<int>(r - 1);
    column = static_cast<int>(col - 1);
    return true;
}

std::vector<XlsxInlineStrings::Cell> XlsxInlineStrings::read(const QByteArray& package)
{
    const CheckedZip checkedZip(package);
    const orcus::zip_archive& zip = checkedZip.archive();

    RelsHandler packageRels;
    parse(entry(zip, "_rels/.rels"), packageRels);
    const std::string workbookPath =
        resolvePath("", packageRels.officeDocument.empty() ? "xl/workbook.xml" : packageRels.officeDocument);
    WorkbookHandler workbook;
    parse(entry(zip, workbookPath), workbook);
    const std::size_t slash = workbookPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : workbookPath.substr(0, slash + 1);
    const std::string fileName = workbookPath.substr(folder.size());
    RelsHandler workbookRels;
    // For "xl/workbook.xml" this reads "xl/_rels/workbook.xml.rels".
    parse(entry(zip, folder + "_rels/" + fileName + ".rels"), workbookRels);

    std::vector<Cell> cells;
    for (std::size_t i = 0; i < workbook.sheetIds.size(); ++i) {
        const auto target = workbookRels.targets.find(workbook.sheetIds[i]);
        if (target == workbookRels.targets.end())
            continue;
        const std::string xml = entry(zip, resolvePath(workbookPath, target->second));
        // Most files keep all their text in the shared strings; they need no second reading.
        if (xml.find("inlineStr") == std::string::npos)
            continue;
        SheetHandler sheet;
        // Skipped sheets count too, so this stays the index in the workbook's order.
        sheet.sheet = static_cast<int>(i);
        sheet.cells = &cells;
        parse(xml, sheet);
    }
    return cells;
}

} // namespace orv::formats

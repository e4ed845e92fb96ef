/*
 * Scans an .ods package with Qt's XML reader for boolean cells and for number cells whose style
 * pads with zeros. One loop goes over styles.xml and then content.xml and keeps its style tables
 * across both, so a cell's style name leads through cellStyles to a number style and through
 * dataStyles to a width. Running sheet, row and column counters give each hit its position.
 * Repetition counts are written out, so the caller gets one entry per cell.
 */
#include "formats/OdsMissedCells.h"

#include "formats/CheckedZip.h"

#include <QHash>
#include <QXmlStreamReader>

#include <stdexcept>

namespace orv::formats {

namespace {

// The same bounds that Sheet::cell in OrcusWorkbook.cpp enforces; here they also keep a huge
// repetition count from producing entries beyond the sheet.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// Elements are matched by namespace URI and not by prefix, because a document may bind these URIs
// to other prefixes.
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kNumber = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");

// A missing, unreadable, zero or negative count means one, so the position counters move forward
// at every row and cell.
int repeat(const QXmlStreamAttributes& attributes, const QString& name)
{
    const int count = attributes.value(kTable, name).toInt();
    return count > 0 ? count : 1;
}

} // namespace

std::vector<OdsMissedCells::Cell> OdsMissedCells::read(const QByteArray& package)
{
    const CheckedZip checkedZip(package);
    const orcus::zip_archive& zip = checkedZip.archive();
    // LibreOffice keeps the number styles a user chose in styles.xml, the cells in content.xml.
    std::vector<unsigned char> styles;
    std::vector<unsigned char> content;
    if (!zip.read_file_entry("content.xml", content))
        return {};
    // The result is not checked, since styles defined in content.xml itself can be used without
    // this part.
    zip.read_file_entry("styles.xml", styles);

    // A number style is a zero-padded whole number when it shows no decimals and at least two
    // integer digits, like the 00000 of postcodes.
    QHash<QString, NumberFormat> dataStyles; // number style name -> format
    QHash<QString, QString> cellStyles;      // cell style name -> number style name
    QString dataStyle;
    std::vector<Cell> cells;
    int sheet = -1;
    int row = 0;
    int column = 0;
    int rowRepeat = 1;
    std::vector<Cell> rowCells;        // the missed cells of the current row, for its repetitions
    std::vector<QString> columnStyles; // each column's default cell style
    // styles.xml has to come first: the styles it defines must be known when the cells of
    // content.xml look them up.
    for (const std::vector<unsigned char>* part : {&styles, &content}) {
        // fromRawData copies nothing, so both vectors must stay alive and unchanged while the
        // reader runs.
        QXmlStreamReader xml(QByteArray::fromRawData(reinterpret_cast<const char*>(part->data()),
                                                     static_cast<qsizetype>(part->size())));
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (xml.namespaceUri() == kTable && xml.name() == u"table-row") {
                    // A row's cells are written out at its end tag, once per repetition: a row at
                    // 4 repeated 3 times lists its cells for rows 4, 5 and 6, and the next row
                    // starts at 7.
                    for (int again = 0; again < rowRepeat && row + again < kMaxRows; ++again)
                        for (Cell cell : rowCells) {
                            cell.row += again;
                            cells.push_back(cell);
                        }
                    rowCells.clear();
                    row += rowRepeat;
                }
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.namespaceUri() == kNumber && xml.name() == u"number-style") {
                dataStyle = attributes.value(kStyle, QLatin1String("name")).toString();
            } else if (xml.namespaceUri() == kNumber && xml.name() == u"number" && !dataStyle.isEmpty()) {
                const int digits = attributes.value(kNumber, QLatin1String("min-integer-digits")).toInt();
                const bool grouped = attributes.value(kNumber, QLatin1String("grouping")) == u"true";
                // An absent decimal-places attribute reads as 0 and so counts as no decimals. The
                // upper bound keeps the cast to unsigned char below exact.
                if (attributes.value(kNumber, QLatin1String("decimal-places")).toInt() == 0 && !grouped &&
                    digits > 1 && digits <= 30) {
                    NumberFormat format;
                    format.kind = NumberFormat::Kind::ZeroPadded;
                    format.width = static_cast<unsigned char>(digits);
                    dataStyles.insert(dataStyle, format);
                }
                // Once the name is forgotten, a number element in a following percentage or
                // currency style is not credited to this number style.
                dataStyle.clear();
            } else if (xml.namespaceUri() == kStyle && xml.name() == u"style" &&
                       attributes.value(kStyle, QLatin1String("family")) == u"table-cell") {
                cellStyles.insert(attributes.value(kStyle, QLatin1String("name")).toString(),
                                  attributes.value(kStyle, QLatin1String("data-style-name")).toString());
            } else if (xml.namespaceUri() == kTable && xml.name() == u"table") {
                ++sheet;
                row = 0;
                // Default styles belong to the columns of one table and must not reach the cells
                // of the next.
                columnStyles.clear();
            } else if (xml.namespaceUri() == kTable && xml.name() == u"table-column") {
                const QString style =
                    attributes.value(kTable, QLatin1String("default-cell-style-name")).toString();
                const int columns = repeat(attributes, QStringLiteral("number-columns-repeated"));
                for (int again = 0; again < columns && columnStyles.size() < kMaxColumns; ++again)
                    columnStyles.push_back(style);
            } else if (xml.namespaceUri() == kTable && xml.name() == u"table-row") {
                column = 0;
                rowRepeat = repeat(attributes, QStringLiteral("number-rows-repeated"));
            } else if (xml.namespaceUri() == kTable &&
                       (xml.name() == u"table-cell" || xml.name() == u"covered-table-cell")) {
                const int columns = repeat(attributes, QStringLiteral("number-columns-repeated"));
                const QStringView type = attributes.value(kOffice, QLatin1String("value-type"));
                Cell cell{sheet, row, column, {}, {}};
                if (type == u"boolean") {
                    cell.value = attributes.value(kOffice, QLatin1String("boolean-value")) == u"true";
                } else if (type == u"float") {
                    // The cell's own style wins; the default of its column applies only where the
                    // cell names none.
                    QString style = attributes.value(kTable, QLatin1String("style-name")).toString();
                    if (style.isEmpty() && static_cast<std::size_t>(column) < columnStyles.size())
                        style = columnStyles[static_cast<std::size_t>(column)];
                    // A failed lookup gives a default value, so an unknown style ends as Plain and
                    // the cell is passed over below.
                    cell.format = dataStyles.value(cellStyles.value(style));
                }
                if (cell.value.isValid() || cell.format.kind != NumberFormat::Kind::Plain)
                    for (int again = 0; again < columns && column + again < kMaxColumns; ++again) {
                        cell.column = column + again;
                        rowCells.push_back(cell);
                    }
                // Cells that are passed over move the position on too; otherwise the later cells
                // of the row would land too far left.
                column += columns;
            }
        }
    }
    return cells;
}

} // namespace orv::formats

/*
 * Turns RTF into the blocks and formats of a QTextDocument in one pass over the bytes. A stack of
 * groups holds the state: an opening brace copies the top entry, a closing one drops it, control
 * words change it, and its destination decides whether characters become text, fill a table or
 * vanish. Text gathers in a run that reaches the document when the character format changes, the
 * paragraph ends or the input ends. Fonts and colours are looked up at that moment, so their
 * tables must come before the text that uses them.
 */
#include "formats/RtfReader.h"

#include "formats/Cp1252.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cctype>
#include <vector>

namespace orv::formats {

namespace {

// Deeper groups than this share their parent's state. Real documents nest a few dozen levels;
// the cap keeps hostile input from growing the stack without bound.
constexpr int kMaxDepth = 512;

// Where the characters of a group go. A nested group inherits it, so the content of a skipped
// group stays skipped at every depth unless a font or colour table starts inside.
enum class Destination { Text, FontTable, ColorTable, Skip };

// Compared as a whole to decide whether a character still belongs to the current run, so a new
// format property has to be a member here to split runs.
struct CharState
{
    // -1 means that no font was chosen; charFormat() then takes the document's default font.
    int font = -1;
    int halfPoints = 24; // the RTF default of 12 points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QTextCharFormat::VerticalAlignment position = QTextCharFormat::AlignNormal;
    int color = 0; // index into the colour table; 0 is the automatic colour

    bool operator==(const CharState&) const = default;
};

struct ParaState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    QList<QTextOption::Tab> tabs;
    // Set by \tqr, \tqc or \tqdec and used up by the next \tx.
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
};

// All that a closing brace restores. Whatever must outlive its group, such as fonts and colours,
// is kept in the parser instead.
struct Group
{
    Destination destination = Destination::Text;
    CharState chr;
    ParaState para;
    int unicodeSkip = 1; // \ucN: fallback characters after each \uN
};

// Destinations whose content is not text of the document.
bool isSkippedDestination(const QByteArray& word)
{
    // The comparison is exact and case-sensitive, as RTF control words are.
    static const char* const kSkipped[] = {"stylesheet", "info",
                                           "header",     "headerl",
                                           "headerr",    "headerf",
                                           "footer",     "footerl",
                                           "footerr",    "footerf",
                                           "pict",       "object",
                                           "fldinst",    "pntext",
                                           "pntxta",     "pntxtb",
                                           "footnote",   "annotation",
                                           "listtable",  "listoverridetable",
                                           "revtbl",     "rsidtbl",
                                           "filetbl",    "xmlnstbl",
                                           "themedata",  "colorschememapping",
                                           "datastore",  "latentstyles",
                                           "nonshppict", "shp",
                                           "generator",  "template",
                                           "atnid",      "atnauthor",
                                           "private",    "bkmkstart",
                                           "bkmkend",    "txe",
                                           "xe",         "tc",
                                           "mmathPr",    "pgdsctbl",
                                           "defchp",     "defpap",
                                           "userprops",  "docvar",
                                           "operator"};
    return std::any_of(std::begin(kSkipped), std::end(kSkipped),
                       [&](const char* name) { return word == name; });
}

// Good for one run only, since tables, stack and position are not reset. It keeps a reference to
// the bytes, which must outlive it.
class Parser
{
public:
    Parser(const QByteArray& rtf, QTextDocument* document) : m_in(rtf), m_cursor(document) {}

    void run()
    {
        // A base entry below the first brace, so that group() is valid even for text outside all
        // braces.
        m_groups.push_back(Group{});
        const qsizetype n = m_in.size();
        for (m_pos = 0; m_pos < n;) {
            // The position is already past the byte when a handler runs; handlers move it on over
            // what they consume themselves.
            const char c = m_in.at(m_pos++);
            if (c == '{') {
                m_skip = 0;
                openGroup();
            } else if (c == '}') {
                m_skip = 0;
                closeGroup();
            } else if (c == '\\') {
                controlWord();
            } else if (c == '\r' || c == '\n') {
                // Line breaks in the file carry no meaning.
            } else {
                // Plain high bytes are decoded just like \'hh escapes, whatever character set the
                // file declares.
                character(Cp1252::decodeByte(static_cast<unsigned char>(c)));
            }
        }
        finish();
    }

private:
    // The reference is void once openGroup() pushes, because the vector may move its entries.
    Group& group() { return m_groups.back(); }

    void openGroup()
    {
        if (static_cast<int>(m_groups.size()) >= kMaxDepth) {
            // Only counted, so that braces still pair up: with 512 entries stacked, three more
            // opening braces make this 3, and the next three closing braces bring it back to 0
            // before any entry is popped.
            ++m_overflow;
            return;
        }
        m_groups.push_back(m_groups.back());
    }

    void closeGroup()
    {
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        // The last font name may lack its semicolon, so the end of the group stores it. After a
        // proper semicolon the name is empty and nothing happens.
        if (group().destination == Destination::FontTable)
            endFontEntry();
        // The outermost state stays, so that a stray closing brace cannot empty the stack.
        if (m_groups.size() > 1)
            m_groups.pop_back();
    }

    // One control word or control symbol after a backslash.
    void controlWord()
    {
        const qsizetype n = m_in.size();
        if (m_pos >= n)
            return;
        const char first = m_in.at(m_pos);
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++m_pos;
            controlSymbol(first);
            return;
        }
        // A control word is letters, an optional signed number and one optional space. "\fs24
        // Text" gives the word fs and the value 24, and reading goes on at the T.
        const qsizetype start = m_pos;
        while (m_pos < n && m_pos - start < 32 && std::isalpha(static_cast<unsigned char>(m_in.at(m_pos))))
            ++m_pos;
        const QByteArray word = m_in.mid(start, m_pos - start);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (m_pos < n && m_in.at(m_pos) == '-') {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < n && std::isdigit(static_cast<unsigned char>(m_in.at(m_pos)))) {
            // Digits after the tenth are consumed but not counted, so param stays below 10^10 and
            // cannot overflow; the clamp below then brings it into the range of int.
            if (digits++ < 10)
                param = param * 10 + (m_in.at(m_pos) - '0');
            hasParam = true;
            ++m_pos;
        }
        // Just one space belongs to the control word; a second one is text.
        if (m_pos < n && m_in.at(m_pos) == ' ')
            ++m_pos;
        if (negative)
            param = -param;
        const int value = static_cast<int>(std::clamp<long long>(param, -2147483647LL, 2147483647LL));

        // Comes before the fallback check and the destinations, because the raw bytes must be
        // jumped over even in a skipped group. A length beyond the input stops at its end, a
        // negative one jumps over nothing.
        if (word == "bin") {
            // Binary data follows; its bytes must not be taken for braces or text.
            m_pos = std::min<qsizetype>(n, m_pos + std::max(0, value));
            return;
        }
        // A whole control word counts as one fallback character and has no effect.
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        applyWord(word, hasParam, value);
    }

    void controlSymbol(char symbol)
    {
        // These symbols come before the fallback check below: character() does its own counting,
        // and a check here as well would count one symbol twice.
        switch (symbol) {
        case '\'': {
            // \'e4 is byte 228, an ä. Digits that are not hexadecimal are consumed without a
            // character, and so is an escape cut off by the end of the input.
            const QByteArray hex = m_in.mid(m_pos, 2);
            bool ok = false;
            const int byte = hex.size() == 2 ? hex.toInt(&ok, 16) : 0;
            m_pos += hex.size();
            if (ok)
                character(Cp1252::decodeByte(static_cast<unsigned char>(byte)));
            return;
        }
        // Marks a destination that readers may ignore; the rest of the group is dropped.
        case '*':
            group().destination = Destination::Skip;
            return;
        case '\\':
        case '{':
        case '}':
            character(static_cast<char16_t>(symbol));
            return;
        // A backslash before a line break means \par. Of a CR LF pair only the CR gets here, and
        // run() ignores the LF, so one paragraph ends, not two.
        case '\r':
        case '\n':
            paragraph();
            return;
        }
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (symbol) {
        case '~':
            character(u'\u00A0');
            break;
        case '-':
            character(u'\u00AD');
            break;
        case '_':
            character(u'\u2011');
            break;
        default:
            break;
        }
    }

    void applyWord(const QByteArray& word, bool hasParam, int value)
    {
        // The order of the branches matters. Destination words work everywhere, then the tables
        // and skipped groups take their words, and only text gets as far as the formatting. So \f1
        // names an entry inside the font table but selects font 1 in text.
        Group& g = group();
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || value != 0;
        if (word == "fonttbl") {
            g.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            g.destination = Destination::ColorTable;
        } else if (isSkippedDestination(word)) {
            g.destination = Destination::Skip;
        } else if (g.destination == Destination::FontTable) {
            if (word == "f")
                m_fontNumber = value;
        } else if (g.destination == Destination::ColorTable) {
            if (word == "red")
                m_color.setRed(std::clamp(value, 0, 255));
            else if (word == "green")
                m_color.setGreen(std::clamp(value, 0, 255));
            else if (word == "blue")
                m_color.setBlue(std::clamp(value, 0, 255));
            else
                return;
            // Tells a black given as \red0\green0\blue0 from an entry without components, which
            // stands for the automatic colour.
            m_colorSet = true;
        } else if (g.destination == Destination::Skip) {
            return;
        } else if (word == "deff") {
            m_defaultFont = value;
        } else if (word == "uc") {
            g.unicodeSkip = std::clamp(value, 0, 16);
        } else if (word == "u") {
            character(static_cast<char16_t>(value < 0 ? value + 65536 : value));
            m_skip = g.unicodeSkip;
        } else if (word == "plain") {
            g.chr = CharState{};
            g.chr.font = m_defaultFont;
        } else if (word == "f") {
            g.chr.font = value;
        } else if (word == "fs") {
            // Sizes are half points, so 23 means 11.5 points. A missing, zero or negative size
            // falls back to 12 points, and the cap of 3276 is 1638 points.
            g.chr.halfPoints = hasParam && value > 0 ? std::min(value, 3276) : 24;
        } else if (word == "b") {
            g.chr.bold = on;
        } else if (word == "i") {
            g.chr.italic = on;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "uldash" || word == "ulw" ||
                   word == "ulth" || word == "ulwave") {
            g.chr.underline = on;
        } else if (word == "ulnone") {
            g.chr.underline = false;
        } else if (word == "super") {
            g.chr.position = QTextCharFormat::AlignSuperScript;
        } else if (word == "sub") {
            g.chr.position = QTextCharFormat::AlignSubScript;
        } else if (word == "nosupersub") {
            g.chr.position = QTextCharFormat::AlignNormal;
        } else if (word == "up" || word == "dn") {
            g.chr.position = !on            ? QTextCharFormat::AlignNormal
                             : word == "up" ? QTextCharFormat::AlignSuperScript
                                            : QTextCharFormat::AlignSubScript;
        } else if (word == "cf") {
            g.chr.color = std::max(0, value);
        } else if (word == "pard") {
            // Clears the tab stops and a pending tab type along with the alignment.
            g.para = ParaState{};
        } else if (word == "ql") {
            g.para.alignment = Qt::AlignLeft;
        } else if (word == "qc") {
            g.para.alignment = Qt::AlignHCenter;
        } else if (word == "qr") {
            g.para.alignment = Qt::AlignRight;
        } else if (word == "qj") {
            g.para.alignment = Qt::AlignJustify;
        } else if (word == "tqr") {
            g.para.nextTabType = QTextOption::RightTab;
        } else if (word == "tqc") {
            g.para.nextTabType = QTextOption::CenterTab;
        } else if (word == "tqdec") {
            g.para.nextTabType = QTextOption::DelimiterTab;
        } else if (word == "tx") {
            // Positions come in twentieths of a point, so \tx1440 is 72. A decimal tab lines up on
            // the comma, the German decimal sign.
            QTextOption::Tab tab(std::max(0, value) / 20.0, g.para.nextTabType,
                                 g.para.nextTabType == QTextOption::DelimiterTab ? QChar(u',') : QChar());
            g.para.tabs.append(tab);
            // A tab type holds for one stop only.
            g.para.nextTabType = QTextOption::LeftTab;
        } else {
            specialWord(word);
        }
    }

    // Table cells are parted by tabs and rows become paragraphs, so a table arrives as tabbed
    // lines. \line stays within its paragraph as a line separator. Words found nowhere are
    // ignored, and the characters go through character(), so the destination and the fallback
    // count apply to them too.
    void specialWord(const QByteArray& word)
    {
        static const struct
        {
            const char* word;
            char16_t ch;
        } kChars[] = {{"tab", u'\t'},        {"cell", u'\t'},          {"line", u'\u2028'},
                      {"emdash", u'\u2014'}, {"endash", u'\u2013'},    {"lquote", u'\u2018'},
                      {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
                      {"bullet", u'\u2022'}, {"emspace", u'\u2003'},   {"enspace", u'\u2002'}};
        if (word == "par" || word == "row") {
            paragraph();
            return;
        }
        for (const auto& entry : kChars)
            if (word == entry.word) {
                character(entry.ch);
                return;
            }
    }

    // In a skipped group or a table a \par must not split the paragraph around it.
    void paragraph()
    {
        if (group().destination == Destination::Text)
            endParagraph();
    }

    void character(char16_t ch)
    {
        // Each character here, plain or escaped, uses up one fallback character.
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (group().destination) {
        case Destination::Text:
            // Control characters and object placeholders have no place in a text block.
            if ((ch < 0x20 && ch != u'\t') || ch == u'\uFFFC')
                break;
            // A run has one format. The old text must be flushed before m_runState changes, or it
            // would be inserted in the new format.
            if (m_run.isEmpty() || !(m_runState == group().chr)) {
                flushRun();
                m_runState = group().chr;
            }
            m_run.append(QChar(ch));
            // Kept for finish(), when the closing braces have already dropped the group this text
            // stood in.
            m_lastPara = group().para;
            m_endedByPar = false;
            break;
        case Destination::FontTable:
            if (ch == u';')
                endFontEntry();
            else
                m_fontName.append(QChar(ch));
            break;
        case Destination::ColorTable:
            // An entry's position is its number: ";\red255\green0\blue0;" gives an invalid colour
            // at 0 and red at 1, so \cf1 is red. Other characters in the table are ignored.
            if (ch == u';') {
                m_colors.append(m_colorSet ? m_color : QColor());
                // Components that the next entry leaves out count as 0.
                m_color = QColor(0, 0, 0);
                m_colorSet = false;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    // The first name for a number wins; empty names are not stored.
    void endFontEntry()
    {
        const QString name = m_fontName.trimmed();
        if (!name.isEmpty() && !m_fonts.contains(m_fontNumber))
            m_fonts.insert(m_fontNumber, name);
        m_fontName.clear();
    }

    QTextCharFormat charFormat(const CharState& s) const
    {
        QTextCharFormat f;
        // An unknown font number sets no family, which leaves the choice to the document's default
        // font.
        const auto font = m_fonts.constFind(s.font >= 0 ? s.font : m_defaultFont);
        if (font != m_fonts.constEnd())
            f.setFontFamilies({*font});
        f.setFontPointSize(s.halfPoints / 2.0);
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        f.setVerticalAlignment(s.position);
        // Number 0, numbers beyond the table and entries without components set no foreground, so
        // the text keeps the automatic colour.
        if (s.color > 0 && s.color < m_colors.size() && m_colors.at(s.color).isValid())
            f.setForeground(m_colors.at(s.color));
        return f;
    }

    static QTextBlockFormat blockFormat(const ParaState& p)
    {
        QTextBlockFormat f;
        f.setAlignment(p.alignment);
        if (!p.tabs.isEmpty())
            f.setTabPositions(p.tabs);
        return f;
    }

    void flushRun()
    {
        if (!m_run.isEmpty())
            m_cursor.insertText(m_run, charFormat(m_runState));
        m_run.clear();
    }

    // The settings in force at the end of a paragraph govern all of it, so the block gets its
    // format here and not at its first character. The run is flushed first, or its text would land
    // in the next block. That block starts with the same format, because RTF carries it on until
    // \pard.
    void endParagraph()
    {
        flushRun();
        m_cursor.setBlockFormat(blockFormat(group().para));
        m_cursor.insertBlock(blockFormat(group().para), charFormat(group().chr));
        m_endedByPar = true;
    }

    void finish()
    {
        flushRun();
        // Writers end the last paragraph with \par as well; that leaves no empty paragraph.
        if (m_endedByPar && m_cursor.block().length() == 1 && m_cursor.document()->blockCount() > 1)
            m_cursor.deletePreviousChar();
        else
            m_cursor.setBlockFormat(blockFormat(m_lastPara));
    }

    const QByteArray& m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<Group> m_groups;
    // Open groups beyond kMaxDepth, which have no entry in m_groups.
    int m_overflow = 0;
    int m_skip = 0; // fallback characters still to skip after \uN

    QHash<int, QString> m_fonts;
    // The number from the latest \f in the font table, under which the next name is stored.
    int m_fontNumber = 0;
    QString m_fontName;
    int m_defaultFont = 0;
    QList<QColor> m_colors;
    QColor m_color = QColor(0, 0, 0);
    bool m_colorSet = false;

    QString m_run;
    CharState m_runState;
    ParaState m_lastPara;
    // True from the end of a paragraph until the next character of text.
    bool m_endedByPar = false;
};

} // namespace

// The document is emptied before the check, so a failure leaves it empty. Past the signature
// nothing fails: unbalanced braces or a cut-off end give the text read so far.
bool RtfReader::read(const QByteArray& rtf, QTextDocument* document)
{
    document->clear();
    if (!rtf.trimmed().startsWith("{\\rtf")) {
        m_error = QStringLiteral("Die Datei ist kein RTF-Dokument.");
        return false;
    }
    m_error.clear();
    Parser(rtf, document).run();
    return true;
}

// When the file cannot be opened the document keeps its content, unlike after a failed read().
bool RtfReader::readFile(const QString& path, QTextDocument* document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    return read(file.readAll(), document);
}

} // namespace orv::formats

/*
 * Turns a text document into RTF bytes and, on request, saves them through a temporary file. The
 * body is built first: one pass over the blocks and their text fragments writes the control words
 * and meanwhile collects the fonts and colours it meets in two lists. The header with the font and
 * colour tables is put in front afterwards, because the body refers to the entries by their
 * position and the lists are complete only when the pass is over.
 */
#include "formats/RtfWriter.h"

#include "formats/Cp1252.h"

#include <QColor>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace orv::formats {

namespace {

void appendText(QByteArray& out, const QString& text)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        switch (c) {
        case u'\\':
        case u'{':
        case u'}':
            out.append('\\').append(static_cast<char>(c));
            continue;
        // The space ends the control word and is swallowed by the reader; without it, letters that
        // follow would be taken as part of the word.
        case u'\t':
            out.append("\\tab ");
            continue;
        case u'\u2028':
            out.append("\\line ");
            continue;
        case u'\u00A0':
            out.append("\\~");
            continue;
        case u'\u00AD':
            out.append("\\-");
            continue;
        case u'\u2011':
            out.append("\\_");
            continue;
        case u'\uFFFC': // stands for an embedded object, which a text block does not carry
            continue;
        default:
            break;
        }
        // A bare line feed, for one, is ignored by RTF readers, so the remaining control
        // characters are dropped.
        if (c < 0x20)
            continue;
        if (c < 0x80) {
            out.append(static_cast<char>(c));
            continue;
        }
        const int byte = Cp1252::encodeChar(c);
        if (byte >= 0)
            out.append("\\'").append(QByteArray::number(byte, 16).rightJustified(2, '0'));
        else
            out.append("\\u").append(QByteArray::number(static_cast<qint16>(c))).append('?');
    }
}

// Holds the state of one conversion. The two lists grow during run(), so an object serves one
// document once, and it keeps only a reference, so the document must outlive it.
class Writer
{
public:
    explicit Writer(const QTextDocument& document) : m_document(document) {}

    QByteArray run()
    {
        QByteArray body;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            body.append(paragraphProperties(block.blockFormat()));
            // Only font and size at paragraph level: they give an empty paragraph its height, and
            // LibreOffice drops the paragraph end when \super is in effect there.
            body.append("\\plain").append(fontProperties(block.charFormat())).append(' ');
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid())
                    continue;
                // The braces confine the properties to this fragment; the next one starts again
                // from the paragraph's settings.
                body.append('{').append(characterProperties(fragment.charFormat())).append(' ');
                appendText(body, fragment.text());
                body.append('}');
            }
            body.append("\\par\n");
        }

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            out.append("{\\f").append(QByteArray::number(i)).append("\\fnil\\fcharset0 ");
            appendText(out, m_fonts.at(i));
            out.append(";}");
        }
        // The lone semicolon makes entry 0 the reader's default colour, so the collected colours
        // count from 1: m_colors[0] is \cf1.
        out.append("}\n{\\colortbl;");
        for (const QColor& color : m_colors)
            out.append("\\red")
                .append(QByteArray::number(color.red()))
                .append("\\green")
                .append(QByteArray::number(color.green()))
                .append("\\blue")
                .append(QByteArray::number(color.blue()))
                .append(';');
        out.append("}\n").append(body).append("}\n");
        return out;
    }

private:
    static QByteArray paragraphProperties(const QTextBlockFormat& format)
    {
        // \pard resets the paragraph properties; without it the tab stops of the previous
        // paragraph would carry over.
        QByteArray out = "\\pard";
        const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            out.append("\\qc");
        else if (align & Qt::AlignRight)
            out.append("\\qr");
        else if (align & Qt::AlignJustify)
            out.append("\\qj");
        else
            out.append("\\ql");
        // The word for the tab's kind has to stand before the \tx it qualifies; a left tab has
        // none. Positions go out in twentieths of a point: 36 pt gives \tx720.
        for (const QTextOption::Tab& tab : format.tabPositions()) {
            if (tab.type == QTextOption::RightTab)
                out.append("\\tqr");
            else if (tab.type == QTextOption::CenterTab)
                out.append("\\tqc");
            else if (tab.type == QTextOption::DelimiterTab)
                out.append("\\tqdec");
            out.append("\\tx").append(QByteArray::number(std::lround(tab.position * 20)));
        }
        return out;
    }

    // Enters the family in m_fonts on first use and finds the same number again later. Of several
    // families only the first is written.
    QByteArray fontProperties(const QTextCharFormat& format)
    {
        const QFont defaultFont = m_document.defaultFont();
        QString family = defaultFont.family();
        if (format.hasProperty(QTextFormat::FontFamilies)) {
            const QStringList families = format.fontFamilies().toStringList();
            if (!families.isEmpty())
                family = families.front();
        }
        qsizetype font = m_fonts.indexOf(family);
        if (font < 0) {
            font = m_fonts.size();
            m_fonts.append(family);
        }
        qreal points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                      : defaultFont.pointSizeF();
        // A default font sized in pixels reports -1 points, which RTF cannot express.
        if (points <= 0)
            points = 12;

        // RTF counts font sizes in half points: 10.5 pt gives \fs21.
        return "\\f" + QByteArray::number(font) + "\\fs" + QByteArray::number(std::lround(points * 2));
    }

    QByteArray characterProperties(const QTextCharFormat& format)
    {
        QByteArray out = fontProperties(format);
        // RTF bold is only on or off, so weights above Medium, from DemiBold upwards, count as
        // bold.
        out.append(format.fontWeight() > QFont::Medium ? "\\b" : "\\b0");
        out.append(format.fontItalic() ? "\\i" : "\\i0");
        out.append(format.fontUnderline() ? "\\ul" : "\\ulnone");
        switch (format.verticalAlignment()) {
        case QTextCharFormat::AlignSuperScript:
            out.append("\\super");
            break;
        case QTextCharFormat::AlignSubScript:
            out.append("\\sub");
            break;
        default:
            out.append("\\nosupersub");
            break;
        }
        const QBrush foreground = format.foreground();
        if (format.hasProperty(QTextFormat::ForegroundBrush) && foreground.style() != Qt::NoBrush) {
            const QColor color = foreground.color();
            qsizetype index = m_colors.indexOf(color);
            if (index < 0) {
                index = m_colors.size();
                m_colors.append(color);
            }
            out.append("\\cf").append(QByteArray::number(index + 1));
        } else {
            out.append("\\cf0");
        }
        return out;
    }

    const QTextDocument& m_document;
    QStringList m_fonts;
    QList<QColor> m_colors;
};

} // namespace

QByteArray RtfWriter::write(const QTextDocument& document) const
{
    return Writer(document).run();
}

bool RtfWriter::writeFile(const QTextDocument& document, const QString& path)
{
    // The steps stop at the first failure, and without commit() the temporary file is discarded,
    // so a file already at the path keeps its content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(write(document)) < 0 || !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_error.clear();
    return true;
}

} // namespace orv::formats

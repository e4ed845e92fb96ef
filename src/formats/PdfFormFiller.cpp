#include "formats/PdfFormFiller.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <exception>
#include <string>

namespace orv::formats {

namespace {

using Encoder = bool (*)(std::string const&, std::string&, char);

// The font the default appearance string selects: the name operand before "Tf".
std::string daFontName(const std::string& da)
{
    static const QRegularExpression tf(QStringLiteral(R"(/([^\s/\[\]()<>{}%]+)\s+[-+0-9.]+\s+Tf)"));
    const QRegularExpressionMatch match = tf.match(QString::fromStdString(da));
    return match.hasMatch() ? "/" + match.captured(1).toStdString() : std::string();
}

QPDFObjectHandle fontIn(QPDFObjectHandle resources, const std::string& name)
{
    if (!name.empty() && resources.isDictionary()) {
        QPDFObjectHandle fonts = resources.getKey("/Font");
        if (fonts.isDictionary() && fonts.hasKey(name))
            return fonts.getKey(name);
    }
    return QPDFObjectHandle::newNull();
}

// Forms often carry a font whose encoding is a list of differences, or none at all; qpdf then
// draws only ASCII and every umlaut, ß or € becomes '?'. A simple font whose glyphs come from the
// viewer (not embedded) has every Windows-1252 glyph, so it is safe to declare WinAnsiEncoding.
// Embedded fonts may hold only the glyphs their maker used and are left alone.
void normaliseToWinAnsi(QPDFObjectHandle font)
{
    if (!font.isDictionary())
        return;
    QPDFObjectHandle subtype = font.getKey("/Subtype");
    if (!subtype.isNameAndEquals("/Type1") && !subtype.isNameAndEquals("/TrueType"))
        return;
    QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
    if (descriptor.isDictionary() && (descriptor.hasKey("/FontFile") || descriptor.hasKey("/FontFile2") ||
                                      descriptor.hasKey("/FontFile3")))
        return;
    if (!font.getKey("/Encoding").isNameAndEquals("/WinAnsiEncoding"))
        font.replaceKey("/Encoding", QPDFObjectHandle::newName("/WinAnsiEncoding"));
}

// The conversion qpdf applies when it draws text in this font.
Encoder encoderFor(QPDFObjectHandle font)
{
    QPDFObjectHandle encoding = font.isDictionary() ? font.getKey("/Encoding") : font;
    if (encoding.isNameAndEquals("/WinAnsiEncoding"))
        return &QUtil::utf8_to_win_ansi;
    if (encoding.isNameAndEquals("/MacRomanEncoding"))
        return &QUtil::utf8_to_mac_roman;
    return &QUtil::utf8_to_ascii;
}

// Characters of value that one of the encoders has no code for, or controls without a glyph.
QString unprintableIn(const QString& value, const QList<Encoder>& encoders)
{
    QString missing;
    for (const char32_t cp : value.toUcs4()) {
        const QString ch = QString::fromUcs4(&cp, 1);
        const std::string utf8 = ch.toStdString();
        std::string converted;
        const bool drawable = cp >= 0x20 && cp != 0x7F &&
                              std::all_of(encoders.begin(), encoders.end(),
                                          [&](Encoder encoder) { return encoder(utf8, converted, '?'); });
        if (!drawable && !missing.contains(ch))
            missing += ch;
    }
    return missing;
}

// Prepares the fonts of every widget of the field and returns what they cannot draw. qpdf takes
// the font from the widget's appearance resources first and from the form's resources otherwise.
QString prepareWidgets(QPDFAcroFormDocumentHelper& form, QPDFFormFieldObjectHelper& field,
                       const QString& value)
{
    const std::string fontName = daFontName(field.getDefaultAppearance());
    QPDFObjectHandle formFont = fontIn(field.getDefaultResources(), fontName);
    normaliseToWinAnsi(formFont);

    QList<Encoder> encoders;
    for (QPDFAnnotationObjectHelper& widget : form.getAnnotationsForField(field)) {
        QPDFObjectHandle font = formFont;
        QPDFObjectHandle appearance = widget.getAppearanceStream("/N");
        if (appearance.isStream()) {
            QPDFObjectHandle own = fontIn(appearance.getDict().getKey("/Resources"), fontName);
            if (!own.isNull()) {
                normaliseToWinAnsi(own);
                font = own;
            }
        }
        encoders << encoderFor(font);
    }
    return unprintableIn(value, encoders);
}

} // namespace

PdfFormFiller::Result PdfFormFiller::fill(const QString& blankPath, const QString& outPath,
                                          const Fields& fields)
{
    Result result;
    QFile in(blankPath);
    if (!in.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1: %2").arg(blankPath, in.errorString());
        return result;
    }
    const QByteArray blank = in.readAll();

    QByteArray filled;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile(blankPath.toStdString().c_str(), blank.constData(),
                              static_cast<size_t>(blank.size()));
        QPDFAcroFormDocumentHelper form(pdf);
        for (const auto& [name, value] : fields) {
            bool found = false;
            for (const QPDFObjGen& og : form.getFieldsWithQualifiedName(name.toStdString())) {
                QPDFFormFieldObjectHelper field(pdf.getObject(og));
                if (!field.isText())
                    continue;
                found = true;
                const QString missing = prepareWidgets(form, field, value);
                if (!missing.isEmpty())
                    result.unprintable[name] = missing;
                field.setV(value.toStdString(), true);
            }
            if (!found)
                result.missingFields << name;
        }
        // setV raised NeedAppearances; drawing every field here clears it again, so each viewer
        // shows and prints exactly this drawing. Left raised, viewers redraw from the values in
        // their own way, and poppler, for one, silently drops the characters the font lacks.
        form.generateAppearancesIfNeeded();

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        const auto buffer = writer.getBufferSharedPointer();
        filled = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                            static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception& e) {
        result.error = QStringLiteral("%1: %2").arg(blankPath, QString::fromStdString(e.what()));
        return result;
    }

    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(filled) != filled.size() || !out.commit()) {
        result.error = QStringLiteral("%1: %2").arg(outPath, out.errorString());
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace orv::formats

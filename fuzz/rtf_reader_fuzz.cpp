#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

using orv::formats::RtfReader;
using orv::formats::RtfWriter;

// Text documents need a GUI application for their fonts; the offscreen platform needs no display.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// Reads any bytes; whatever was read must come back with the same text after writing it as RTF.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    if (!RtfReader().read(bytes, &document))
        return 0;
    QTextDocument back;
    if (!RtfReader().read(RtfWriter().write(document), &back))
        std::abort();
    if (back.toRawText() != document.toRawText())
        std::abort();
    return 0;
}

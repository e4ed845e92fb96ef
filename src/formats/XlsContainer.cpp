#include "formats/XlsContainer.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <QFile>

#include <mutex>

namespace orv::formats {

namespace {

void initGsf()
{
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

// Releases a GObject when the scope ends, so that every early return stays clean.
template <typename T>
struct GObjectRef
{
    T* ptr = nullptr;
    explicit GObjectRef(T* p) : ptr(p) {}
    ~GObjectRef()
    {
        if (ptr)
            g_object_unref(ptr);
    }
    GObjectRef(const GObjectRef&) = delete;
    GObjectRef& operator=(const GObjectRef&) = delete;
};

// Excel declines workbook streams that live in the container's mini stream, which holds every
// stream shorter than this; other writers pad the stream for the same reason.
constexpr qsizetype kMinimumStreamSize = 4096;

} // namespace

struct XlsContainer::Handles
{
    GsfInput* input = nullptr;
    GsfInfile* infile = nullptr;
    GsfInput* workbook = nullptr;

    ~Handles()
    {
        for (const gpointer object : {gpointer(workbook), gpointer(infile), gpointer(input)})
            if (object)
                g_object_unref(object);
    }
};

XlsContainer::XlsContainer(const QByteArray& bytes) : m_handles(std::make_unique<Handles>())
{
    initGsf();
    if (bytes.isEmpty()) {
        m_error = QStringLiteral("Sie ist leer.");
        return;
    }
    if (bytes.startsWith("PK\x03\x04")) {
        m_error =
            QStringLiteral("Sie ist eine Excel-Arbeitsmappe ab Excel 2007 (.xlsx) mit der Endung .xls.");
        return;
    }
    static const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    if (!bytes.startsWith(QByteArray::fromRawData(kSignature, 8))) {
        m_error = QStringLiteral("Sie ist keine Excel-97-2003-Arbeitsmappe (.xls).");
        return;
    }

    m_handles->input =
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE);
    GError* gerror = nullptr;
    m_handles->infile = gsf_infile_msole_new(m_handles->input, &gerror);
    if (!m_handles->infile) {
        m_error = QStringLiteral("Der Dateicontainer ist beschädigt oder abgeschnitten (%1).")
                      .arg(gerror ? QString::fromUtf8(gerror->message) : QString());
        if (gerror)
            g_error_free(gerror);
        return;
    }

    // Writers differ in the case of the stream name.
    bool olderBook = false;
    const int count = gsf_infile_num_children(m_handles->infile);
    for (int i = 0; i < count && !m_handles->workbook; ++i) {
        const char* name = gsf_infile_name_by_index(m_handles->infile, i);
        if (!name)
            continue;
        if (g_ascii_strcasecmp(name, "Workbook") == 0)
            m_handles->workbook = gsf_infile_child_by_index(m_handles->infile, i);
        else if (g_ascii_strcasecmp(name, "Book") == 0)
            olderBook = true;
    }
    if (!m_handles->workbook) {
        m_error =
            olderBook
                ? QStringLiteral("Die Arbeitsmappe hat das Format Excel 5.0/95, das nicht unterstützt wird.")
                : QStringLiteral("Der Dateicontainer enthält keine Excel-Arbeitsmappe.");
        return;
    }
    const gsf_off_t size = gsf_input_size(m_handles->workbook);
    if (size <= 0 || size > bytes.size()) {
        m_error = QStringLiteral("Die Arbeitsmappe ist leer oder größer als die Datei.");
        return;
    }
    // Without a buffer of ours libgsf hands out the file's own bytes when the stream is in one
    // piece, else a copy it keeps until the handles go.
    const guint8* data = gsf_input_read(m_handles->workbook, static_cast<size_t>(size), nullptr);
    if (!data) {
        m_error = QStringLiteral("Die Arbeitsmappe ist abgeschnitten.");
        return;
    }
    m_stream = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

XlsContainer::~XlsContainer() = default;

namespace {

// Writes the pieces of a record stream, one after the other, as the workbook stream of a new
// container into sink.
bool writeContainer(GsfOutput* sink, const QList<QByteArray>& pieces)
{
    GsfOutfile* ole = gsf_outfile_msole_new(sink);
    if (!ole)
        return false;
    GObjectRef<GsfOutfile> outfile(ole);
    GObjectRef<GsfOutput> child(gsf_outfile_new_child(outfile.ptr, "Workbook", FALSE));
    bool ok = child.ptr != nullptr;
    qsizetype total = 0;
    for (const QByteArray& piece : pieces) {
        ok = ok && gsf_output_write(child.ptr, static_cast<size_t>(piece.size()),
                                    reinterpret_cast<const guint8*>(piece.constData()));
        total += piece.size();
    }
    if (ok && total < kMinimumStreamSize) {
        const QByteArray padding(kMinimumStreamSize - total, '\0');
        ok = gsf_output_write(child.ptr, static_cast<size_t>(padding.size()),
                              reinterpret_cast<const guint8*>(padding.constData()));
    }
    if (child.ptr)
        ok = gsf_output_close(child.ptr) && ok;
    ok = gsf_output_close(GSF_OUTPUT(outfile.ptr)) && ok;
    if (!gsf_output_is_closed(sink))
        ok = gsf_output_close(sink) && ok;
    return ok;
}

} // namespace

QByteArray XlsContainer::wrapWorkbookStream(const QList<QByteArray>& pieces, QString* error)
{
    initGsf();
    GObjectRef<GsfOutput> memory(gsf_output_memory_new());
    if (!writeContainer(memory.ptr, pieces)) {
        *error = QStringLiteral("Der Dateicontainer konnte nicht geschrieben werden.");
        return {};
    }
    const auto* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.ptr));
    const gsf_off_t size = gsf_output_size(memory.ptr);
    return QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
}

bool XlsContainer::writeWorkbookStream(const QList<QByteArray>& pieces, const QString& path, QString* error)
{
    initGsf();
    // libgsf writes to a temporary file beside the target and renames it when done, so that a
    // failed save leaves the previous file as it was.
    GError* gerror = nullptr;
    GObjectRef<GsfOutput> file(gsf_output_stdio_new(QFile::encodeName(path).constData(), &gerror));
    if (!file.ptr) {
        *error = gerror ? QString::fromUtf8(gerror->message)
                        : QStringLiteral("Die Datei kann nicht angelegt werden.");
        if (gerror)
            g_error_free(gerror);
        return false;
    }
    if (!writeContainer(file.ptr, pieces)) {
        const GError* failure = gsf_output_error(file.ptr);
        *error = failure ? QString::fromUtf8(failure->message)
                         : QStringLiteral("Die Datei konnte nicht geschrieben werden.");
        return false;
    }
    return true;
}

} // namespace orv::formats

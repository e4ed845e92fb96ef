#include "formats/XlsContainer.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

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

bool XlsContainer::readWorkbookStream(const QByteArray& container, QByteArray* stream, QString* error)
{
    initGsf();
    if (container.isEmpty()) {
        *error = QStringLiteral("the file is empty");
        return false;
    }
    if (container.startsWith("PK\x03\x04")) {
        *error = QStringLiteral("the file is an Excel 2007+ workbook (.xlsx) with the extension .xls");
        return false;
    }
    static const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    if (!container.startsWith(QByteArray::fromRawData(kSignature, 8))) {
        *error = QStringLiteral("the file is not an Excel 97-2003 workbook (no compound-file header)");
        return false;
    }

    GObjectRef<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(container.constData()),
                                                    container.size(), FALSE));
    GError* gerror = nullptr;
    GObjectRef<GsfInfile> infile(gsf_infile_msole_new(input.ptr, &gerror));
    if (!infile.ptr) {
        *error = QStringLiteral("the compound-file container is damaged or truncated (%1)")
                     .arg(gerror ? QString::fromUtf8(gerror->message) : QString());
        if (gerror)
            g_error_free(gerror);
        return false;
    }

    // Writers differ in the case of the stream name.
    GsfInput* child = nullptr;
    bool olderBook = false;
    const int count = gsf_infile_num_children(infile.ptr);
    for (int i = 0; i < count && !child; ++i) {
        const char* name = gsf_infile_name_by_index(infile.ptr, i);
        if (!name)
            continue;
        if (g_ascii_strcasecmp(name, "Workbook") == 0)
            child = gsf_infile_child_by_index(infile.ptr, i);
        else if (g_ascii_strcasecmp(name, "Book") == 0)
            olderBook = true;
    }
    if (!child) {
        *error = olderBook
                     ? QStringLiteral("the workbook is in the Excel 5.0/95 format, which is not supported")
                     : QStringLiteral("the container holds no Excel workbook stream");
        return false;
    }
    GObjectRef<GsfInput> workbook(child);
    const gsf_off_t size = gsf_input_size(workbook.ptr);
    if (size <= 0 || size > container.size()) {
        *error = QStringLiteral("the workbook stream is empty or larger than the file");
        return false;
    }
    stream->resize(static_cast<qsizetype>(size));
    if (!gsf_input_read(workbook.ptr, static_cast<size_t>(size), reinterpret_cast<guint8*>(stream->data()))) {
        stream->clear();
        *error = QStringLiteral("the workbook stream is truncated");
        return false;
    }
    return true;
}

QByteArray XlsContainer::wrapWorkbookStream(const QByteArray& stream, QString* error)
{
    initGsf();
    QByteArray padded = stream;
    if (padded.size() < kMinimumStreamSize)
        padded.append(kMinimumStreamSize - padded.size(), '\0');

    GObjectRef<GsfOutput> memory(gsf_output_memory_new());
    GsfOutfile* ole = gsf_outfile_msole_new(memory.ptr);
    if (!ole) {
        *error = QStringLiteral("the compound-file container could not be created");
        return {};
    }
    GObjectRef<GsfOutfile> outfile(ole);
    GObjectRef<GsfOutput> child(gsf_outfile_new_child(outfile.ptr, "Workbook", FALSE));
    bool ok = child.ptr && gsf_output_write(child.ptr, static_cast<size_t>(padded.size()),
                                            reinterpret_cast<const guint8*>(padded.constData()));
    if (child.ptr)
        ok = gsf_output_close(child.ptr) && ok;
    ok = gsf_output_close(GSF_OUTPUT(outfile.ptr)) && ok;
    if (!ok) {
        *error = QStringLiteral("the compound-file container could not be written");
        return {};
    }
    const auto* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.ptr));
    const gsf_off_t size = gsf_output_size(memory.ptr);
    return QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
}

} // namespace orv::formats

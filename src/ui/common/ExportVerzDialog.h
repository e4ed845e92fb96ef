#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace orv::ui {

class FolderBrowser;

// F_EXPORT_VERZ: picks folder and name of a file an export writes, starting in the election's
// export folder with a name proposed for the job; an existing file is only replaced after asking.
class ExportVerzDialog : public QDialog
{
    Q_OBJECT
public:
    // aufruf names the export job ("export_bew_kw", "sicherung_wa", ...).
    ExportVerzDialog(AppContext& ctx, const QString& aufruf, QWidget* parent = nullptr);

    // Opens the chooser modally; the path of the file to write, or empty when cancelled.
    static std::optional<QString> choose(AppContext& ctx, const QString& aufruf, QWidget* parent = nullptr);

    QString path() const;
    static QString replaceQuestion() { return QStringLiteral("Soll die bestehende Datei ersetzt werden ?"); }

private:
    void proceed();

    AppContext& m_ctx;
    FolderBrowser* m_browser;
    QLineEdit* m_name;
    QPushButton* m_next;
};

} // namespace orv::ui

#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace orv::ui {

class FolderBrowser;

// F_IMPORT_VERZ: picks the file an import reads, starting in the election's import folder. For the
// member and street imports it also asks whether the rows are added or the list is built anew.
class ImportVerzDialog : public QDialog
{
    Q_OBJECT
public:
    struct Choice
    {
        QString folder;
        QString fileName;
        bool rebuild = false; // "Datei neu aufbauen"; otherwise "Datensätze hinzufügen"
        QString path() const;
    };

    // aufruf names the import job ("import_stamm_kw", "import_bew_spd", "import_strassen", ...).
    ImportVerzDialog(AppContext& ctx, const QString& aufruf, QWidget* parent = nullptr);

    // Opens the chooser modally; empty when the user cancelled.
    static std::optional<Choice> choose(AppContext& ctx, const QString& aufruf, QWidget* parent = nullptr);
    // Whether the job offers "Datensätze hinzufügen" / "Datei neu aufbauen".
    static bool offersRebuild(const QString& aufruf);

    Choice choice() const;
    static QString noFileMessage() { return QStringLiteral("Es wurde keine Importdatei ausgewählt!"); }

private:
    void proceed();

    AppContext& m_ctx;
    FolderBrowser* m_browser;
    QLineEdit* m_name;
    QRadioButton* m_add = nullptr;
    QRadioButton* m_rebuild = nullptr;
};

} // namespace orv::ui

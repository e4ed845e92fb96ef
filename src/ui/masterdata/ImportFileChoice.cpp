#include "ui/masterdata/ImportFileChoice.h"

#include "core/session/Session.h"
#include "ui/masterdata/ImportModeDialog.h"

#include <QDir>
#include <QFileDialog>

namespace orv::ui {

std::optional<ImportChoice> chooseImportFile(QWidget* parent, const AppContext& ctx, bool offerRebuild)
{
    QString folder = ctx.session.pfad_import();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = ctx.session.pfad_programm();
    QFileDialog files(parent, QStringLiteral("Orvanto (P) - Dateiauswahl (Import)"), folder);
    files.setObjectName(QStringLiteral("F_IMPORT_VERZ"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setFileMode(QFileDialog::ExistingFile);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.setLabelText(QFileDialog::Accept, QStringLiteral("Weiter"));
    files.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    files.setLabelText(QFileDialog::FileName, QStringLiteral("Zu importierende Datei:"));
    files.setLabelText(QFileDialog::LookIn, QStringLiteral("Verzeichnis:"));
    files.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    files.setNameFilter(QStringLiteral("Alle Dateien (*)"));
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return std::nullopt;
    ImportChoice choice{files.selectedFiles().constFirst(), false};
    if (offerRebuild) {
        ImportModeDialog mode(choice.path, parent);
        if (mode.exec() != QDialog::Accepted)
            return std::nullopt;
        choice.rebuild = mode.rebuild();
    }
    return choice;
}

} // namespace orv::ui

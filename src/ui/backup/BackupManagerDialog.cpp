/*
 * Creates, lists and restores archives of the installation through core::Backup, with the folder
 * field as the one place that says where they live. fill() rebuilds the table from that folder and
 * puts the archive's path into the cells of its row; restore() later reads the path, the date and
 * the encryption mark back from the selected row, so the table is shared state. create() and
 * restore() call core::Backup directly, blocking the window under a wait cursor, and report the
 * outcome through the prompter. A successful restore ends the program, a failed one leaves it
 * running.
 */
#include "ui/backup/BackupManagerDialog.h"

#include "core/backup/Backup.h"
#include "core/data/DataModule.h"
#include "core/platform/Launcher.h"
#include "core/platform/Prompter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

// The traditional format divides by 1024 but writes kB and MB, and the German locale sets a
// decimal comma: 1536 bytes become "1,5 kB".
QString sizeText(qint64 bytes)
{
    return QLocale(QLocale::German).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

BackupManagerDialog::BackupManagerDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_folder(new QLineEdit(this)), m_list(new QTableWidget(0, 4, this)),
      m_password(new QLineEdit(this)), m_repeat(new QLineEdit(this)),
      m_restore(new QPushButton(QStringLiteral("Wiederherstellen …"), this))
{
    setObjectName(QStringLiteral("F_BACKUP"));
    setWindowTitle(QStringLiteral("Backup-Manager"));

    auto* intro =
        new QLabel(QStringLiteral("Eine Datensicherung enthält alle Datenbanken, Vorlagen, Textbausteine, "
                                  "Formulare und Bilder dieser Installation. Sie kann während der Arbeit "
                                  "erstellt werden."),
                   this);
    intro->setWordWrap(true);

    m_folder->setObjectName(QStringLiteral("ordner"));
    auto* choose = new QPushButton(QStringLiteral("Ändern …"), this);
    choose->setObjectName(QStringLiteral("ordner_waehlen"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(QStringLiteral("Sicherungsordner:"), this));
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(choose);

    m_list->setObjectName(QStringLiteral("sicherungen"));
    m_list->setHorizontalHeaderLabels({QStringLiteral("Erstellt"), QStringLiteral("Größe"),
                                       QStringLiteral("Verschlüsselt"), QStringLiteral("Datei")});
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* make = new QGroupBox(QStringLiteral("Neue Datensicherung"), this);
    m_password->setObjectName(QStringLiteral("kennwort"));
    m_repeat->setObjectName(QStringLiteral("kennwort_wdh"));
    for (QLineEdit* e : {m_password, m_repeat})
        e->setEchoMode(QLineEdit::Password);
    auto* makeButton = new QPushButton(QStringLiteral("Sicherung erstellen"), make);
    makeButton->setObjectName(QStringLiteral("erstellen"));
    auto* form = new QFormLayout(make);
    form->addRow(QStringLiteral("Kennwort (leer: unverschlüsselt):"), m_password);
    form->addRow(QStringLiteral("Kennwort wiederholen:"), m_repeat);
    auto* note =
        new QLabel(QStringLiteral("Das Kennwort wird nirgends gespeichert. Ohne das Kennwort lässt sich "
                                  "eine verschlüsselte Sicherung nicht wiederherstellen."),
                   make);
    note->setWordWrap(true);
    form->addRow(note);
    form->addRow(makeButton);

    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    close->setObjectName(QStringLiteral("schliessen"));
    m_restore->setObjectName(QStringLiteral("wiederherstellen"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_restore);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(folderRow);
    layout->addWidget(m_list, 1);
    layout->addWidget(make);
    layout->addLayout(buttons);
    resize(720, 520);

    connect(choose, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Sicherungsordner wählen"), m_folder->text());
        // A cancelled folder dialog returns an empty string, and the folder shown so far stays.
        if (!folder.isEmpty())
            setFolder(folder);
    });
    // A typed folder is already in the field, so refilling the list is enough here; setFolder() is
    // for paths that come from elsewhere.
    connect(m_folder, &QLineEdit::editingFinished, this, &BackupManagerDialog::fill);
    connect(makeButton, &QPushButton::clicked, this, &BackupManagerDialog::create);
    connect(m_restore, &QPushButton::clicked, this, &BackupManagerDialog::restore);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTableWidget::itemSelectionChanged, this,
            [this] { m_restore->setEnabled(!m_list->selectedItems().isEmpty()); });

    // Comes last because it fills the table at once, which needs the columns set up above and
    // leaves the restore button disabled until a row is selected.
    setFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
              QStringLiteral("/Orvanto-P-Sicherungen"));
}

void BackupManagerDialog::setFolder(const QString& folder)
{
    // The field shows native separators, so each reader of m_folder converts back with
    // fromNativeSeparators() before handing the path to core. Setting the text from code does not
    // emit editingFinished, hence the explicit fill().
    m_folder->setText(QDir::toNativeSeparators(folder));
    fill();
}

void BackupManagerDialog::fill()
{
    m_list->setRowCount(0);
    const QList<core::Backup::Info> backups =
        core::Backup::list(QDir::fromNativeSeparators(m_folder->text()));
    for (const core::Backup::Info& b : backups) {
        const int row = m_list->rowCount();
        m_list->insertRow(row);
        const QString created =
            b.created.isValid()
                ? QLocale(QLocale::German).toString(b.created, QStringLiteral("dd.MM.yyyy HH:mm"))
                : QStringLiteral("unbekannt");
        // The column order is fixed by restore(), which reads column 0 as the date for its
        // question and compares column 2 with "ja" to decide whether to ask for a password.
        // Changing the order or the wording here means changing it there too.
        const QStringList cells{created, sizeText(b.size),
                                b.encrypted ? QStringLiteral("ja") : QStringLiteral("nein"),
                                QFileInfo(b.path).fileName() +
                                    (b.problem.isEmpty() ? QString() : QStringLiteral(" (beschädigt)"))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Every cell of the row carries the full path, so restore() can take whichever
            // selected item comes first; the visible file name alone would lack the folder.
            item->setData(Qt::UserRole, b.path);
            if (!b.problem.isEmpty())
                item->setToolTip(b.problem);
            m_list->setItem(row, c, item);
        }
    }
    // Fresh rows start unselected, so the button must be off until itemSelectionChanged turns it
    // on again.
    m_restore->setEnabled(false);
}

void BackupManagerDialog::create()
{
    // Two empty fields count as equal and lead to an unencrypted archive. A mismatch returns
    // before anything is written and keeps both entries for correction.
    if (m_password->text() != m_repeat->text()) {
        m_ctx.prompter.inform(QStringLiteral("Die beiden Kennwörter stimmen nicht überein."));
        return;
    }
    const QString folder = QDir::fromNativeSeparators(m_folder->text());
    // The name is chosen with the knowledge of whether a password was given, so this and the call
    // below must read the same password text, before the fields are cleared.
    const QString path = core::Backup::newArchivePath(folder, !m_password->text().isEmpty());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const core::Backup::Result result = core::Backup::create(m_ctx.dm.home(), path, m_password->text());
    // Override cursors are stacked, so each set needs its own restore; doing it before the result
    // is examined covers the failure path and gives the message box a normal cursor.
    QApplication::restoreOverrideCursor();
    // The password leaves the fields after success and failure alike, so a second attempt needs it
    // typed again.
    m_password->clear();
    m_repeat->clear();
    if (!result.ok) {
        m_ctx.prompter.inform(result.error);
        return;
    }
    fill();
    m_ctx.prompter.inform(QStringLiteral("Die Datensicherung wurde im Sicherungsordner erstellt."));
}

// Asks for everything before touching the installation: declining the warning or cancelling the
// password prompt returns with nothing changed.
void BackupManagerDialog::restore()
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    // Path and date are copied out of the table here, before the dialogs below open.
    const QString path = selected.constFirst()->data(Qt::UserRole).toString();
    const QString created = m_list->item(selected.constFirst()->row(), 0)->text();
    if (!m_ctx.prompter.warn(QStringLiteral("Soll die Datensicherung vom %1 wiederhergestellt werden?\n"
                                            "Der jetzige Stand wird vorher im Sicherungsordner gesichert.\n"
                                            "Orvanto (P) wird danach beendet.")
                                 .arg(created)))
        return;
    QString password;
    if (m_list->item(selected.constFirst()->row(), 2)->text() == QLatin1String("ja")) {
        // The flag tells a cancelled prompt from an empty password confirmed with OK, since both
        // return an empty string. The latter is passed on, and core::Backup decides about it.
        bool ok = false;
        password = QInputDialog::getText(this, QStringLiteral("Kennwort"),
                                         QStringLiteral("Kennwort der Datensicherung:"), QLineEdit::Password,
                                         {}, &ok);
        if (!ok)
            return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The folder goes along as the place for the copy of the present state that the question above
    // promised; it is the folder now in the field.
    const core::Backup::Result result =
        core::Backup::restore(m_ctx.dm.home(), path, password, QDir::fromNativeSeparators(m_folder->text()));
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        m_ctx.prompter.inform(result.error);
        return;
    }
    m_ctx.prompter.inform(
        QStringLiteral("Die Datensicherung wurde wiederhergestellt.\n"
                       "Orvanto (P) wird jetzt beendet. Bitte starten Sie das Programm neu."));
    // The message comes first so the user can read why the program closes. Only a successful
    // restore gets here.
    m_ctx.launcher.endProgram();
    accept();
}

} // namespace orv::ui

/*
 * Shows lists of volumes, folders and files that together stand for one current folder, m_folder.
 * A chosen drive, an opened folder and a call from the owning dialog all go through setFolder(),
 * which settles the path, moves the drive list, refills the other two through fill() and then
 * emits folderChanged. A clicked file changes nothing here; its bare name is passed on by signal.
 */
#include "ui/common/FolderBrowser.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>

namespace orv::ui {

namespace {

// fill() adds this entry and open() recognises it by its text, so both must use the same constant.
const QString kUp = QStringLiteral("..");

} // namespace

FolderBrowser::FolderBrowser(QStringList nameFilters, QWidget* parent)
    : QWidget(parent), m_nameFilters(std::move(nameFilters))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("DriveComboBox1"));
    QStringList roots;
    // Volumes that are not ready are left out, and a root reported twice is listed once.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    roots.sort();
    m_drives->addItems(roots);
    auto* driveLabel = new QLabel(QStringLiteral("Laufwerk:"), this);
    driveLabel->setBuddy(m_drives);

    m_path = new QLabel(this);
    m_path->setObjectName(QStringLiteral("DirectoryLabel"));
    m_path->setWordWrap(true);
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_folders = new QListWidget(this);
    m_folders->setObjectName(QStringLiteral("DirectoryListBox1"));
    auto* folderLabel = new QLabel(QStringLiteral("Verzeichnis:"), this);
    folderLabel->setBuddy(m_folders);

    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("FileListBox1"));
    auto* fileLabel = new QLabel(QStringLiteral("Dateiliste:"), this);
    fileLabel->setBuddy(m_files);

    grid->addWidget(driveLabel, 0, 0);
    grid->addWidget(m_drives, 1, 0);
    grid->addWidget(folderLabel, 2, 0);
    grid->addWidget(m_path, 3, 0);
    grid->addWidget(m_folders, 4, 0);
    grid->addWidget(fileLabel, 0, 1);
    grid->addWidget(m_files, 1, 1, 4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);

    // activated fires for the user's choice only, so the setCurrentIndex() in setFolder() does not
    // lead back here.
    connect(m_drives, &QComboBox::activated, this,
            [this](int index) { setFolder(m_drives->itemText(index)); });
    connect(m_folders, &QListWidget::itemActivated, this, &FolderBrowser::open);
    // The filter sees keys before the list does, so Enter does not open the folder a second time
    // through itemActivated.
    m_folders->installEventFilter(this);
    connect(m_files, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Q_EMIT fileClicked(item->text()); });
}

bool FolderBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a folder opens it; the list passes the key on as well, which would press the
    // chooser's "Weiter" before a file is chosen.
    if (watched == m_folders && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QListWidgetItem* item = m_folders->currentItem())
                open(item);
            // Used up even when no folder is current, so Enter in this list cannot reach the
            // default button.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FolderBrowser::open(QListWidgetItem* item)
{
    // Copied before setFolder() runs, because fill() clears the list and deletes the item.
    const QString name = item->text();
    // From "/data/export", ".." leads to "/data" and "alt" to "/data/export/alt".
    setFolder(name == kUp ? QFileInfo(m_folder).absolutePath() : QDir(m_folder).filePath(name));
}

void FolderBrowser::setFolder(const QString& path)
{
    const QFileInfo info(path);
    // An empty path or the path of a file is no folder either and ends at home. cleanPath()
    // removes a trailing slash, with which absolutePath() in open() would give the same folder
    // again instead of its parent.
    m_folder = QDir::cleanPath(info.isDir() ? info.absoluteFilePath() : QDir::homePath());
    // The drive list stands on the volume that holds the folder.
    const int drive = m_drives->findText(QStorageInfo(m_folder).rootPath());
    // A volume missing from the list leaves the drive selection as it was.
    if (drive >= 0)
        m_drives->setCurrentIndex(drive);
    // The lists are refilled before the signal goes out, so a receiver finds folder and lists in
    // step.
    fill();
    Q_EMIT folderChanged(m_folder);
}

void FolderBrowser::fill()
{
    m_path->setText(QDir::toNativeSeparators(m_folder));
    const QDir dir(m_folder);
    m_folders->clear();
    if (!dir.isRoot())
        m_folders->addItem(kUp);
    m_folders->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    m_files->clear();
    m_files->addItems(dir.entryList(m_nameFilters, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

} // namespace orv::ui

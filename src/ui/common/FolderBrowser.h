#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace orv::ui {

// The drive, folder and file lists of the file choosers ("Laufwerk:", "Verzeichnis:",
// "Dateiliste:"). A double click or Enter on a folder opens it, ".." goes one up; a click on a
// file tells its name.
class FolderBrowser : public QWidget
{
    Q_OBJECT
public:
    // nameFilters as for QDir, e.g. {"*.xls"}; empty lists every file.
    explicit FolderBrowser(QStringList nameFilters, QWidget* parent = nullptr);

    // Opens the folder; one that does not exist opens the home folder instead.
    void setFolder(const QString& path);
    const QString& folder() const { return m_folder; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void fileClicked(const QString& name);
    void folderChanged(const QString& path);

private:
    void open(QListWidgetItem* item);
    void fill();

    QStringList m_nameFilters;
    QString m_folder;
    QComboBox* m_drives;
    QLabel* m_path;
    QListWidget* m_folders;
    QListWidget* m_files;
};

} // namespace orv::ui

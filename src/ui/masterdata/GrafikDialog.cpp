/*
 * Lets the user pick a picture file, converts it to bitmap bytes and previews it. browse() only
 * finds a path; loadFile() does the reading and is the one place where the bytes, the path shown,
 * the preview and the button change. Accepting or rejecting does not touch the bytes, so the code
 * that opened the dialog has to look at the result of exec() before it reads bitmap().
 */
#include "ui/masterdata/GrafikDialog.h"

#include "core/masterdata/BitmapPicture.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

GrafikDialog::GrafikDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_Stamm_Grafik"));
    setWindowTitle(QStringLiteral("ORVANTO (P) - Grafik laden"));
    auto* layout = new QGridLayout(this);

    layout->addWidget(new QLabel(QStringLiteral("Grafikdatei (*.bmp):"), this), 0, 0, 1, 2);
    auto* fileRow = new QHBoxLayout;
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("Datei"));
    m_file->setReadOnly(true);
    m_file->setMinimumWidth(360);
    auto* choose = new QToolButton(this);
    choose->setObjectName(QStringLiteral("Durchsuchen"));
    choose->setText(QStringLiteral("..."));
    choose->setToolTip(QStringLiteral("Grafikdatei auswählen"));
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(choose);
    layout->addLayout(fileRow, 1, 0, 1, 2);

    layout->addWidget(new QLabel(QStringLiteral("Vorschau:"), this), 2, 0);
    layout->addWidget(new QLabel(QStringLiteral("Anmerkung:"), this), 2, 1);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("Vorschau"));
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setFixedSize(240, 120);
    // The pixmap fills the 240 x 120 frame without regard to its proportions: a square picture of
    // 100 x 100 appears twice as wide as it is high. The note beside the preview tells the user
    // so.
    m_preview->setScaledContents(true);
    m_preview->setStyleSheet(QStringLiteral("background: white;"));
    layout->addWidget(m_preview, 3, 0, Qt::AlignTop);
    auto* note =
        new QLabel(QStringLiteral("Die Vorschau zeigt die Grafik auf die Größe des Rahmens gestreckt "
                                  "und kann deshalb verzerrt aussehen. Im Ausdruck wird die Grafik "
                                  "in ihren richtigen Proportionen wiedergegeben."),
                   this);
    note->setObjectName(QStringLiteral("Anmerkung"));
    note->setWordWrap(true);
    note->setMinimumWidth(200);
    layout->addWidget(note, 3, 1, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Nothing to hand over until a picture was loaded.
    m_takeButton = new QPushButton(QStringLiteral("Übernehmen"), this);
    m_takeButton->setObjectName(QStringLiteral("Uebernehmen"));
    m_takeButton->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    buttons->addWidget(m_takeButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(choose, &QToolButton::clicked, this, &GrafikDialog::browse);
    connect(m_takeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// An empty array from BitmapPicture::fromFile() is the sign of failure. It is tested before a
// member changes, so after a failed second attempt the earlier picture, its path and the enabled
// button are all still there.
bool GrafikDialog::loadFile(const QString& path)
{
    const QByteArray bitmap = core::BitmapPicture::fromFile(path);
    if (bitmap.isEmpty()) {
        m_ctx.prompter.inform(QStringLiteral("Datei Logo.bmp nicht gefunden !"));
        return false;
    }
    m_bitmap = bitmap;
    // The path is more than display: browse() takes its next start folder from this text.
    m_file->setText(QDir::toNativeSeparators(path));
    QPixmap picture;
    picture.loadFromData(m_bitmap);
    m_preview->setPixmap(picture);
    m_takeButton->setEnabled(true);
    return true;
}

void GrafikDialog::browse()
{
    // The first search starts in the program folder, later ones in the folder of the file loaded
    // last. After logo.bmp was loaded from a folder Bilder, the file dialog opens in Bilder again.
    const QString start =
        m_file->text().isEmpty() ? m_ctx.session.pfad_programm() : QFileInfo(m_file->text()).absolutePath();
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Grafikdatei auswählen"), start,
        QStringLiteral("Grafikdatei (*.bmp);;PNG-Grafik (*.png);;JPEG-Grafik (*.jpg *.jpeg);;"
                       "Alle Grafikdateien (*.bmp *.png *.jpg *.jpeg)"));
    // A cancelled file dialog returns an empty path, which leaves the present picture alone.
    if (!path.isEmpty())
        loadFile(path);
}

} // namespace orv::ui

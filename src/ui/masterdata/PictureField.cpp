/*
 * Shows a picture in a frame and keeps its bytes for the record. Loading, clearing and setting
 * from outside all go through setBitmap(), so that the bytes and the view change together.
 */
#include "ui/masterdata/PictureField.h"

#include "core/data/DataModule.h"
#include "core/masterdata/BitmapPicture.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "ui/masterdata/GrafikDialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

PictureField::PictureField(AppContext& ctx, const QString& title, const QString& objectName, QWidget* parent)
    : QGroupBox(title, parent), m_ctx(ctx)
{
    setObjectName(objectName);
    auto* layout = new QHBoxLayout(this);
    m_view = new QLabel(this);
    m_view->setObjectName(objectName + QStringLiteral("_Bild"));
    m_view->setFrameShape(QFrame::StyledPanel);
    m_view->setFixedSize(180, 90);
    m_view->setScaledContents(true);
    m_view->setStyleSheet(QStringLiteral("background: white;"));
    layout->addWidget(m_view);
    auto* buttons = new QVBoxLayout;
    auto* load = new QPushButton(QStringLiteral("Laden"), this);
    load->setObjectName(QStringLiteral("Laden"));
    auto* clear = new QPushButton(QStringLiteral("Leeren"), this);
    clear->setObjectName(QStringLiteral("Leeren"));
    buttons->addWidget(load);
    buttons->addWidget(clear);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    connect(load, &QPushButton::clicked, this, &PictureField::load);
    connect(clear, &QPushButton::clicked, this, &PictureField::clear);
}

// Bytes that cannot be decoded, or none at all, give a null pixmap and an empty frame. m_bitmap
// keeps what was passed in either case, so bitmap() returns it unchanged.
void PictureField::setBitmap(const QByteArray& bitmap)
{
    m_bitmap = bitmap;
    QPixmap picture;
    picture.loadFromData(bitmap);
    m_view->setPixmap(picture);
}

void PictureField::load()
{
    GrafikDialog chooser(m_ctx, this);
    // bitmap() refers to a member of the chooser, so it is copied while the chooser still exists.
    // After a cancel the field keeps its picture.
    if (chooser.exec() == QDialog::Accepted)
        setBitmap(chooser.bitmap());
}

// Clearing stores the bytes of a real blank picture, not an empty array. If none can be had, the
// user is told and the old picture stays.
void PictureField::clear()
{
    const QByteArray blank = core::BitmapPicture::blank(m_ctx.dm.home(), m_ctx.session.pfad_std_reports());
    if (blank.isEmpty()) {
        m_ctx.prompter.inform(QStringLiteral("Datei leer.bmp nicht gefunden !"));
        return;
    }
    setBitmap(blank);
}

} // namespace orv::ui

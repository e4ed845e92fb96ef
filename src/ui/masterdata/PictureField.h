#pragma once

#include "ui/common/AppContext.h"

#include <QGroupBox>

class QLabel;

namespace orv::ui {

// A picture of a record (party logo, signature) with "Laden", which opens the picture chooser,
// and "Leeren", which puts the blank picture in its place. The bytes are saved with the record.
class PictureField : public QGroupBox
{
    Q_OBJECT
public:
    PictureField(AppContext& ctx, const QString& title, const QString& objectName, QWidget* parent = nullptr);

    const QByteArray& bitmap() const { return m_bitmap; }
    void setBitmap(const QByteArray& bitmap);
    void clear();

private:
    void load();

    AppContext& m_ctx;
    QLabel* m_view;
    QByteArray m_bitmap;
};

} // namespace orv::ui

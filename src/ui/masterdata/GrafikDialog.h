#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv::ui {

// F_Stamm_Grafik: picks a picture file with the desktop's file dialog and shows it stretched to
// the preview frame; "Übernehmen" hands the picture over as a bitmap.
class GrafikDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GrafikDialog(AppContext& ctx, QWidget* parent = nullptr);

    // Loads a file into the preview; tells the user and returns false when it is no picture.
    bool loadFile(const QString& path);
    // The previewed picture as BMP bytes (empty before a file was loaded).
    const QByteArray& bitmap() const { return m_bitmap; }

private:
    void browse();

    AppContext& m_ctx;
    QLineEdit* m_file;
    QLabel* m_preview;
    QByteArray m_bitmap;
    QPushButton* m_takeButton;
};

} // namespace orv::ui

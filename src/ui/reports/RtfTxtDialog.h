#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>

class QButtonGroup;
class QFontComboBox;
class QSpinBox;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace orv::ui {

// F_RTF_TXT: the editor of the letters' text blocks. A fixed tree of the ten blocks, each an RTF
// file in the text-block folder, a formatting bar and the editor. What is saved here is what the
// next letter prints.
class RtfTxtDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RtfTxtDialog(AppContext& ctx, QWidget* parent = nullptr);

    // The file a text number selects ("serie_bew_01.rtf" for 1, "gruss.rtf" for 8, ...).
    static QString fileName(int textNumber);

    const QString& rtf_datei() const { return m_rtf_datei; }
    int rtf_knoten() const { return m_rtf_knoten; }
    const QString& rtf_geaendert() const { return m_rtf_geaendert; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTree();
    void nodeSelected(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void save();
    // Writes the editor to the current file and locks it; false (and said so) when it fails.
    bool writeAndLock();
    void lockEditor();
    void load(const QString& path);
    void setBackground(const QColor& colour);
    void showFormatAtCaret();
    void applyPosition();
    void textChanged();

    AppContext& m_ctx;
    QString m_rtf_datei;
    int m_rtf_knoten = 0;
    QString m_rtf_geaendert = QStringLiteral("N");
    bool m_loading = false;

    QToolButton* m_speichern;
    QTreeWidget* m_tree;
    QTextEdit* m_editor;
    QWidget* m_formatBar;
    QFontComboBox* m_fontName;
    QSpinBox* m_fontSize;
    QToolButton* m_bold;
    QToolButton* m_italic;
    QToolButton* m_underline;
    QToolButton* m_superscript;
    QToolButton* m_subscript;
};

} // namespace orv::ui

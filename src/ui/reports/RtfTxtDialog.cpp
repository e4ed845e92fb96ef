/*
 * Lets the user edit a fixed set of RTF text files, carrying each one from disk into the editor
 * and back. Choosing a text in the tree turns its number into a path, and load fills the editor
 * from that file. Edits raise a J/N flag that nodeSelected and done look at before a text is left.
 * Both of them and the save button write through writeAndLock, which locks the editor once the
 * file is written. m_loading keeps refills made by the code from counting as edits.
 */
#include "ui/reports/RtfTxtDialog.h"

#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "ui/common/ToolBarButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace orv::ui {

namespace {

const QString kSaveQuestion = QStringLiteral("Möchten Sie die vorgenommenen Änderungen speichern?");
const QColor kSilver(192, 192, 192);

// A leaf of the tree; the number is the key from 1 to 10 that buildTree stores in the item and
// fileName turns into a file.
struct TextNode
{
    const char* caption;
    int number;
};
// The list only refers to its elements. They live as long as kTree because that is a
// namespace-scope aggregate; a GroupNode filled from a temporary list inside a function could be
// left dangling.
struct GroupNode
{
    const char* caption;
    std::initializer_list<TextNode> texts;
};

// The numbers, not the order in the tree, select the files.
const GroupNode kTree[] = {
    {"Serienbriefe - Bewerber",
     {{"Serienbrief - Bewerber 1", 1}, {"Serienbrief - Bewerber 2", 2}, {"Serienbrief - Bewerber 3", 3}}},
    {"Serienbriefe - Vertrauenspersonen",
     {{"Serienbrief - Vertrauensperson 1", 4},
      {"Serienbrief - Vertrauensperson 2", 5},
      {"Serienbrief - Vertrauensperson 3", 6}}},
    {"E-Mail Texte", {{"Versand - Bewerberdaten", 10}}},
    {"Grundeinstellungen", {{"Sachbearbeiter", 7}, {"Grußformel", 8}, {"Unterschriftszeile", 9}}},
};

QToolButton* formatButton(QWidget* bar, QHBoxLayout* row, const char* name, const char* text, bool checkable)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    b->setText(QLatin1String(text));
    b->setToolTip(QLatin1String(text));
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    row->addWidget(b);
    return b;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The signals of the tree, the editor and the font boxes are connected only after these widgets
// are filled, so the initial values do not reach handlers that would format text or switch files.
RtfTxtDialog::RtfTxtDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_RTF_TXT"));
    setWindowTitle(QStringLiteral("ORVANTO - TEXTBEARBEITUNG"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QToolBar(this);
    m_speichern = addToolBarButton(bar, QStringLiteral("speichern"), QStringLiteral("Speichern"));
    bar->addSeparator();
    QToolButton* beenden = addToolBarButton(bar, QStringLiteral("beenden"), QStringLiteral("Beenden"));
    outer->addWidget(bar);
    m_speichern->setEnabled(false);

    m_formatBar = new QWidget(this);
    m_formatBar->setObjectName(QStringLiteral("FormatBar"));
    auto* row = new QHBoxLayout(m_formatBar);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(2);
    m_fontName = new QFontComboBox(m_formatBar);
    m_fontName->setObjectName(QStringLiteral("FontName"));
    m_fontName->setCurrentFont(QFont(QStringLiteral("ARIAL")));
    row->addWidget(m_fontName);
    m_fontSize = new QSpinBox(m_formatBar);
    m_fontSize->setObjectName(QStringLiteral("FontSize"));
    m_fontSize->setRange(1, 1638);
    m_fontSize->setValue(8);
    row->addWidget(m_fontSize);
    row->addSpacing(8);
    m_bold = formatButton(m_formatBar, row, "BoldBtn", "Bold", true);
    m_italic = formatButton(m_formatBar, row, "ItalicBtn", "Italic", true);
    m_underline = formatButton(m_formatBar, row, "UnderlineBtn", "Underline", true);
    row->addSpacing(8);
    auto* alignment = new QButtonGroup(this);
    const std::pair<const char*, Qt::Alignment> aligns[] = {{"LeftBtn", Qt::AlignLeft},
                                                            {"CenterBtn", Qt::AlignHCenter},
                                                            {"RightBtn", Qt::AlignRight},
                                                            {"JustifyBtn", Qt::AlignJustify}};
    const char* alignTexts[] = {"Align Left", "Center", "Align Right", "Justify"};
    for (int i = 0; i < 4; ++i) {
        QToolButton* b = formatButton(m_formatBar, row, aligns[i].first, alignTexts[i], true);
        alignment->addButton(b);
        // Copied in each pass, because the lambda runs long after the loop and its array are gone.
        const Qt::Alignment a = aligns[i].second;
        connect(b, &QToolButton::clicked, this, [this, a] { m_editor->setAlignment(a); });
    }
    alignment->buttons().first()->setChecked(true);
    row->addSpacing(8);
    m_superscript = formatButton(m_formatBar, row, "SuperscriptBtn", "Superscript", true);
    m_subscript = formatButton(m_formatBar, row, "SubscriptBtn", "Subscript", true);
    row->addStretch(1);
    outer->addWidget(m_formatBar);

    auto* split = new QSplitter(this);
    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_editor = new QTextEdit(split);
    m_editor->setObjectName(QStringLiteral("Editor"));
    m_editor->setAcceptRichText(true);
    m_editor->setTabChangesFocus(false);
    m_editor->document()->setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    // The selection stays visible while the formatting bar has the focus.
    QPalette keepSelection = m_editor->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        keepSelection.setColor(QPalette::Inactive, role, keepSelection.color(QPalette::Active, role));
    m_editor->setPalette(keepSelection);
    m_editor->setMinimumSize(480, 360);
    split->addWidget(m_tree);
    split->addWidget(m_editor);
    split->setStretchFactor(1, 1);
    outer->addWidget(split, 1);
    buildTree();

    connect(m_speichern, &QToolButton::clicked, this, &RtfTxtDialog::save);
    connect(beenden, &QToolButton::clicked, this, &QDialog::close);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &RtfTxtDialog::nodeSelected);
    m_tree->installEventFilter(this);
    connect(m_editor, &QTextEdit::textChanged, this, &RtfTxtDialog::textChanged);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &RtfTxtDialog::showFormatAtCaret);
    connect(m_editor, &QTextEdit::selectionChanged, this, &RtfTxtDialog::showFormatAtCaret);

    // Each format handler merges a QTextCharFormat holding just the one property it changes, so
    // the others survive: making a selection bold leaves its italic words italic. Without a
    // selection the merge applies to what is typed next.
    connect(m_bold, &QToolButton::clicked, this, [this](bool down) {
        QTextCharFormat f;
        f.setFontWeight(down ? QFont::Bold : QFont::Normal);
        m_editor->mergeCurrentCharFormat(f);
    });
    connect(m_italic, &QToolButton::clicked, this, [this](bool down) {
        QTextCharFormat f;
        f.setFontItalic(down);
        m_editor->mergeCurrentCharFormat(f);
    });
    connect(m_underline, &QToolButton::clicked, this, [this](bool down) {
        QTextCharFormat f;
        f.setUnderlineStyle(down ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
        m_editor->mergeCurrentCharFormat(f);
    });
    // Both position buttons may be up, never both down.
    connect(m_superscript, &QToolButton::clicked, this, [this](bool down) {
        if (down)
            m_subscript->setChecked(false);
        applyPosition();
    });
    connect(m_subscript, &QToolButton::clicked, this, [this](bool down) {
        if (down)
            m_superscript->setChecked(false);
        applyPosition();
    });
    connect(m_fontName, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        QTextCharFormat f;
        f.setFontFamilies({font.family()});
        m_editor->mergeCurrentCharFormat(f);
    });
    connect(m_fontSize, &QSpinBox::valueChanged, this, [this](int points) {
        QTextCharFormat f;
        f.setFontPointSize(points);
        m_editor->mergeCurrentCharFormat(f);
    });

    // Opening: the first letter body, with no node selected, ready to edit even when its file
    // does not exist yet (saving then creates it).
    m_rtf_geaendert = QStringLiteral("N");
    // m_rtf_knoten stays 0 here, since no tree node stands behind this first text.
    m_rtf_datei = QDir(m_ctx.session.pfad_rtf()).filePath(fileName(1));
    if (QFileInfo::exists(m_rtf_datei))
        load(m_rtf_datei);
}

// Text numbers start at 1 and the array at 0: 7 reads files[6], "sachb_01.rtf", and 10 reads
// files[9], "email_vers_bew.rtf". A number outside 1 to 10 returns a null QString. The order of
// the array is tied to the numbers in kTree, so the two must change together.
QString RtfTxtDialog::fileName(int textNumber)
{
    static const char* const files[] = {
        "serie_bew_01.rtf", "serie_bew_02.rtf", "serie_bew_03.rtf", "serie_vtp_01.rtf", "serie_vtp_02.rtf",
        "serie_vtp_03.rtf", "sachb_01.rtf",     "gruss.rtf",        "unterschrift.rtf", "email_vers_bew.rtf"};
    if (textNumber < 1 || textNumber > 10)
        return {};
    return QLatin1String(files[textNumber - 1]);
}

void RtfTxtDialog::buildTree()
{
    const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon textIcon = style()->standardIcon(QStyle::SP_FileIcon);
    QFont bold = m_tree->font();
    bold.setBold(true);
    for (const GroupNode& g : kTree) {
        auto* group = new QTreeWidgetItem(m_tree, {QString::fromUtf8(g.caption)});
        group->setIcon(0, groupIcon);
        group->setFont(0, bold);
        for (const TextNode& t : g.texts) {
            auto* text = new QTreeWidgetItem(group, {QString::fromUtf8(t.caption)});
            text->setIcon(0, textIcon);
            text->setData(0, Qt::UserRole, t.number);
        }
    }
    m_tree->setCurrentItem(nullptr);
    m_tree->clearSelection();

    // Wide enough for every caption, the closed branches' ones too (the view measures only
    // the rows it shows), so that no caption is cut at any scale.
    const int icon = m_tree->iconSize().isValid() ? m_tree->iconSize().width()
                                                  : style()->pixelMetric(QStyle::PM_SmallIconSize);
    // Each caption is measured in its item's own font, as the groups are bold, and a text sits one
    // indentation deeper than its group. With an indentation of 20, a group caption of 150 and a
    // text of 140 give max(150, 20 + 140) = 160.
    int widest = 0;
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = m_tree->topLevelItem(g);
        widest = std::max(widest, QFontMetrics(group->font(0)).horizontalAdvance(group->text(0)));
        for (int t = 0; t < group->childCount(); ++t)
            widest = std::max(
                widest,
                m_tree->indentation() +
                    QFontMetrics(group->child(t)->font(0)).horizontalAdvance(group->child(t)->text(0)));
    }
    // Room around the caption: first indentation, icon, padding, both frame edges and a vertical
    // scroll bar. An indentation of 20, an icon of 16, characters 7 wide, a frame of 1 and a bar
    // of 16 make 20 + 16 + 28 + 2 + 16 = 82; a widest caption of 160 then gives a minimum of 242.
    const int chrome = m_tree->indentation() + icon + 4 * m_tree->fontMetrics().averageCharWidth() +
                       2 * m_tree->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_tree->setMinimumWidth(widest + chrome);
}

bool RtfTxtDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree && event->type() == QEvent::FocusIn)
        m_rtf_geaendert = QStringLiteral("N");
    return QDialog::eventFilter(watched, event);
}

// Runs when the current item changes, by mouse, keyboard or code. A group only schedules the
// selection of its first child, which brings control back here; a text opens its branch and loads
// its file, or leaves an empty silver editor when the file does not exist.
void RtfTxtDialog::nodeSelected(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (!current)
        return;
    // Comes before m_rtf_datei is reassigned below, because writeAndLock writes to that path and
    // it still names the text being left.
    if (m_rtf_geaendert == QLatin1String("J") && m_ctx.prompter.warn(kSaveQuestion))
        if (writeAndLock())
            m_speichern->setEnabled(false);
    if (current->childCount() > 0) {
        // The tree is still handling the click that chose the group. Reshaping it now would move
        // the rows under the pointer (the branch open above closes), and the rest of the click
        // would land on another row or on none; the tree is reshaped and the group's first text
        // chosen once the click is done.
        QTimer::singleShot(0, this, [this, current] {
            // Another row may have become current before the timer ran; that selection then wins.
            if (m_tree->currentItem() != current)
                return;
            m_tree->collapseAll();
            current->setExpanded(true);
            m_tree->setCurrentItem(current->child(0));
        });
        return;
    }
    // One branch open at a time: the one of the new selection.
    QTreeWidgetItem* branch = current->parent();
    // The previous item can be null, a group or a text, so it is reduced to its group first.
    // Moving from text 9 to text 1 closes "Grundeinstellungen"; moving from 1 to 2 finds the same
    // branch and closes nothing.
    QTreeWidgetItem* previousBranch =
        previous ? (previous->parent() ? previous->parent() : previous) : nullptr;
    if (previousBranch && previousBranch != branch)
        previousBranch->setExpanded(false);
    branch->setExpanded(true);

    m_rtf_knoten = current->data(0, Qt::UserRole).toInt();
    m_rtf_datei = QDir(m_ctx.session.pfad_rtf()).filePath(fileName(m_rtf_knoten));
    if (QFileInfo::exists(m_rtf_datei)) {
        // lockEditor switches the bar off together with the editor, but load switches only the
        // editor back on.
        m_formatBar->setEnabled(true);
        load(m_rtf_datei);
    } else {
        // Clearing emits textChanged; without the flag a missing file would count as an edit.
        m_loading = true;
        m_editor->clear();
        m_loading = false;
        setBackground(kSilver);
        m_editor->setEnabled(false);
    }
}

// Replaces the editor's content with that of the file. The reader fills the editor's own document,
// and its changes would reach textChanged, so m_loading covers both the clearing and the reading.
void RtfTxtDialog::load(const QString& path)
{
    formats::RtfReader reader;
    m_loading = true;
    m_editor->clear();
    const bool read = reader.readFile(path, m_editor->document());
    m_loading = false;
    if (!read) {
        m_ctx.prompter.inform(QStringLiteral("Der Textbaustein \"%1\" kann nicht gelesen werden: %2")
                                  .arg(native(path), reader.errorString()));
        setBackground(kSilver);
        m_editor->setEnabled(false);
        return;
    }
    setBackground(Qt::white);
    m_editor->setEnabled(true);
    m_editor->setFocus();
    // Called directly because refilling the document need not move the caret, and the bar could
    // then still show the previous text's format.
    showFormatAtCaret();
}

void RtfTxtDialog::save()
{
    // After a failed write the flag and the button keep their state, so saving can be tried again.
    if (writeAndLock()) {
        m_rtf_geaendert = QStringLiteral("N");
        m_speichern->setEnabled(false);
    }
}

bool RtfTxtDialog::writeAndLock()
{
    formats::RtfWriter writer;
    if (!writer.writeFile(*m_editor->document(), m_rtf_datei)) {
        m_ctx.prompter.inform(QStringLiteral("Der Textbaustein \"%1\" kann nicht gespeichert werden: %2")
                                  .arg(native(m_rtf_datei), writer.errorString()));
        return false;
    }
    lockEditor();
    return true;
}

void RtfTxtDialog::lockEditor()
{
    m_formatBar->setEnabled(false);
    setBackground(kSilver);
    m_editor->setEnabled(false);
}

// Starts from the current palette, so the selection colours set in the constructor survive. Base
// is changed in all three groups because a disabled editor is painted from the Disabled group,
// which would otherwise keep its old colour.
void RtfTxtDialog::setBackground(const QColor& colour)
{
    QPalette p = m_editor->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, colour);
    m_editor->setPalette(p);
}

// Formatting counts as an edit too, as QTextEdit emits textChanged when a format is applied to
// existing text.
void RtfTxtDialog::textChanged()
{
    if (m_loading)
        return;
    m_rtf_geaendert = QStringLiteral("J");
    m_speichern->setEnabled(true);
}

// Brings the bar in line with the text at the caret. The blockers are needed because
// currentFontChanged and valueChanged also fire when code sets a value, and their handlers would
// merge that format back into the selection. The buttons need none: they are connected to clicked,
// which setChecked does not emit.
void RtfTxtDialog::showFormatAtCaret()
{
    const QTextCharFormat f = m_editor->currentCharFormat();
    const QSignalBlocker b1(m_fontName);
    const QSignalBlocker b2(m_fontSize);
    m_bold->setChecked(f.fontWeight() >= QFont::Bold);
    m_italic->setChecked(f.fontItalic());
    m_underline->setChecked(f.fontUnderline());
    const QFont font = f.font();
    // A font sized in pixels reports -1 points and shows as 8. The box holds whole points, so 10.5
    // shows as 11.
    m_fontSize->setValue(qRound(font.pointSizeF() > 0 ? font.pointSizeF() : 8));
    const QStringList families = f.fontFamilies().toStringList();
    m_fontName->setCurrentFont(QFont(families.isEmpty() ? font.family() : families.first()));
}

// Reads the final state of both buttons, so the click handlers must release the opposite one
// before calling it. AlignNormal is set explicitly when both are up, because merging an empty
// format would leave the old position in place.
void RtfTxtDialog::applyPosition()
{
    QTextCharFormat f;
    if (m_superscript->isChecked())
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (m_subscript->isChecked())
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else
        f.setVerticalAlignment(QTextCharFormat::AlignNormal);
    m_editor->mergeCurrentCharFormat(f);
}

// The button, the window frame and Escape all end here, since QDialog's close and reject lead to
// done. Returning without the base call keeps the dialog open.
void RtfTxtDialog::done(int result)
{
    if (m_rtf_geaendert == QLatin1String("J") && m_ctx.prompter.warn(kSaveQuestion)) {
        // A text that could not be written stays on the screen rather than being lost.
        if (!writeAndLock())
            return;
        m_rtf_geaendert = QStringLiteral("N");
    }
    QDialog::done(result);
}

} // namespace orv::ui

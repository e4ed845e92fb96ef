/*
 * Builds the about box from labels stacked in one column, with an Ok button that closes it. All
 * texts are fixed in the constructor, and the order of the add calls is the order on screen.
 */
#include "ui/main/InfoDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace orv::ui {

InfoDialog::InfoDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Info"));
    setWindowTitle(QStringLiteral("INFO ZU ORVANTO (P)"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    // Makes one line of the box. The size is a factor on the label's own font, so a 10 point font
    // becomes 16 points at 1.6 and the box follows the user's font setting.
    auto add = [&](const QString& name, const QString& text, double scale, bool bold) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * scale);
        f.setBold(bold);
        l->setFont(f);
        // Plain text switches off the label's automatic detection of rich text, so the string
        // appears as written.
        l->setTextFormat(Qt::PlainText);
        layout->addWidget(l);
        return l;
    };
    add(QStringLiteral("ProductName"), QStringLiteral("Orvanto (P)"), 1.6, true);
    add(QStringLiteral("Comments"), QStringLiteral("Wahlvorbereitung & Organisation"), 1.1, false);
    layout->addSpacing(8);
    // The version text keeps its CR LF pairs; a label breaks lines on the LF.
    add(QStringLiteral("Version"), QStringLiteral("Version: 2.0.16\r\n\r\nStand  : 9. März 2016"), 1.0,
        false);
    layout->addSpacing(8);
    add(QStringLiteral("Copyright"),
        QStringLiteral(
            "Hergestellt von den Entwicklern von Orvanto (P).\n"
            "Gemeindeverzeichnis: © Statistisches Bundesamt (Destatis), Gemeindeverzeichnis GV100AD"),
        0.9, false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Without this connection the Ok button would have no effect, because the button box only
    // emits a signal.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace orv::ui

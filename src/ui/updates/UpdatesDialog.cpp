/*
 * Builds the update dialog in code and serves as the view that an update check writes to. A click
 * on the search button runs search(), which creates a core::UpdateCheck for that one run and
 * passes the dialog itself as the view. While it runs, the check can report through the private
 * overrides, which copy text, colour and visibility into widgets made in the constructor. The
 * widgets have Qt parents, so the member pointers own nothing and stay valid as long as the
 * dialog's children do.
 */
#include "ui/updates/UpdatesDialog.h"

#include "core/data/DatabaseError.h"
#include "core/updates/UpdateCheck.h"
#include "ui/common/ToolBarButton.h"
#include "ui/updates/ProxySetupDialog.h"
#include "ui/updates/QtProxyPasswordPrompt.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

// Plain gives an empty style sheet, and setting that on a label removes the red or green left by
// an earlier message.
QString colourStyle(core::UpdateCheckView::Colour colour)
{
    switch (colour) {
    case core::UpdateCheckView::Colour::Red:
        return QStringLiteral("color: #c00000; font-weight: bold;");
    case core::UpdateCheckView::Colour::Green:
        return QStringLiteral("color: #007a00; font-weight: bold;");
    case core::UpdateCheckView::Colour::Plain:
        break;
    }
    return {};
}

// The parent owns the label. Long text wraps instead of widening the dialog, and the minimum of
// 320 pixels keeps the wrapped column from becoming too narrow.
QLabel* valueLabel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setMinimumWidth(320);
    return l;
}

} // namespace

UpdatesDialog::UpdatesDialog(AppContext& ctx, QString programFolder, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_programFolder(std::move(programFolder)),
      m_timeoutMs(core::HttpClient::kDefaultTimeoutMs)
{
    setObjectName(QStringLiteral("F_UPDATES"));
    setWindowTitle(QStringLiteral("Orvanto (P) - Updates"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new QToolBar(this);
    QToolButton* proxy =
        addToolBarButton(bar, QStringLiteral("ToolButton1"), QStringLiteral("Proxy-Einstellungen"));
    bar->addSeparator();
    QToolButton* beenden = addToolBarButton(bar, QStringLiteral("Beenden"), QStringLiteral("Beenden"));
    outer->addWidget(bar);

    // This layout has no parent yet; outer->addLayout(body) adopts it at the end. Its widgets are
    // therefore given the dialog as parent directly.
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    m_statusDownload = valueLabel(this, QStringLiteral("status_download"));
    m_updateDatei = valueLabel(this, QStringLiteral("update_datei"));
    m_kommentar = valueLabel(this, QStringLiteral("kommentar"));
    int row = 0;
    // The caption reads row before the value call increments it, so both land in the same row: 0,
    // 1, then 2.
    for (const auto& [caption, value] :
         {std::pair{"Status:", m_statusDownload}, std::pair{"Update-Datei:", m_updateDatei},
          std::pair{"Kommentar:", m_kommentar}}) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0, Qt::AlignTop);
        grid->addWidget(value, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    body->addLayout(grid);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->hide();
    body->addWidget(m_status);

    auto* verbindung = new QFrame(this);
    verbindung->setObjectName(QStringLiteral("p_verbindung"));
    verbindung->setFrameShape(QFrame::StyledPanel);
    // The rule is tied to the object name. A bare background rule would also apply to the label
    // inside the frame. Renaming the frame means changing this selector too.
    verbindung->setStyleSheet(QStringLiteral("#p_verbindung { background: #fff4c2; }"));
    auto* verbindungLayout = new QVBoxLayout(verbindung);
    auto* verbindungText = new QLabel(QStringLiteral("Verbindung wird hergestellt!"), verbindung);
    verbindungText->setAlignment(Qt::AlignCenter);
    QFont bold = verbindungText->font();
    bold.setBold(true);
    verbindungText->setFont(bold);
    verbindungLayout->addWidget(verbindungText);
    verbindung->hide();
    m_verbindung = verbindung;
    body->addWidget(verbindung);
    body->addStretch();

    m_button1 = new QPushButton(QStringLiteral("UPDATE-SUCHE starten"), this);
    m_button1->setObjectName(QStringLiteral("Button1"));
    // Taken after the text is set, because the size hint depends on it. Multiplying before
    // dividing keeps the half: a hint of 25 gives 75 / 2 = 37.
    m_button1->setMinimumHeight(m_button1->sizeHint().height() * 3 / 2);
    body->addWidget(m_button1);
    outer->addLayout(body);

    // exec() blocks until the proxy dialog is closed, so the dialog can live on the stack.
    connect(proxy, &QToolButton::clicked, this, [this] {
        ProxySetupDialog dialog(m_ctx, this);
        dialog.exec();
    });
    connect(beenden, &QToolButton::clicked, this, &QDialog::close);
    connect(m_button1, &QPushButton::clicked, this, &UpdatesDialog::search);
}

// The password prompt and the check are locals, so nothing may use them after run() returns. The
// prompt is declared first and so outlives the check that was given it. The timeout is read here,
// which lets setTimeout() take effect on the next search.
void UpdatesDialog::search()
{
    QtProxyPasswordPrompt passwords(this);
    core::UpdateCheck check(m_ctx, *this, passwords, m_programFolder, m_timeoutMs);
    core::guarded(m_ctx.prompter, [&] { check.run(); });
}

void UpdatesDialog::setStatusDownload(const QString& text, Colour colour)
{
    m_statusDownload->setText(text);
    m_statusDownload->setStyleSheet(colourStyle(colour));
}

void UpdatesDialog::setUpdateDatei(const QString& text)
{
    m_updateDatei->setText(text);
}

void UpdatesDialog::setKommentar(const QString& text, Colour colour)
{
    m_kommentar->setText(text);
    m_kommentar->setStyleSheet(colourStyle(colour));
}

void UpdatesDialog::setRate(const QString& text)
{
    m_status->setText(text);
}

void UpdatesDialog::setConnecting(bool shown)
{
    m_verbindung->setVisible(shown);
}

// A disabled button emits no clicks, so the user cannot start a second search through it while the
// check keeps it disabled.
void UpdatesDialog::setSearchEnabled(bool enabled)
{
    m_button1->setEnabled(enabled);
}

} // namespace orv::ui

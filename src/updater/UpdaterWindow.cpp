/*
 * Lays out the updater's window and passes the update run's reports to its labels and progress
 * bar. The window knows nothing of the run itself: two callbacks connect it to the caller, one
 * started by the first activation and one called on the first close. Both must be registered
 * before the event they wait for, so before the window is shown.
 */
#include "updater/UpdaterWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orv::updater {

namespace {

// Selectable text lets the user copy a value, such as the path of the update file.
QLabel* valueLabel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

UpdaterWindow::UpdaterWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvanto (P) - Updater (Version 2.1)"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    m_status = valueLabel(this, QStringLiteral("status"));
    m_datei = valueLabel(this, QStringLiteral("v_status_datei"));
    m_datei->setWordWrap(true);
    m_groesse = valueLabel(this, QStringLiteral("status_1"));
    m_fortschritt = valueLabel(this, QStringLiteral("fortschritt"));
    int row = 0;
    // The increment sits in the second call, so caption and value share a row and the next pair
    // moves down one.
    for (const auto& [caption, value] :
         {std::pair{"Übertragungsrate:", m_status}, std::pair{"Update-Datei:", m_datei},
          std::pair{"Dateigröße:", m_groesse}, std::pair{"Gespeichert:", m_fortschritt}}) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0, Qt::AlignTop);
        grid->addWidget(value, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    m_verarbeitung = valueLabel(this, QStringLiteral("v_verarbeitung"));
    m_verarbeitung->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_verarbeitung);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    m_beenden = new QPushButton(QStringLiteral("Updater beenden - Orvanto (P) starten !"), this);
    m_beenden->setObjectName(QStringLiteral("beenden"));
    layout->addWidget(m_beenden);
    connect(m_beenden, &QPushButton::clicked, this, &QWidget::close);
    setMinimumWidth(520);
}

void UpdaterWindow::setRate(const QString& text)
{
    m_status->setText(text);
}

void UpdaterWindow::setFile(const QString& path)
{
    m_datei->setText(path);
}

void UpdaterWindow::setSize(const QString& text)
{
    m_groesse->setText(text);
}

// The label and the bar show the same number, so 45 gives "45 %" and a bar at 45. The value has to
// lie within the 0 to 100 set in the constructor, since QProgressBar ignores values outside its
// range.
void UpdaterWindow::setProgress(int percent)
{
    m_fortschritt->setText(QStringLiteral("%1 %").arg(percent));
    m_progress->setValue(percent);
}

// A colour other than red or green sets an empty style sheet, which clears the colour of the
// previous message.
void UpdaterWindow::setProcessing(const QString& text, Colour colour)
{
    m_verarbeitung->setText(text);
    const char* css = colour == Colour::Red     ? "color: #c00000; font-weight: bold;"
                      : colour == Colour::Green ? "color: #007a00; font-weight: bold;"
                                                : "";
    m_verarbeitung->setStyleSheet(QString::fromLatin1(css));
}

// This governs the button alone. Closing the window by other means still reaches closeEvent().
void UpdaterWindow::setFinishEnabled(bool enabled)
{
    m_beenden->setEnabled(enabled);
}

bool UpdaterWindow::event(QEvent* event)
{
    // The run starts once, after the window has been painted active, not inside the event.
    if (event->type() == QEvent::WindowActivate && m_run) {
        // The callback is moved out and the member set to null, because a moved-from std::function
        // has no guaranteed state. Later activations then find m_run empty and start nothing. With
        // this as context, the timer does not fire once the window is destroyed.
        auto run = std::move(m_run);
        m_run = nullptr;
        QTimer::singleShot(0, this, run);
    }
    return QWidget::event(event);
}

// The flag is set before the callback runs, so a close triggered from within it, or a later one,
// does not call it again. The event is accepted in either case, with or without a callback.
void UpdaterWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closed && m_closing) {
        m_closed = true;
        m_closing();
    }
    event->accept();
}

} // namespace orv::updater

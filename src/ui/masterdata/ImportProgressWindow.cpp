#include "ui/masterdata/ImportProgressWindow.h"

#include "core/platform/Prompter.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace orv::ui {

namespace {
// The bar is drawn and "Abbrechen" heard ten times a second, not for every row.
constexpr qint64 kRefreshMs = 100;
} // namespace

ImportProgressWindow::ImportProgressWindow(QWidget* parent, core::Prompter& prompter)
    : m_parent(parent), m_prompter(prompter)
{
    m_clock.start();
}

ImportProgressWindow::~ImportProgressWindow()
{
    delete m_dialog;
}

bool ImportProgressWindow::step(const QString& text, qint64 done, qint64 total)
{
    const qint64 now = m_clock.elapsed();
    if (now < kDelayMs || (m_lastShown >= 0 && now - m_lastShown < kRefreshMs && done < total))
        return !(m_dialog && m_dialog->wasCanceled());
    m_lastShown = now;
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_parent);
        m_dialog->setObjectName(QStringLiteral("import_fortschritt"));
        m_dialog->setWindowTitle(QStringLiteral("Import"));
        m_dialog->setCancelButtonText(QStringLiteral("Abbrechen"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumWidth(420);
    }
    // "Import Datensatz:  120" reads on; a sentence of its own gets the count on the next line.
    const QString count =
        QString::number(done) + (total > 0 ? QStringLiteral(" / %1").arg(total) : QString());
    m_dialog->setLabelText(text + (text.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral("\n")) +
                           count);
    // The bar counts in thousandths, so that counts beyond an int fit.
    m_dialog->setMaximum(1000);
    m_dialog->setValue(total > 0 ? int(done * 1000 / total) : 0);
    m_dialog->show();
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void ImportProgressWindow::note(const QString& message)
{
    m_prompter.inform(message);
}

} // namespace orv::ui

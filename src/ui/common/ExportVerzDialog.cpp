/*
 * Lets the user choose a folder in a FolderBrowser and a file name in a line edit, and joins the
 * two into the path an export writes to. The constructor connects the widgets before it fills
 * them, choose() runs the dialog modally, and proceed() stands between "Weiter" and acceptance to
 * ask before an existing file is replaced.
 */
#include "ui/common/ExportVerzDialog.h"

#include "core/imports/ExportFileProposal.h"
#include "core/installation/Paths.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "ui/common/FolderBrowser.h"
#include "ui/common/ScreenParts.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

ExportVerzDialog::ExportVerzDialog(AppContext& ctx, const QString& aufruf, QWidget* parent)
    : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_EXPORT_VERZ"));
    setWindowTitle(QStringLiteral("Orvanto (P) - Dateiauswahl (Export)"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);

    m_browser = new FolderBrowser({QStringLiteral("*.xls")}, this);
    m_browser->setMinimumSize(560, 300);
    layout->addWidget(m_browser, 1);

    auto* nameLabel = new QLabel(QStringLiteral("Dateiname:"), this);
    m_name = ScreenParts::inputField(this, QStringLiteral("datei_name"));
    nameLabel->setBuddy(m_name);
    layout->addWidget(nameLabel);
    layout->addWidget(m_name);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_next = new QPushButton(QStringLiteral("Weiter"), this);
    m_next->setObjectName(QStringLiteral("weiter"));
    m_next->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("abbrechen"));
    buttons->addWidget(m_next);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Only file clicks reach the name field; a change of folder leaves it alone, so the proposed
    // name survives while the user browses.
    connect(m_browser, &FolderBrowser::fileClicked, m_name, &QLineEdit::setText);
    // Without a name there is no file to write.
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_next->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_next, &QPushButton::clicked, this, &ExportVerzDialog::proceed);
    connect(cancel, &QPushButton::clicked, this, &ExportVerzDialog::reject);
    m_browser->setFolder(ctx.session.pfad_export());
    m_name->setText(core::ExportFileProposal::propose(
        aufruf, core::ExportFileProposal::current(ctx.dm, ctx.session, ctx.clock)));
    // Needed besides the handler above: setText() emits no textChanged when the text stays the
    // same, so an empty proposal would leave the button enabled.
    m_next->setEnabled(!m_name->text().trimmed().isEmpty());
}

QString ExportVerzDialog::path() const
{
    // The field holds a name, never a way into another folder.
    return QDir(m_browser->folder()).filePath(core::Paths::safeFileName(m_name->text()));
}

void ExportVerzDialog::proceed()
{
    // Tests the same path() that choose() returns, so the question is about the file that will be
    // written. A "no" keeps the dialog open with folder and name intact.
    if (QFileInfo::exists(path()) && !m_ctx.prompter.warn(replaceQuestion()))
        return;
    accept();
}

std::optional<QString> ExportVerzDialog::choose(AppContext& ctx, const QString& aufruf, QWidget* parent)
{
    ExportVerzDialog dialog(ctx, aufruf, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.path();
}

} // namespace orv::ui

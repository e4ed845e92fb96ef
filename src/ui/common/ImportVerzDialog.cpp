/*
 * Runs a modal file chooser for imports around a FolderBrowser and returns folder, file name and
 * import mode as one Choice. A click in the file list fills the name and a change of folder clears
 * it, so the folder and name in a Choice belong together. proceed() accepts only once a name is
 * there, and choose() then reads the widgets through choice() while the dialog still exists. The
 * aufruf decides whether the mode buttons are built at all.
 */
#include "ui/common/ImportVerzDialog.h"

#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "ui/common/FolderBrowser.h"
#include "ui/common/ScreenParts.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv::ui {

QString ImportVerzDialog::Choice::path() const
{
    // filePath() adds the separator: "/data" and "a.xls" give "/data/a.xls".
    return QDir(folder).filePath(fileName);
}

bool ImportVerzDialog::offersRebuild(const QString& aufruf)
{
    // Names are compared exactly, case included, so a further job that needs the choice has to be
    // entered here.
    static const QStringList jobs = {QStringLiteral("import_bew_spd"), QStringLiteral("import_bew_cdu"),
                                     QStringLiteral("import_bew_fdp"), QStringLiteral("import_bew_neutral"),
                                     QStringLiteral("import_strassen")};
    return jobs.contains(aufruf);
}

ImportVerzDialog::ImportVerzDialog(AppContext& ctx, const QString& aufruf, QWidget* parent)
    : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_IMPORT_VERZ"));
    setWindowTitle(QStringLiteral("Orvanto (P) - Dateiauswahl (Import)"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);

    auto* hint =
        new QLabel(QStringLiteral("Wählen Sie aus der Dateiliste die zu importierende Datei."), this);
    hint->setObjectName(QStringLiteral("hinweis"));
    layout->addWidget(hint);
    m_browser = new FolderBrowser({}, this);
    m_browser->setMinimumSize(560, 300);
    layout->addWidget(m_browser, 1);

    auto* nameLabel = new QLabel(QStringLiteral("Zu importierende Datei:"), this);
    m_name = ScreenParts::shownField(this, QStringLiteral("datei_name"));
    nameLabel->setBuddy(m_name);
    layout->addWidget(nameLabel);
    layout->addWidget(m_name);

    // For other jobs m_rebuild stays null, which choice() reads as adding.
    if (offersRebuild(aufruf)) {
        auto* mode = new QGroupBox(this);
        mode->setObjectName(QStringLiteral("import_art"));
        auto* modeLayout = new QHBoxLayout(mode);
        m_add = new QRadioButton(QStringLiteral("Datensätze hinzufügen"), mode);
        m_add->setObjectName(QStringLiteral("hinzufuegen"));
        // Adding is the preset, so rebuilding takes a deliberate click. The two buttons share a
        // parent and therefore exclude each other.
        m_add->setChecked(true);
        m_rebuild = new QRadioButton(QStringLiteral("Datei neu aufbauen"), mode);
        m_rebuild->setObjectName(QStringLiteral("neu_aufbauen"));
        modeLayout->addWidget(m_add);
        modeLayout->addWidget(m_rebuild);
        modeLayout->addStretch();
        layout->addWidget(mode);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Stays enabled without a name; proceed() then answers with a message.
    auto* next = new QPushButton(QStringLiteral("Weiter"), this);
    next->setObjectName(QStringLiteral("weiter"));
    next->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("abbrechen"));
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(m_browser, &FolderBrowser::fileClicked, m_name, &QLineEdit::setText);
    // A name chosen in one folder is no file of the next.
    connect(m_browser, &FolderBrowser::folderChanged, m_name, &QLineEdit::clear);
    connect(next, &QPushButton::clicked, this, &ImportVerzDialog::proceed);
    connect(cancel, &QPushButton::clicked, this, &ImportVerzDialog::reject);
    // If the import folder does not exist, the browser opens the home folder, so the dialog still
    // starts with a folder to browse from.
    m_browser->setFolder(ctx.session.pfad_import());
}

ImportVerzDialog::Choice ImportVerzDialog::choice() const
{
    return {m_browser->folder(), m_name->text(), m_rebuild && m_rebuild->isChecked()};
}

void ImportVerzDialog::proceed()
{
    // Returning without accept() keeps the dialog open, so the user can click a file and go on.
    if (m_name->text().isEmpty()) {
        m_ctx.prompter.inform(noFileMessage());
        return;
    }
    accept();
}

std::optional<ImportVerzDialog::Choice> ImportVerzDialog::choose(AppContext& ctx, const QString& aufruf,
                                                                 QWidget* parent)
{
    ImportVerzDialog dialog(ctx, aufruf, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // A Choice holds its own strings and flag, so it outlives the dialog destroyed on return.
    return dialog.choice();
}

} // namespace orv::ui

/*
 * Asks with two radio buttons whether an import adds rows or rebuilds the list. The dialog changes
 * no data itself: rebuild() merely reports which button is marked. It does so after a cancel as
 * well, so the result of exec() has to be checked first.
 */
#include "ui/masterdata/ImportModeDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv::ui {

ImportModeDialog::ImportModeDialog(const QString& file, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("import_modus"));
    setWindowTitle(QStringLiteral("Orvanto (P) - Dateiauswahl (Import)"));
    auto* layout = new QVBoxLayout(this);
    auto* name =
        new QLabel(QStringLiteral("Zu importierende Datei: %1").arg(QFileInfo(file).fileName()), this);
    name->setObjectName(QStringLiteral("datei"));
    layout->addWidget(name);
    auto* group = new QGroupBox(this);
    auto* choices = new QVBoxLayout(group);
    auto* add = new QRadioButton(QStringLiteral("Datensätze hinzufügen"), group);
    add->setObjectName(QStringLiteral("hinzufuegen"));
    // Adding is preselected, so a rebuild takes a deliberate click. Radio buttons with the same
    // parent exclude each other, which is why keeping m_rebuild alone is enough to know the
    // choice.
    add->setChecked(true);
    m_rebuild = new QRadioButton(QStringLiteral("Datei neu aufbauen"), group);
    m_rebuild->setObjectName(QStringLiteral("neu_aufbauen"));
    choices->addWidget(add);
    choices->addWidget(m_rebuild);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* next = buttons->addButton(QStringLiteral("Weiter"), QDialogButtonBox::AcceptRole);
    next->setObjectName(QStringLiteral("weiter"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool ImportModeDialog::rebuild() const
{
    return m_rebuild->isChecked();
}

} // namespace orv::ui

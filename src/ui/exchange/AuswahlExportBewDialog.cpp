/*
 * Asks whether an export covers all candidates or one area and hands the answer back as an
 * optional text. The static choose runs the dialog modally and reads the answer through chosenArea
 * only after it was accepted. The radio buttons decide both whether the area list is visible and
 * whether its selection counts.
 */
#include "ui/exchange/AuswahlExportBewDialog.h"

#include "ui/common/StatusLine.h"
#include "ui/common/ToolBarButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

AuswahlExportBewDialog::AuswahlExportBewDialog(const std::vector<core::Row>& areas, const QString& current,
                                               const QString& statusLine, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_AUSWAHL_EXPORT_BEW"));
    setWindowTitle(QStringLiteral("Auswahl - Export Bewerber"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    QToolButton* beenden = addToolBarButton(bar, QStringLiteral("Beenden"), QStringLiteral("Beenden"));
    layout->addWidget(bar);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 8);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("rg_1"));
    auto* groupLayout = new QVBoxLayout(group);
    m_all = new QRadioButton(QStringLiteral("Alle Bewerber für diese Wahlart exportieren"), group);
    m_one = new QRadioButton(
        QStringLiteral("Bewerber eines bestimmten Wahlbereichs/Wahlkreises dieser Wahlart exportieren"),
        group);
    // Both buttons share one parent and so exclude each other: checking one unchecks the other.
    m_all->setChecked(true);
    groupLayout->addWidget(m_all);
    groupLayout->addWidget(m_one);
    body->addWidget(group);

    m_areas = new QComboBox(this);
    m_areas->setObjectName(QStringLiteral("dbcb_1"));
    for (const core::Row& area : areas)
        m_areas->addItem(area.value(QStringLiteral("AUSWAHL")).toString(), area.value(QStringLiteral("NR")));
    // If current is not among the areas, findData gives -1 and the list stays on its first entry.
    if (const int index = m_areas->findData(current); index >= 0)
        m_areas->setCurrentIndex(index);
    // Hidden by hand because the start state is "all" and no toggle of m_one announces it. From
    // then on the connection below shows and hides the list.
    m_areas->hide();
    body->addWidget(m_areas);

    auto* start = new QPushButton(QStringLiteral("Export starten"), this);
    start->setObjectName(QStringLiteral("Button1"));
    start->setDefault(true);
    body->addWidget(start, 0, Qt::AlignRight);
    body->addStretch(1);
    layout->addLayout(body, 1);

    auto* status = new StatusLine(this);
    status->setText(statusLine);
    layout->addWidget(status);
    resize(560, 240);

    connect(m_one, &QRadioButton::toggled, m_areas, &QWidget::setVisible);
    connect(beenden, &QToolButton::clicked, this, &QDialog::reject);
    connect(start, &QPushButton::clicked, this, &QDialog::accept);
}

// The hidden list still has a selection, so the radio button has to be asked first. If the user
// picks area 3 and then goes back to all, the result is an empty text and not 3.
QString AuswahlExportBewDialog::chosenArea() const
{
    return m_one->isChecked() ? m_areas->currentData().toString() : QString();
}

std::optional<QString> AuswahlExportBewDialog::choose(const std::vector<core::Row>& areas,
                                                      const QString& current, const QString& statusLine,
                                                      QWidget* parent)
{
    AuswahlExportBewDialog dialog(areas, current, statusLine, parent);
    // Beenden and Escape both end here. Callers must test the optional itself, since an empty text
    // inside it is a valid answer.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenArea();
}

} // namespace orv::ui

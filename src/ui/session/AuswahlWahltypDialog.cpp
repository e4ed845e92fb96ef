/*
 * Offers a fixed list of four election types and keeps the code of the one confirmed with the
 * button. The code is stored as each item's data, apart from the visible caption, so the wording
 * can change without touching the value handed on. Callers read it after the dialog was accepted.
 */
#include "ui/session/AuswahlWahltypDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

AuswahlWahltypDialog::AuswahlWahltypDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_AUSWAHL_WAHLTYP"));
    setWindowTitle(QStringLiteral("Auswahl - Wahltyp"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Auswahl - Wahltyp zur Übergabe an WAHLINFO (WRS)"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(caption);
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("cb_1"));
    m_list->addItem(QStringLiteral("4 - Regionsversammlung"), QStringLiteral("4"));
    m_list->addItem(QStringLiteral("5 - Gemeindewahl"), QStringLiteral("5"));
    m_list->addItem(QStringLiteral("6 - Stadtbezirkswahl"), QStringLiteral("6"));
    m_list->addItem(QStringLiteral("7 - Ortsratswahl"), QStringLiteral("7"));
    layout->addWidget(m_list);
    auto* next = new QPushButton(QStringLiteral("Weiter"), this);
    next->setObjectName(QStringLiteral("weiter"));
    next->setDefault(true);
    layout->addWidget(next, 0, Qt::AlignRight);
    // The code is set before accept, so it is ready when exec returns; closing the dialog any
    // other way leaves the member as it was.
    connect(next, &QPushButton::clicked, this, [this] {
        m_wahltyp_wrs = m_list->currentData().toString();
        accept();
    });
}

void AuswahlWahltypDialog::showEvent(QShowEvent* event)
{
    // Every time the dialog appears it starts from the first code.
    m_list->setCurrentIndex(0);
    QDialog::showEvent(event);
}

} // namespace orv::ui

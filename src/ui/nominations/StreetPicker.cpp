/*
 * Lets the user choose a place, lists its streets and signals the street that is double-clicked.
 * The owner supplies the places through showPlaces and the streets through the callback given to
 * the constructor. showStreets calls that callback for the selected place and replaces the whole
 * list. seek searches only the rows loaded by then, so it finds nothing before showPlaces has run.
 */
#include "ui/nominations/StreetPicker.h"

#include "core/data/Columns.h"
#include "ui/common/RowModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace orv::ui {

namespace str = core::db::stamm_str;
namespace orte = core::db::stamm_str_orte;

StreetPicker::StreetPicker(QWidget* parent, Streets streets)
    : QFrame(parent), m_streets(std::move(streets)), m_places(new QComboBox(this)),
      m_list(new QListView(this)), m_placeRows(new RowModel({{orte::STR_ORT, {}}}, orte::NR, this)),
      m_streetRows(new RowModel({{str::STR, {}}}, str::NR, this))
{
    setObjectName(QStringLiteral("p_strassen"));
    setFrameShape(QFrame::StyledPanel);
    m_places->setObjectName(QStringLiteral("dbcb_5"));
    m_places->setModel(m_placeRows);
    m_list->setObjectName(QStringLiteral("DBLookupListBox1"));
    m_list->setModel(m_streetRows);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* hide = new QPushButton(QStringLiteral("Ausblenden"), this);
    hide->setObjectName(QStringLiteral("Button1"));
    // Inside a QDialog push buttons are auto-default, and Enter in an input field could otherwise
    // trigger this one and hide the picker.
    hide->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    auto* placeLabel = new QLabel(QStringLiteral("Ort:"), this);
    placeLabel->setBuddy(m_places);
    auto* listLabel = new QLabel(QStringLiteral("Straßenbestand:"), this);
    listLabel->setBuddy(m_list);
    grid->addWidget(placeLabel, 0, 0);
    grid->addWidget(m_places, 0, 1);
    grid->addWidget(listLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(m_list, 1, 1);
    grid->addWidget(hide, 2, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    // Wide enough for a long street name at any scale.
    m_list->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Bahnhofstraße-Nord")) + 24);
    m_places->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // activated is emitted only when the user picks an entry, not on setCurrentIndex, which is why
    // showPlaces calls showStreets itself.
    connect(m_places, &QComboBox::activated, this, &StreetPicker::showStreets);
    connect(hide, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        Q_EMIT streetChosen(m_streetRows->data(index).toString(), m_places->currentText());
    });
}

void StreetPicker::showPlaces(std::vector<core::Row> places)
{
    m_placeRows->setRows(std::move(places));
    // Without places the index is -1 and currentData() is null, so the following showStreets
    // empties the street list instead of leaving old streets.
    m_places->setCurrentIndex(m_placeRows->rowCount() > 0 ? 0 : -1);
    showStreets();
}

void StreetPicker::showStreets()
{
    const QVariant place = m_places->currentData();
    m_streetRows->setRows(place.isNull() ? std::vector<core::Row>{} : m_streets(place));
}

void StreetPicker::seek(const QString& typed)
{
    // Every string starts with the empty string, so without this check clearing the text would
    // jump to the first street.
    if (typed.isEmpty())
        return;
    // Rows are tried from the top and the first hit wins: "bahn" stops at "Bahnhofstraße" even if
    // "Bahnweg" follows. Without a hit the current row stays selected.
    for (int i = 0; i < m_streetRows->rowCount(); ++i) {
        const QModelIndex index = m_streetRows->index(i, 0);
        if (m_streetRows->data(index).toString().startsWith(typed, Qt::CaseInsensitive)) {
            m_list->setCurrentIndex(index);
            m_list->scrollTo(index);
            return;
        }
    }
}

} // namespace orv::ui

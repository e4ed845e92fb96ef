#pragma once

#include "core/data/Sql.h"

#include <QFrame>
#include <functional>

class QComboBox;
class QListView;

namespace orv::ui {

class RowModel;

// The street directory beside a candidate's address: a place, its streets, and "Ausblenden".
// A double click on a street hands the street and the place on.
class StreetPicker : public QFrame
{
    Q_OBJECT
public:
    using Streets = std::function<std::vector<core::Row>(const QVariant& placeNr)>;

    StreetPicker(QWidget* parent, Streets streets);
    // Offers these places and stands on the first one.
    void showPlaces(std::vector<core::Row> places);
    // Moves the street list to the first street that begins with the text, regardless of case.
    void seek(const QString& typed);

Q_SIGNALS:
    void streetChosen(const QString& street, const QString& place);

private:
    void showStreets();

    Streets m_streets;
    QComboBox* m_places;
    QListView* m_list;
    RowModel* m_placeRows;
    RowModel* m_streetRows;
};

} // namespace orv::ui

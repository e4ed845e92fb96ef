#pragma once

#include "core/data/Sql.h"

#include <QDialog>
#include <optional>
#include <vector>

class QComboBox;
class QRadioButton;

namespace orv::ui {

// F_AUSWAHL_EXPORT_BEW: whether the WRS or PC-WAHL file holds all candidates of the type or
// those of one area.
class AuswahlExportBewDialog : public QDialog
{
    Q_OBJECT
public:
    // areas: "NR" and "AUSWAHL" of the type's areas; current: the area preselected.
    AuswahlExportBewDialog(const std::vector<core::Row>& areas, const QString& current,
                           const QString& statusLine, QWidget* parent = nullptr);

    // After "Export starten": empty for all areas, else the chosen area's number. Nothing when
    // the dialog was closed otherwise.
    static std::optional<QString> choose(const std::vector<core::Row>& areas, const QString& current,
                                         const QString& statusLine, QWidget* parent);

    QString chosenArea() const;

private:
    QRadioButton* m_all;
    QRadioButton* m_one;
    QComboBox* m_areas;
};

} // namespace orv::ui

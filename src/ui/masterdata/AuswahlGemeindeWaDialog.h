#pragma once

#include "core/session/ElectionTypeSwitch.h"
#include "ui/common/AppContext.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace orv::ui {

// F_Auswahl_Gemeinde_WA: chooses the organisation and the election type the program works on.
class AuswahlGemeindeWaDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AuswahlGemeindeWaDialog(AppContext& ctx, QWidget* parent = nullptr);

    // The close button and "Abbrechen": the marks stay as they were.
    void reject() override;

private:
    void chooseOrganisation(int index);
    void listTypes();
    void showType();
    std::optional<core::ElectionTypeSwitch::Organisation> organisation() const;
    std::optional<core::ElectionTypeSwitch::Type> type() const;
    core::ElectionTypeSwitch::Filter filter() const;
    void proceed();

    AppContext& m_ctx;
    core::ElectionTypeSwitch m_switch;
    std::vector<core::ElectionTypeSwitch::Organisation> m_organisations;
    std::vector<core::ElectionTypeSwitch::Type> m_types;
    QComboBox* m_orgList;
    QComboBox* m_typeList;
    QCheckBox* m_kommunal;
    QCheckBox* m_direkt;
    QLabel* m_gebiet;
    QLabel* m_datum;
    QPushButton* m_next;
    QPushButton* m_cancel;
};

} // namespace orv::ui

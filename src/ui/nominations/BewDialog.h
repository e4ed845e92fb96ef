#pragma once

#include "core/nominations/CandidateKind.h"
#include "core/nominations/CandidateService.h"
#include "ui/common/RecordDialog.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace orv::ui {

class RowModel;
class StreetPicker;

// The candidate screens: F_BEW_KW_01 for council and constituency candidates by area (or for the
// whole territory), F_BEW_DW_01 for the one candidate of a direct election and F_BEW_LWVS for a
// state list. They share their fields; the kind decides the caption, the area selector, the
// position, the call names, the street picker and what saving derives.
class BewDialog : public RecordDialog
{
    Q_OBJECT
public:
    // `aufruf` is the purpose the screen is opened for: empty, or "wahlbereich" from the area
    // and election-type screens, which want to be told when there is no active area.
    BewDialog(AppContext& ctx, core::CandidateKind kind, const QString& aufruf = {},
              QWidget* parent = nullptr);

    static QString screenName(core::CandidateKind kind);
    // The caption for the state and election kind in view.
    static QString caption(core::CandidateKind kind, const QString& akt_wahl_nr,
                           const QString& akt_land_wahl);

protected:
    core::Table listRows() override;
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    bool removeRow(const QVariant& key) override;
    core::Row newRow() override;
    core::Row edited() override;
    void shown(const core::Row& row) override;
    void entering(core::EditAction action) override;
    void browsing() override;
    void takeOver() override;

private:
    void buildPersonPage(QWidget* page);
    void buildExtraPage(QWidget* page);
    QLineEdit* field(QWidget* parent, const QString& column, const QString& name = {});
    void chooseArea();
    // Prints the area's candidates as a list ("Übersicht").
    void overview();
    void chooseCountry(int index);
    void blankCountryWhenBrowsing();
    std::optional<core::Row> currentArea() const;
    QString currentWkNr() const;
    bool territory() const;
    core::CandidateService service() const;

    core::CandidateKind m_kind;
    bool m_hasArea = true;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_listTab = nullptr;
    QTableView* m_grid = nullptr;
    QFrame* m_areaPanel = nullptr;
    QComboBox* m_areas = nullptr;
    RowModel* m_areaRows = nullptr;
    QComboBox* m_countries = nullptr;
    RowModel* m_countryRows = nullptr;
    QLineEdit* m_countryKey = nullptr;
    QLineEdit* m_nationality = nullptr;
    // The stored key and nationality of the shown candidate, blanked while browsing.
    QString m_shownCountryKey;
    QString m_shownNationality;
    QLabel* m_euNotice = nullptr;
    QFrame* m_ballotPanel = nullptr;
    StreetPicker* m_streets = nullptr;
    QButtonGroup* m_member = nullptr;
    QButtonGroup* m_passport = nullptr;
};

} // namespace orv::ui

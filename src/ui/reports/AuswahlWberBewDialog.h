#pragma once

#include "ui/reports/AuswahlDialog.h"

namespace orv::ui {

// F_AUSWAHL_WBER_BEW: picks an active area and one of its candidates (those the purpose code
// prints, e.g. only German citizens) and prints the document for that candidate.
class AuswahlWberBewDialog : public AuswahlDialog
{
    Q_OBJECT
public:
    AuswahlWberBewDialog(AppContext& ctx, const QString& aufruf, QWidget* parent = nullptr);

protected:
    void proceed() override;
    void showEvent(QShowEvent* event) override;

private:
    // Lists the area's candidates; after an area change an empty list is cleared and, for the
    // EU citizens' declaration, explained.
    void loadCandidates(bool areaChanged);

    QComboBox* m_areas;
    QComboBox* m_candidates;
    bool m_told = false;
};

} // namespace orv::ui

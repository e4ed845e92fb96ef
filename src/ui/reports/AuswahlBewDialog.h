#pragma once

#include "core/reports/CandidateFilter.h"
#include "ui/reports/AuswahlDialog.h"

namespace orv::ui {

// F_AUSWAHL_BEW: picks one candidate of a candidate set (the area's, the state list's or the
// whole territory's) and prints the purpose code's document for that candidate.
class AuswahlBewDialog : public AuswahlDialog
{
    Q_OBJECT
public:
    AuswahlBewDialog(AppContext& ctx, const QString& aufruf, core::CandidateScope scope,
                     QWidget* parent = nullptr);

protected:
    void proceed() override;

private:
    QComboBox* m_candidates;
};

} // namespace orv::ui

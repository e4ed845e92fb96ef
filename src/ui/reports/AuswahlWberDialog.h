#pragma once

#include "ui/reports/AuswahlDialog.h"

namespace orv::ui {

// F_AUSWAHL_WBER: picks an active area of the election type and prints the purpose code's
// document for it.
class AuswahlWberDialog : public AuswahlDialog
{
    Q_OBJECT
public:
    AuswahlWberDialog(AppContext& ctx, const QString& aufruf, QWidget* parent = nullptr);

protected:
    void proceed() override;
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* m_areas;
    bool m_told = false;
};

} // namespace orv::ui

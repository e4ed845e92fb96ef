#pragma once

#include "core/nominations/TrusteeService.h"
#include "ui/common/AppContext.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace orv::ui {

class RowModel;

// F_AUSWAHL_WA_WBER: chooses the election type and area whose trustees are taken over into the
// target area ("uebernahme_vtp_kw": two trustees, "uebernahme_vtp_lw_4": four). Moving through the
// lists leaves the program on the target.
class AuswahlWaWberDialog : public QDialog
{
    Q_OBJECT
public:
    AuswahlWaWberDialog(AppContext& ctx, core::TrusteeService::Form form, const QVariant& targetWaNr,
                        const QString& targetWkNr, QWidget* parent = nullptr);

    // The key of the copied row.
    const QVariant& copied() const { return m_copied; }

private:
    // Lists the areas of the chosen type; false when it has none.
    bool showAreas(const QString& preselectWkNr);
    void typeChosen();
    void proceed();

    AppContext& m_ctx;
    core::TrusteeService::Form m_form;
    QVariant m_targetWaNr;
    QString m_targetWkNr;
    QComboBox* m_types;
    QComboBox* m_areas;
    RowModel* m_areaRows;
    QPushButton* m_next;
    QVariant m_copied;
};

} // namespace orv::ui

#pragma once

#include "core/nominations/TrusteeService.h"
#include "ui/common/RecordDialog.h"

class QComboBox;

namespace orv::ui {

// The trustee screens F_WVS_VTP_KW, F_WVS_VTP_LW_4, F_WVS_VTP_DW and f_vtp_lwvs_4: one trustee row
// of the chosen area (municipal and constituency forms, with the area selector) or of the
// current election type (direct election, territory nomination and state list).
class WvsVtpDialog : public RecordDialog
{
    Q_OBJECT
public:
    using Form = core::TrusteeService::Form;

    WvsVtpDialog(AppContext& ctx, Form form, QWidget* parent = nullptr);

    static QString screenName(Form form);

protected:
    core::Table listRows() override;
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    bool removeRow(const QVariant& key) override;
    QString deleteQuestion() const override { return QStringLiteral("Datensatz wirklich löschen ?'"); }
    bool hasRecords() const override { return !m_trusteeKey.isNull(); }
    void shown(const core::Row& row) override;
    void browsing() override;
    void takeOver() override;

private:
    QWidget* personPanel(int person, QWidget* parent);
    core::TrusteeService service() const;

    Form m_form;
    QVariant m_trusteeKey; // vtp.nr of the row shown, null when the area or type has none
    QString m_areaNumber;  // WK_NR of the chosen area
    std::vector<core::Row> m_areas;
    QComboBox* m_areaList = nullptr;
};

} // namespace orv::ui

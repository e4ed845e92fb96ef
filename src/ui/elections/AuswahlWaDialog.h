#pragma once

#include "core/data/Sql.h"
#include "ui/common/AppContext.h"

#include <QDialog>

class QComboBox;

namespace orv::ui {

// F_AUSWAHL_WA: chooses the election type to take data over from, for the election-type screen,
// the assembly screen and the direct election's trustees.
class AuswahlWaDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Purpose {
        AuthorityData,  // "uebernahme_beh_dat": the authority values of another type
        WholeType,      // "uebernahme_wa": a whole type copied as a new type
        Assembly,       // "uebernahme_vers": the assembly record of another type into the target
        DirectTrustees, // "uebernahme_vtp_dw": the two trustees of another direct election
    };

    // `target` is the type being edited (preselected).
    AuswahlWaDialog(AppContext& ctx, Purpose purpose, const QVariant& target, QWidget* parent = nullptr);

    // After AuthorityData: the 16 authority columns of the chosen type.
    const core::Row& authority() const { return m_authority; }
    // After WholeType: WA_NR of the new type; after Assembly and DirectTrustees: the new row's key.
    const QVariant& newType() const { return m_newType; }

private:
    void proceed();

    AppContext& m_ctx;
    Purpose m_purpose;
    QVariant m_target;
    QComboBox* m_list;
    core::Row m_authority;
    QVariant m_newType;
};

} // namespace orv::ui

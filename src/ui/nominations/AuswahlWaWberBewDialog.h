#pragma once

#include "core/nominations/CandidateTakeOver.h"
#include "ui/common/AppContext.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace orv::ui {

class RowModel;

// F_AUSWAHL_WA_WBER_BEW: the user moves to a candidate of another election type and area;
// "Weiter" copies it into the candidate screen's type and area. The program's current type and
// area are never moved, so the candidate screen finds its own again afterwards.
class AuswahlWaWberBewDialog : public QDialog
{
    Q_OBJECT
public:
    AuswahlWaWberBewDialog(AppContext& ctx, core::CandidateKind kind, core::CandidateTakeOver::Target target,
                           QWidget* parent = nullptr);

    // The new candidate's key after "Weiter", else null.
    const QVariant& copied() const { return m_copied; }

private:
    void chooseType(bool byUser);
    void chooseArea(bool byUser);
    void copy();

    AppContext& m_ctx;
    core::CandidateTakeOver m_takeOver;
    core::CandidateTakeOver::Target m_target;
    QComboBox* m_types;
    QComboBox* m_areas;
    QComboBox* m_candidates;
    RowModel* m_typeRows;
    RowModel* m_areaRows;
    RowModel* m_candidateRows;
    QPushButton* m_next;
    QVariant m_copied;
};

} // namespace orv::ui

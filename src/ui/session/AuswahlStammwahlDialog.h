#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>

class QComboBox;

namespace orv::ui {

// F_AUSWAHL_STAMMWAHL: chooses the master election the program works on.
class AuswahlStammwahlDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AuswahlStammwahlDialog(AppContext& ctx, QWidget* parent = nullptr);

private:
    void proceed();

    AppContext& m_ctx;
    QComboBox* m_list;
};

} // namespace orv::ui

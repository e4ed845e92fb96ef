#pragma once

#include <QDialog>

class QComboBox;

namespace orv::core {
class Session;
}

namespace orv::ui {

// F_AUSWAHL_WAHLTYP: the election-type code handed to the WRS transfer file.
class AuswahlWahltypDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AuswahlWahltypDialog(core::Session& session, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::Session& m_session;
    QComboBox* m_list;
};

} // namespace orv::ui

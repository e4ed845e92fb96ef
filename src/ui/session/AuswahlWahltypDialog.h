#pragma once

#include <QDialog>

class QComboBox;

namespace orv::ui {

// F_AUSWAHL_WAHLTYP: the election-type code handed to the WRS transfer file.
class AuswahlWahltypDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AuswahlWahltypDialog(QWidget* parent = nullptr);

    // The chosen code, "4" to "7", once "Weiter" was pressed.
    const QString& wahltyp_wrs() const { return m_wahltyp_wrs; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_wahltyp_wrs;
    QComboBox* m_list;
};

} // namespace orv::ui

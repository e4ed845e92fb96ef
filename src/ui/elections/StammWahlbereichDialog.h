#pragma once

#include "ui/common/RecordDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv::ui {

// F_Stamm_Wahlbereich: the election areas of the current election type.
class StammWahlbereichDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammWahlbereichDialog(AppContext& ctx, QWidget* parent = nullptr);

protected:
    core::Table listRows() override;
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    // The service asks, naming the candidates and trustees that go with the area.
    QString deleteQuestion() const override { return {}; }
    bool removeRow(const QVariant& key) override;
    core::Row newRow() override;
    void entering(core::EditAction action) override;
    void browsing() override;

private:
    void openNominations(const QString& screen);

    bool m_hasType = false;
    QLineEdit* m_number;
    QPushButton* m_renumber;
    QLineEdit* m_newNumber;
    QGroupBox* m_statusBlock;
    QLabel* m_trusteeStatus;
    QLabel* m_candidateStatus;
    QPushButton* m_trusteesButton;
    QPushButton* m_candidatesButton;
};

} // namespace orv::ui

#pragma once

#include "ui/common/RecordDialog.h"

class QButtonGroup;
class QGroupBox;
class QTabWidget;

namespace orv::core {
class Lookup;
}

namespace orv::ui {

// F_STAMM_VERS: the record of the members' assembly of the current election type, with the kinds
// of assembly and participants in the legal wording of the state and election kind in force.
class StammVersDialog : public RecordDialog
{
    Q_OBJECT
public:
    // `aufruf` "lwvs": the state list's assembly.
    explicit StammVersDialog(AppContext& ctx, const QString& aufruf = {}, QWidget* parent = nullptr);

protected:
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    bool removeRow(const QVariant& key) override;
    QString deleteQuestion() const override { return QStringLiteral("Datensatz wirklich löschen ?'"); }
    core::Row newRow() override;
    void entering(core::EditAction action) override;
    void takeOver() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A group of radio buttons, one per item, each with its text in a wrapping label beside it.
    QButtonGroup* addChoices(QGroupBox* box, const QString& prefix, const core::Lookup& items);

    QString m_aufruf;
    QVariant m_key; // vers.nr of the record shown
    QTabWidget* m_tabs;
    QWidget* m_areasPanel;
};

} // namespace orv::ui

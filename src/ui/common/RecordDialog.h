#pragma once

#include "ui/common/AppContext.h"
#include "ui/common/EditPatternBar.h"

#include <QDialog>

namespace orv::ui {

// Base of the modal data screens: owns the edit-pattern bar and keeps an entry from being lost
// when the window is closed (close button, Escape or "Beenden") while a record is being edited.
class RecordDialog : public QDialog
{
    Q_OBJECT
public:
    RecordDialog(AppContext& ctx, const QString& objectName, const QString& caption,
                 const QList<core::EditAction>& buttons,
                 core::EnablingTable table = core::EnablingTable::standard(), QWidget* parent = nullptr);

    EditPatternBar& bar() { return *m_bar; }

    // The close button, Escape and "Beenden" all end here.
    void reject() override;

protected:
    // Called when the user confirmed discarding an unsaved entry: cancel it.
    virtual void discardEdit() = 0;

    AppContext& m_ctx;

private:
    EditPatternBar* m_bar;
};

} // namespace orv::ui

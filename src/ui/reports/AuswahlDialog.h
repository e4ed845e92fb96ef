#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orv::ui {

// What the three selection dialogs share: an instruction, their lists (sky blue in colour mode),
// "Weiter", which prints for the current choice and leaves the dialog open for the next one, and
// "Abbrechen", which only closes it. Each dialog is given the purpose code it prints for.
class AuswahlDialog : public QDialog
{
    Q_OBJECT
public:
    const QString& aufruf() const { return m_aufruf; }

protected:
    AuswahlDialog(AppContext& ctx, const QString& aufruf, const QString& screen, const QString& caption,
                  const QString& instruction, QWidget* parent);

    QComboBox* addList(const QString& name);
    // Runs the purpose code's action for the current choice.
    virtual void proceed() = 0;
    // Runs work that reads the databases; a database error is told and the dialog stays usable.
    void guarded(const std::function<void()>& work);

    AppContext& m_ctx;

private:
    QString m_aufruf;
    QVBoxLayout* m_lists;
};

} // namespace orv::ui

/*
 * Provides the common frame of the selection dialogs and leaves lists and action to the derived
 * classes. Their constructors call addList, and the lists appear in the order of those calls. A
 * click on the default button runs the derived proceed() inside guarded().
 */
#include "ui/reports/AuswahlDialog.h"

#include "core/data/DatabaseError.h"
#include "core/session/Session.h"
#include "ui/common/ScreenParts.h"

#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

AuswahlDialog::AuswahlDialog(AppContext& ctx, const QString& aufruf, const QString& screen,
                             const QString& caption, const QString& instruction, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_aufruf(aufruf)
{
    setObjectName(screen);
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    // The instruction is written with CR LF where it breaks; a label wants plain line breaks.
    auto* text = new QLabel(QString(instruction).remove(QLatin1Char('\r')), this);
    text->setObjectName(QStringLiteral("Label1"));
    outer->addWidget(text);
    // Starts empty and sits above the stretch, so lists added later stay under the instruction.
    m_lists = new QVBoxLayout;
    outer->addLayout(m_lists);
    outer->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* next = new QPushButton(QStringLiteral("Weiter"), this);
    next->setObjectName(QStringLiteral("Button1"));
    next->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    // proceed() is pure virtual and cannot be called during construction; the lambda calls it only
    // on a click, when the derived object is complete.
    connect(next, &QPushButton::clicked, this, [this] { guarded([this] { proceed(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
}

QComboBox* AuswahlDialog::addList(const QString& name)
{
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The mode is read when the list is created, so a later change does not recolour an existing
    // list.
    if (m_ctx.session.farb_modus() == QLatin1String("J"))
        ScreenParts::tintChoiceList(list, QColor::fromRgb(0x87ceeb));
    m_lists->addWidget(list);
    return list;
}

void AuswahlDialog::guarded(const std::function<void()>& work)
{
    // The namespace must be written out, because the member of the same name hides the free
    // function.
    core::guarded(m_ctx.prompter, work);
}

} // namespace orv::ui

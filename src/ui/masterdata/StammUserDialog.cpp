/*
 * Maintains the user records in a form under a choice list, on top of the record handling of
 * RecordDialog. The constructor builds and binds the widgets and then loads the list; after that
 * the base class works through the overridden hooks, which each make a short-lived UserService
 * from the shared context. The position of the current user is read on opening and handed back by
 * the destructor.
 */
#include "ui/masterdata/StammUserDialog.h"

#include "core/masterdata/UserService.h"
#include "core/platform/Prompter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace orv::ui {

using core::EditAction;

StammUserDialog::StammUserDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_Stamm_User"), QStringLiteral("Orvanto(P) - Benutzerverwaltung"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Beenden},
                   core::EnablingTable::standard(), parent)
{
    const auto [layout, body] = addFrame();

    auto* top = new QHBoxLayout;
    QComboBox* list = addChoiceList(top, QStringLiteral("Auswahl:"), QStringLiteral("dbcb_1"), 36);
    body->addLayout(top);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("gb_1"));
    auto* form = new QFormLayout(group);
    // Column, caption and maximum length. The column name is also the widget's object name and its
    // binding key, so the three uses must stay equal.
    const std::tuple<const char*, const char*, int> columns[] = {{"USER_NAME", "Benutzer - Name:", 100},
                                                                 {"USER_AMT", "Amt/Abteilung:", 100},
                                                                 {"USER_TEL", "Telefon:", 50},
                                                                 {"USER_FAX", "Telefax:", 50},
                                                                 {"USER_MAIL", "E-Mail:", 100}};
    for (const auto& [column, caption, length] : columns) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(column));
        edit->setMaxLength(length);
        edit->setMinimumWidth(320);
        form->addRow(QString::fromUtf8(caption), edit);
        fields().bind(QLatin1String(column));
    }
    body->addWidget(group);
    body->addStretch();
    addStatusLine(layout);

    fields().describe();
    useList(list, QStringLiteral("USER_NAME"), QStringLiteral("rowid"));
    bar().addEditWidget(group);
    setFirstField(fields().widget(QStringLiteral("USER_NAME")));

    guarded([this] {
        const core::UserService users(m_ctx.dm, m_ctx.session);
        // This is an index into choices(), not a key: position 2 opens the third entry by its id.
        // A negative position opens the list with a null key.
        m_rememberedPosition = users.currentPosition();
        const auto stored = users.choices();
        reload(m_rememberedPosition >= 0 ? stored[size_t(m_rememberedPosition)].id : QVariant());
    });
}

StammUserDialog::~StammUserDialog()
{
    // The members and the base class still exist in the destructor body, so the service call and
    // guarded can be used here.
    guarded([this] { core::UserService(m_ctx.dm, m_ctx.session).restorePosition(m_rememberedPosition); });
}

core::Table StammUserDialog::listRows()
{
    return core::UserService(m_ctx.dm, m_ctx.session).listByName();
}

core::Row StammUserDialog::loadRow(const QVariant& key)
{
    // A key without a record yields an empty row instead of an error.
    return core::UserService(m_ctx.dm, m_ctx.session).row(key).value_or(core::Row{});
}

QVariant StammUserDialog::saveRow(const QVariant& key, const core::Row& values)
{
    return core::UserService(m_ctx.dm, m_ctx.session).save(key, values);
}

QString StammUserDialog::deleteQuestion() const
{
    return core::EditTexts::deleteQuestion + QStringLiteral("\r'");
}

bool StammUserDialog::removeRow(const QVariant& key)
{
    core::UserService(m_ctx.dm, m_ctx.session).remove(key);
    // Reached only when remove returns normally; an exception from it goes on to the caller.
    return true;
}

QVariantList StammUserDialog::placeOrder()
{
    // Users are remembered by their place in the table, not in the sorted list.
    QVariantList keys;
    // The same order in which the constructor looks up the remembered position.
    for (const auto& choice : core::UserService(m_ctx.dm, m_ctx.session).choices())
        keys << choice.id;
    return keys;
}

void StammUserDialog::deletedLast()
{
    m_ctx.prompter.inform(QStringLiteral("Keine Datensätze vorhanden!"));
}

} // namespace orv::ui

#include "ui/masterdata/StammUserDialog.h"

#include "core/data/DatabaseError.h"
#include "core/masterdata/UserService.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "ui/common/StatusLine.h"

#include <QCollator>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace orv::ui {

using core::EditAction;

namespace {
const QString kUserName = QStringLiteral("USER_NAME");
} // namespace

StammUserDialog::StammUserDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_Stamm_User"), QStringLiteral("Orvanto(P) - Benutzerverwaltung"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Beenden},
                   core::EnablingTable::standard(), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar().toolBar());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(body, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Auswahl:"), this));
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("dbcb_1"));
    m_list->setMinimumWidth(320);
    top->addWidget(m_list, 1);
    body->addLayout(top);

    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("gb_1"));
    auto* form = new QFormLayout(m_group);
    const std::tuple<const char*, const char*, int> columns[] = {{"USER_NAME", "Benutzer - Name:", 100},
                                                                 {"USER_AMT", "Amt/Abteilung:", 100},
                                                                 {"USER_TEL", "Telefon:", 50},
                                                                 {"USER_FAX", "Telefax:", 50},
                                                                 {"USER_MAIL", "E-Mail:", 100}};
    for (const auto& [column, caption, length] : columns) {
        auto* edit = new QLineEdit(m_group);
        edit->setObjectName(QLatin1String(column));
        edit->setMaxLength(length);
        edit->setMinimumWidth(320);
        m_fields.insert(QLatin1String(column), edit);
        form->addRow(QString::fromUtf8(caption), edit);
    }
    body->addWidget(m_group);
    body->addStretch();
    m_status = new StatusLine(this);
    layout->addWidget(m_status);

    bar().addListWidget(m_list);
    bar().addEditWidget(m_group);
    connect(&bar(), &EditPatternBar::triggered, this, &StammUserDialog::onAction);
    connect(m_list, &QComboBox::activated, this, [this](int index) {
        core::guarded(m_ctx.prompter, [&] {
            m_current = m_list->itemData(index);
            display(core::UserService(m_ctx.dm, m_ctx.session).row(m_current).value_or(core::Row{}));
        });
    });

    core::guarded(m_ctx.prompter, [this] {
        m_status->setText(core::CurrentSelection::screenStatusLine(m_ctx.dm, m_ctx.session));
        const core::UserService users(m_ctx.dm, m_ctx.session);
        m_rememberedPosition = users.currentPosition();
        const auto list = users.choices();
        reload(m_rememberedPosition >= 0 ? list[size_t(m_rememberedPosition)].id : QVariant());
    });
}

StammUserDialog::~StammUserDialog()
{
    core::guarded(m_ctx.prompter, [this] {
        core::UserService(m_ctx.dm, m_ctx.session).restorePosition(m_rememberedPosition);
    });
}

void StammUserDialog::startInserting()
{
    if (bar().machine().beginInsert()) {
        bar().apply();
        onAction(EditAction::Neu);
    }
}

void StammUserDialog::reload(const QVariant& current)
{
    const core::UserService users(m_ctx.dm, m_ctx.session);
    auto list = users.choices();
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return collator.compare(a.user_name, b.user_name) < 0;
    });
    m_list->clear();
    for (const auto& choice : list)
        m_list->addItem(choice.user_name, choice.id);
    int index = m_list->findData(current);
    if (index < 0 && m_list->count() > 0)
        index = 0;
    m_list->setCurrentIndex(index);
    m_current = index >= 0 ? m_list->itemData(index) : QVariant();
    m_inserting = false;
    display(m_current.isNull() ? core::Row{} : users.row(m_current).value_or(core::Row{}));
    bar().browse(m_list->count() > 0);
}

void StammUserDialog::display(const core::Row& row)
{
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it)
        it.value()->setText(row.value(it.key()).toString());
}

void StammUserDialog::onAction(EditAction action)
{
    switch (action) {
    case EditAction::Neu:
        m_inserting = true;
        display({});
        m_fields.value(kUserName)->setFocus();
        break;
    case EditAction::Aendern:
        m_inserting = false;
        m_fields.value(kUserName)->setFocus();
        break;
    case EditAction::Speichern:
        save();
        break;
    case EditAction::Abbrechen:
        discardEdit();
        break;
    case EditAction::Loeschen:
        remove();
        break;
    default:
        break;
    }
}

void StammUserDialog::save()
{
    core::Row values;
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it)
        values.insert(it.key(), it.value()->text());
    core::guarded(m_ctx.prompter, [&] {
        reload(core::UserService(m_ctx.dm, m_ctx.session).save(m_inserting ? QVariant() : m_current, values));
    });
}

void StammUserDialog::discardEdit()
{
    core::guarded(m_ctx.prompter, [this] { reload(m_current); });
}

void StammUserDialog::remove()
{
    if (!m_ctx.prompter.warn(core::EditTexts::deleteQuestion + QStringLiteral("\r'")))
        return;
    core::guarded(m_ctx.prompter, [this] {
        const core::UserService users(m_ctx.dm, m_ctx.session);
        const auto before = users.choices();
        qsizetype position = 0;
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i].id == m_current)
                position = qsizetype(i);
        users.remove(m_current);
        // The list goes on with the user that now stands at the deleted one's place.
        const auto after = users.choices();
        if (after.empty()) {
            reload({});
            m_ctx.prompter.inform(QStringLiteral("Keine Datensätze vorhanden!"));
            return;
        }
        reload(after[size_t(std::min<qsizetype>(position, qsizetype(after.size()) - 1))].id);
    });
}

} // namespace orv::ui

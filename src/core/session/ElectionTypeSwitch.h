#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// The election-type switch: makes an organisation and one of its election types of the current
// election the current ones, with marks, status lines, menu and links. Each organisation keeps
// its own marked type; the program's type is the marked type of the marked organisation.
class ElectionTypeSwitch
{
public:
    struct Organisation
    {
        QVariant md_nr;
        QString auswahl;
        QString beh_bez_01;
    };
    struct Type
    {
        QVariant wa_nr;
        QString wahlart_ausw;
        QString wahlart_bez;
        QString wahlgeb_bez;
        QString wahldatum;
        QString wahlbereich;
        QString wvs_art_kennz;
        bool marked = false;
    };
    enum class Filter { All, Kommunalwahlen, Direktwahlen };

    ElectionTypeSwitch(DataModule& dm, Session& session, Prompter& prompter);

    // The checks of the menu command before the chooser opens: tells the user and returns false
    // when there is no organisation, or the current one has no election type.
    bool mayOpen();
    static QString noOrganisationMessage()
    {
        return QStringLiteral("Es wurde noch keine Organisation erfasst!");
    }
    static QString noTypeMessage()
    {
        return QStringLiteral("Für diese Organisation wurde noch keine Wahlart erfasst!");
    }

    std::vector<Organisation> organisations() const;
    // The marked organisation, else the one the program stands on.
    QVariant preselectedOrganisation() const;
    // The organisation's types of the current election, restricted by the filter.
    std::vector<Type> types(const QVariant& md_nr, Filter filter = Filter::All) const;
    // Key of the marked type among them, else of the first; null when there is none.
    static QVariant preselectedType(const std::vector<Type>& types);

    // While choosing: the main window already names the organisation and type in view.
    void preview(const Organisation& org, const Type& type);
    // "Weiter": the chosen organisation and type become the current ones.
    void commit(const Organisation& org, const std::optional<Type>& type, Filter filter = Filter::All);
    // "Abbrechen": the marks stay; the status line names what was in view.
    void cancel(const Organisation& org, const std::optional<Type>& listed);

private:
    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
    // The preview changes the kind of areas in view; a cancelled choice gives it back.
    QString m_wahlbereichBefore;
};

} // namespace orv::core

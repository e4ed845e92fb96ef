#pragma once

#include <QString>
#include <QStringList>

namespace orv::core {

class DataModule;
class Session;

// The state the installation serves: asked for at the first start, and at every start until it
// is answered, and changeable in the program settings. New elections take their folders from it.
class StateSwitch
{
public:
    StateSwitch(DataModule& dm, Session& session);

    // The states offered, by their names in table bundesland.
    static QStringList names();
    // The name of the marked state; empty when none was chosen yet.
    QString chosen() const;
    // Marks the named state and makes it the current one.
    void choose(const QString& name);

    static QString question()
    {
        return QStringLiteral("Für welches Bundesland richten Sie Orvanto (P) ein?");
    }

private:
    DataModule& m_dm;
    Session& m_session;
};

} // namespace orv::core

#pragma once

#include "highscoretable.h"
#include "settingsstore.h"

namespace Marbellan {

// Counts the table's reads of the store, and lets another copy of the game
// enter a score right after each, so a view made of two reads shows a table
// that no file ever held.
class ChangingTable : public HighScoreTable
{
public:
    ChangingTable(SettingsStore &store, HighScoreTable &other) : HighScoreTable(store), m_other(other) {}

    mutable int reads = 0;

protected:
    IniReader readTable() const override
    {
        ++reads;
        const IniReader now = HighScoreTable::readTable();
        m_other.AddHighScore(5000 + reads);
        return now;
    }

private:
    HighScoreTable &m_other;
};

} // namespace Marbellan

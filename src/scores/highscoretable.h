#pragma once

#include "naminglock.h"

#include <QList>
#include <QString>

#include <optional>

namespace Marbellan {

class IniReader;
class SettingsStore;
struct SettingWrite;

// What became of a new entry's name.
enum class Naming { Stored, EntryGone, Refused };

struct HighScoreSlot
{
    QString name;
    QString score;
};

// The ten best scores, slot 1 the best. Kept only in the settings store: every
// call reads or writes the store, so a missing key simply reads as its default.
class HighScoreTable
{
public:
    static constexpr int SlotCount = 10;
    // What AddHighScore gives back when the score has no place in the table or
    // the store refused the entry.
    static constexpr int NoSlot = 0;

    explicit HighScoreTable(SettingsStore &store);

    // 1 <= k <= SlotCount for every slot argument below.
    static int DefaultScore(int k);

    // Both texts exactly as stored, or their defaults.
    HighScoreSlot ReadSlot(int k) const;
    // Slots 1 to 10 as ReadSlot gives them, all from one read of the store.
    QList<HighScoreSlot> ReadTable() const;
    // The number at the start of the slot's score text; 0 when there is none.
    double SlotScore(int k) const;
    bool IsHighScore(int score) const;

    // Inserts score below every equal or better one with an empty name and
    // returns its slot, as one change of the store made to the table as it is at
    // that moment. Writes nothing and returns NoSlot when the score does not beat
    // slot 10, or when the store refuses the change (the store reports it).
    int AddHighScore(int score);

    bool SetSlotName(int k, const QString &name);
    // Gives the name to the entry the last AddHighScore made at slot k, wherever
    // other instances' insertions have pushed it since. Entries of equal score keep
    // their order, so it is the one of its rank among them. After a ResetTable it
    // is slot k's reset entry instead. Stores nothing when the entry has left the
    // table, has a name already, or was wiped by another instance's reset (even
    // when an equal score has taken its place since). Once the name is stored or
    // the entry found gone, it no longer waits.
    Naming NameNewEntry(int k, const QString &name);
    // For slots 1 to 10 in order, name "Anon", then the slot's default score, as
    // one change of the store.
    bool ResetTable();

private:
    // An entry the table made that still waits for its name.
    struct NewEntry
    {
        int slot;
        QString score; // as stored
        QString name;  // as stored while it waits
        int rank;      // 1 for the first entry of its score in the table, 2 for the next ...
        QString resets; // the table's count of resets made while another copy waited, as it was then
    };

    int newEntrySlot(const IniReader &now) const;
    QList<SettingWrite> resetWrites(const IniReader &now, QString &resets) const;

    SettingsStore &m_store;
    std::optional<NewEntry> m_newEntry;
    // Held while m_newEntry waits, so that a reset in another copy sees it.
    NamingLock m_naming;
};

} // namespace Marbellan

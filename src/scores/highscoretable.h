#pragma once

#include <QString>

namespace Marbellan {

class SettingsStore;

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
    virtual ~HighScoreTable() = default;

    // 1 <= k <= SlotCount for every slot argument below.
    static int DefaultScore(int k);

    // Both texts exactly as stored, or their defaults.
    HighScoreSlot ReadSlot(int k) const;
    // The number at the start of the slot's score text; 0 when there is none.
    double SlotScore(int k) const;
    bool IsHighScore(int score) const;

    // Inserts score below every equal or better one with an empty name and
    // returns its slot. Writes nothing and returns NoSlot when the score does not
    // beat slot 10. Stops at the first write the store refuses (the store reports
    // it) and then returns NoSlot as well.
    int AddHighScore(int score);

    bool SetSlotName(int k, const QString &name);
    // Name "Anon", then the slot's default score.
    bool ResetSlot(int k);

protected:
    // The one place the table writes; a test can watch the order of writes here.
    virtual bool writeKey(const QString &key, const QString &text);

private:
    QString readKey(const QString &key, const QString &defaultText) const;
    int slotFor(int score) const;
    bool moveDown(int k);

    SettingsStore &m_store;
};

} // namespace Marbellan

#include "highscoretable.h"

#include "numbertext.h"
#include "programfacts.h"
#include "settingsstore.h"

namespace Marbellan {

static const QString DefaultName = QStringLiteral("Anon");

static QString nameKey(int k)
{
    return QStringLiteral("Name") + DigitsText(k);
}

static QString scoreKey(int k)
{
    return QStringLiteral("Score") + DigitsText(k);
}

HighScoreTable::HighScoreTable(SettingsStore &store)
    : m_store(store)
{
}

int HighScoreTable::DefaultScore(int k)
{
    return 1100 - 100 * k;
}

// Slot k's keys in one view of the table, with their defaults.
static QString nameIn(const SettingsSnapshot &now, int k)
{
    return now.value(nameKey(k), DefaultName);
}

static QString scoreIn(const SettingsSnapshot &now, int k)
{
    return now.value(scoreKey(k), DigitsText(HighScoreTable::DefaultScore(k)));
}

HighScoreSlot HighScoreTable::ReadSlot(int k) const
{
    const SettingsSnapshot now = readTable();
    return {nameIn(now, k), scoreIn(now, k)};
}

QList<HighScoreSlot> HighScoreTable::ReadTable() const
{
    const SettingsSnapshot now = readTable();
    QList<HighScoreSlot> rows;
    for (int k = 1; k <= SlotCount; ++k)
        rows.append({nameIn(now, k), scoreIn(now, k)});
    return rows;
}

double HighScoreTable::SlotScore(int k) const
{
    return LeadingNumber(scoreIn(readTable(), k));
}

bool HighScoreTable::IsHighScore(int score) const
{
    return score > SlotScore(SlotCount);
}

// How many entries from slot 1 to slot k hold a score equal to score's.
static int rankAt(const SettingsSnapshot &now, int k, double score)
{
    int rank = 0;
    for (int j = 1; j <= k; ++j)
        rank += LeadingNumber(scoreIn(now, j)) == score;
    return rank;
}

// The slot of the rank-th entry whose score equals score; NoSlot when there are fewer.
static int slotOfRank(const SettingsSnapshot &now, double score, int rank)
{
    for (int j = 1; j <= HighScoreTable::SlotCount; ++j) {
        if (LeadingNumber(scoreIn(now, j)) == score && --rank == 0)
            return j;
    }
    return HighScoreTable::NoSlot;
}

// The first slot the score strictly beats, so equal scores stay above it.
static int slotFor(const SettingsSnapshot &now, int score)
{
    for (int j = 1; j <= HighScoreTable::SlotCount; ++j) {
        if (score > LeadingNumber(scoreIn(now, j)))
            return j;
    }
    return HighScoreTable::NoSlot;
}

// From the bottom up, score before name, so each slot is copied before it is
// overwritten; then the new entry, its name first. Texts are copied as read, so a
// hand-edited score keeps its exact text.
static QList<SettingWrite> insertion(const SettingsSnapshot &now, int k, int score)
{
    QList<SettingWrite> writes;
    for (int i = HighScoreTable::SlotCount; i > k; --i) {
        writes.append({scoreKey(i), scoreIn(now, i - 1)});
        writes.append({nameKey(i), nameIn(now, i - 1)});
    }
    writes.append({nameKey(k), QString()});
    writes.append({scoreKey(k), DigitsText(score)});
    return writes;
}

static QList<SettingWrite> reset(int k)
{
    return {{nameKey(k), DefaultName}, {scoreKey(k), DigitsText(HighScoreTable::DefaultScore(k))}};
}

int HighScoreTable::AddHighScore(int score)
{
    int k = NoSlot;
    int rank = 0;
    const bool stored = changeTable([&](const SettingsSnapshot &now) {
        k = slotFor(now, score);
        // Every equal score above stays above, so the new entry comes after them.
        rank = k == NoSlot ? 0 : rankAt(now, k - 1, score) + 1;
        return k == NoSlot ? QList<SettingWrite>() : insertion(now, k, score);
    });
    if (!stored || k == NoSlot)
        return NoSlot;
    m_newEntry = NewEntry {k, DigitsText(score), QString(), rank};
    return k;
}

bool HighScoreTable::SetSlotName(int k, const QString &name)
{
    return changeTable([&](const SettingsSnapshot &) { return QList<SettingWrite> {{nameKey(k), name}}; });
}

Naming HighScoreTable::NameNewEntry(int k, const QString &name)
{
    // An entry the table did not make is named where it stands.
    if (!m_newEntry || m_newEntry->slot != k)
        return SetSlotName(k, name) ? Naming::Stored : Naming::Refused;
    const NewEntry entry = *m_newEntry;
    int named = NoSlot;
    const bool stored = changeTable([&](const SettingsSnapshot &now) {
        // Other insertions push an entry down or out, never past an equal score.
        named = slotOfRank(now, LeadingNumber(entry.score), entry.rank);
        if (named != NoSlot && (scoreIn(now, named) != entry.score || nameIn(now, named) != entry.name))
            named = NoSlot;
        return named == NoSlot ? QList<SettingWrite>() : QList<SettingWrite> {{nameKey(named), name}};
    });
    if (!stored)
        return Naming::Refused;
    if (named == NoSlot)
        return Naming::EntryGone;
    m_newEntry.reset();
    return Naming::Stored;
}

bool HighScoreTable::ResetSlot(int k)
{
    return changeTable([&](const SettingsSnapshot &) { return reset(k); });
}

bool HighScoreTable::ResetTable()
{
    const bool stored = changeTable([](const SettingsSnapshot &) {
        QList<SettingWrite> writes;
        for (int k = 1; k <= SlotCount; ++k)
            writes += reset(k);
        return writes;
    });
    // The entry waiting for a name is now its slot's reset one.
    if (stored && m_newEntry)
        m_newEntry = NewEntry {m_newEntry->slot, DigitsText(DefaultScore(m_newEntry->slot)), DefaultName, 1};
    return stored;
}

bool HighScoreTable::changeTable(const Change &change)
{
    return m_store.ChangeSettings(ProgramTitle(), SettingsSection, change);
}

SettingsSnapshot HighScoreTable::readTable() const
{
    return m_store.ReadSection(ProgramTitle(), SettingsSection);
}

} // namespace Marbellan

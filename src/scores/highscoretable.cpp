#include "highscoretable.h"

#include "inireader.h"
#include "iniwriter.h"
#include "numbertext.h"
#include "settingsstore.h"

#include <QFileInfo>

namespace Marbellan {

static const QString DefaultName = QStringLiteral("Anon");
// Counts the resets made while another copy of the game waited for a name, so
// that copy knows its entry is gone, even where an equal score has taken its
// place since. Earlier versions ignore it; a copy that plays alone never writes
// it, so ordinary files keep their bytes.
static const QString ResetsKey = QStringLiteral("Resets");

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
    , m_naming(QFileInfo(store.filePath()).path())
{
    QStringList keys {ResetsKey};
    for (int k = 1; k <= SlotCount; ++k)
        keys << nameKey(k) << scoreKey(k);
    m_store.addKeys(keys);
}

int HighScoreTable::DefaultScore(int k)
{
    return 1100 - 100 * k;
}

// Slot k's keys in one view of the table, with their defaults.
static QString nameIn(const IniReader &now, int k)
{
    return now.text(nameKey(k)).value_or(DefaultName);
}

static QString scoreIn(const IniReader &now, int k)
{
    return now.text(scoreKey(k)).value_or(DigitsText(HighScoreTable::DefaultScore(k)));
}

HighScoreSlot HighScoreTable::ReadSlot(int k) const
{
    const IniReader now = m_store.ReadSection();
    return {nameIn(now, k), scoreIn(now, k)};
}

QList<HighScoreSlot> HighScoreTable::ReadTable() const
{
    const IniReader now = m_store.ReadSection();
    QList<HighScoreSlot> rows;
    for (int k = 1; k <= SlotCount; ++k)
        rows.append({nameIn(now, k), scoreIn(now, k)});
    return rows;
}

double HighScoreTable::SlotScore(int k) const
{
    return LeadingNumber(scoreIn(m_store.ReadSection(), k));
}

bool HighScoreTable::IsHighScore(int score) const
{
    return score > SlotScore(SlotCount);
}

// How many entries from slot 1 to slot k hold a score equal to score's.
static int rankAt(const IniReader &now, int k, double score)
{
    int rank = 0;
    for (int j = 1; j <= k; ++j)
        rank += LeadingNumber(scoreIn(now, j)) == score;
    return rank;
}

// The slot of the rank-th entry whose score equals score; NoSlot when there are fewer.
static int slotOfRank(const IniReader &now, double score, int rank)
{
    for (int j = 1; j <= HighScoreTable::SlotCount; ++j) {
        if (LeadingNumber(scoreIn(now, j)) == score && --rank == 0)
            return j;
    }
    return HighScoreTable::NoSlot;
}

// The first slot the score strictly beats, so equal scores stay above it.
static int slotFor(const IniReader &now, int score)
{
    for (int j = 1; j <= HighScoreTable::SlotCount; ++j) {
        if (score > LeadingNumber(scoreIn(now, j)))
            return j;
    }
    return HighScoreTable::NoSlot;
}

// Each slot moved down takes the texts the slot above it holds in now, so the
// writes could come in any order; the order decides only where keys the file
// lacks are added: from the bottom up, score before name, then the new entry,
// its name first, as the game has always added them. Texts are copied as read,
// so a hand-edited score keeps its exact text.
static QList<SettingWrite> insertion(const IniReader &now, int k, int score)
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

int HighScoreTable::AddHighScore(int score)
{
    int k = NoSlot;
    int rank = 0;
    QString resets;
    const bool stored = m_store.ChangeSettings([&](const IniReader &now) {
        k = slotFor(now, score);
        // Every equal score above stays above, so the new entry comes after them.
        rank = k == NoSlot ? 0 : rankAt(now, k - 1, score) + 1;
        resets = now.text(ResetsKey).value_or(QString());
        if (k == NoSlot)
            return QList<SettingWrite>();
        // Before the entry is written, so no reset can meet the entry without the lock.
        m_naming.take();
        return insertion(now, k, score);
    });
    if (!stored || k == NoSlot) {
        if (!m_newEntry)
            m_naming.release();
        return NoSlot;
    }
    m_newEntry = NewEntry {k, DigitsText(score), QString(), rank, resets};
    return k;
}

bool HighScoreTable::SetSlotName(int k, const QString &name)
{
    return m_store.ChangeSettings([&](const IniReader &) { return QList<SettingWrite> {{nameKey(k), name}}; });
}

// Where the entry waiting for its name stands in now; NoSlot when it is gone.
// Other insertions push an entry down or out, never past an equal score, and
// only a reset made since its insertion could have put an entry just like it there.
int HighScoreTable::newEntrySlot(const IniReader &now) const
{
    if (!m_newEntry || now.text(ResetsKey).value_or(QString()) != m_newEntry->resets)
        return NoSlot;
    // Unseen by others for a while (the lock never taken, or the folder made
    // anew since), a reset may have counted nothing: the entry counts as gone,
    // so the name never lands on another copy's entry. Where no copy can look at
    // the folder, every reset counted itself.
    if (!m_naming.heldOnFolder() && m_naming.canBeLookedAt())
        return NoSlot;
    const int k = slotOfRank(now, LeadingNumber(m_newEntry->score), m_newEntry->rank);
    if (k == NoSlot || scoreIn(now, k) != m_newEntry->score || nameIn(now, k) != m_newEntry->name)
        return NoSlot;
    return k;
}

Naming HighScoreTable::NameNewEntry(int k, const QString &name)
{
    // An entry the table did not make is named where it stands.
    if (!m_newEntry || m_newEntry->slot != k)
        return SetSlotName(k, name) ? Naming::Stored : Naming::Refused;
    int named = NoSlot;
    const bool stored = m_store.ChangeSettings([&](const IniReader &now) {
        named = newEntrySlot(now);
        return named == NoSlot ? QList<SettingWrite>() : QList<SettingWrite> {{nameKey(named), name}};
    });
    if (!stored)
        return Naming::Refused;
    m_newEntry.reset();
    m_naming.release();
    return named == NoSlot ? Naming::EntryGone : Naming::Stored;
}

// The writes that reset the table, and the count of resets when another copy
// waits for a name: its entry is gone, wherever it stood.
QList<SettingWrite> HighScoreTable::resetWrites(const IniReader &now, QString &resets) const
{
    QList<SettingWrite> writes;
    for (int k = 1; k <= SlotCount; ++k)
        writes += {{nameKey(k), DefaultName}, {scoreKey(k), DigitsText(DefaultScore(k))}};
    resets = now.text(ResetsKey).value_or(QString());
    if (m_naming.heldByOthers()) {
        const double count = LeadingNumber(resets);
        resets = DigitsText(count >= 0 && count < 1e9 ? int(count) + 1 : 1);
        writes.append({ResetsKey, resets});
    }
    return writes;
}

bool HighScoreTable::ResetTable()
{
    QString resets;
    const bool stored = m_store.ChangeSettings([&](const IniReader &now) { return resetWrites(now, resets); });
    // The entry waiting for a name is now its slot's reset one.
    if (stored && m_newEntry)
        m_newEntry = NewEntry {m_newEntry->slot, DigitsText(DefaultScore(m_newEntry->slot)), DefaultName, 1, resets};
    return stored;
}

} // namespace Marbellan

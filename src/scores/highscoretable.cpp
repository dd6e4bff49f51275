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

HighScoreSlot HighScoreTable::ReadSlot(int k) const
{
    return {readKey(nameKey(k), DefaultName), readKey(scoreKey(k), DigitsText(DefaultScore(k)))};
}

double HighScoreTable::SlotScore(int k) const
{
    return LeadingNumber(readKey(scoreKey(k), DigitsText(DefaultScore(k))));
}

bool HighScoreTable::IsHighScore(int score) const
{
    return score > SlotScore(SlotCount);
}

int HighScoreTable::AddHighScore(int score)
{
    const int k = slotFor(score);
    if (k == NoSlot)
        return NoSlot;
    if (!moveDown(k))
        return NoSlot;
    // The name first: until the window stores the typed one, the slot reads empty.
    if (!writeKey(nameKey(k), QString()) || !writeKey(scoreKey(k), DigitsText(score)))
        return NoSlot;
    return k;
}

bool HighScoreTable::SetSlotName(int k, const QString &name)
{
    return writeKey(nameKey(k), name);
}

bool HighScoreTable::ResetSlot(int k)
{
    return writeKey(nameKey(k), DefaultName) && writeKey(scoreKey(k), DigitsText(DefaultScore(k)));
}

bool HighScoreTable::writeKey(const QString &key, const QString &text)
{
    return m_store.WriteSetting(ProgramTitle(), SettingsSection, key, text);
}

QString HighScoreTable::readKey(const QString &key, const QString &defaultText) const
{
    return m_store.ReadSetting(ProgramTitle(), SettingsSection, key, defaultText);
}

// The first slot the score strictly beats, so equal scores stay above it.
int HighScoreTable::slotFor(int score) const
{
    for (int j = 1; j <= SlotCount; ++j) {
        if (score > SlotScore(j))
            return j;
    }
    return NoSlot;
}

// From the bottom up, so each slot is copied before it is overwritten. Texts are
// copied as read, so a hand-edited score keeps its exact text.
bool HighScoreTable::moveDown(int k)
{
    for (int i = SlotCount; i > k; --i) {
        const HighScoreSlot above = ReadSlot(i - 1);
        if (!writeKey(scoreKey(i), above.score) || !writeKey(nameKey(i), above.name))
            return false;
    }
    return true;
}

} // namespace Marbellan

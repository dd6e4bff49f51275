#pragma once

// Players' steps on one settings folder, each player in a copy of the game of
// their own (a store and a table of its own), and the tables of such steps that
// the scores tests play through the table's calls and the window tests through
// the window.
#include "highscoretable.h"
#include "settingsfixture.h"
#include "settingsstore.h"

#include <QDir>
#include <QStringList>
#include <QtTest>

#include <map>
#include <memory>

namespace Marbellan::Testing {

struct ScoreCopy
{
    explicit ScoreCopy(const QString &root) : store(root) {}
    SettingsStore store;
    HighScoreTable table {store};
    // The slot of the entry its game made last.
    int entered = HighScoreTable::NoSlot;
};

// How a player acts in a copy: names its entry, or resets the table.
class ScoreHands
{
public:
    virtual ~ScoreHands() = default;
    // The copy's game has just entered a score, at copy.entered.
    virtual void entered(ScoreCopy &) {}
    virtual Naming name(ScoreCopy &copy, const QString &name) = 0;
    virtual bool reset(ScoreCopy &copy) = 0;
};

// Through the table's own calls, as the window makes them.
class TableHands : public ScoreHands
{
public:
    Naming name(ScoreCopy &copy, const QString &name) override { return copy.table.NameNewEntry(copy.entered, name); }
    bool reset(ScoreCopy &copy) override { return copy.table.ResetTable(); }
};

// The copies of one test, on the fixture's folder. Steps: "A150", A's game ends
// with 150 and enters it; "refused A600", A's game ends with 600 while no change
// can be stored (a folder at the lock's path), so nothing is entered and A's
// earlier entry still waits; "reset A", A clicks Reset Scores; "name A", A types
// "A" and clicks OK, and it is stored; "empty A", A clicks OK with nothing typed,
// and the empty name is stored; "gone A", A clicks OK and is told the entry has
// gone; "Name7=X", a writer of another kind stores X as Name7.
class ScoreSteps
{
public:
    explicit ScoreSteps(SettingsFixture &f) : m_f(f) {}

    void play(const QStringList &steps, ScoreHands &hands)
    {
        for (const QString &step : steps) {
            const QStringList words = step.split(u' ');
            if (step.contains(u'=')) {
                const qsizetype split = step.indexOf(u'=');
                QVERIFY(m_f.store.WriteSetting(step.left(split), step.mid(split + 1)));
            } else if (words.size() == 1) {
                ScoreCopy &copy = player(step.left(1));
                copy.entered = copy.table.AddHighScore(step.mid(1).toInt());
                QVERIFY2(copy.entered != HighScoreTable::NoSlot, qPrintable(step));
                hands.entered(copy);
            } else if (words[0] == "refused") {
                const QString lock = m_f.filePath() + QStringLiteral(".lock");
                QVERIFY(QDir().mkpath(lock));
                const int slot = player(words[1].left(1)).table.AddHighScore(words[1].mid(1).toInt());
                QVERIFY(QDir(lock).removeRecursively());
                QVERIFY2(slot == HighScoreTable::NoSlot, qPrintable(step));
            } else if (words[0] == "reset") {
                QVERIFY2(hands.reset(player(words[1])), qPrintable(step));
            } else {
                ScoreCopy &copy = player(words[1]);
                const Naming expected = words[0] == "gone" ? Naming::EntryGone : Naming::Stored;
                const QString name = words[0] == "empty" ? QString() : words[1];
                QVERIFY2(hands.name(copy, name) == expected, qPrintable(step));
            }
        }
    }

private:
    ScoreCopy &player(const QString &name)
    {
        auto &copy = m_copies[name];
        if (!copy)
            copy = std::make_unique<ScoreCopy>(m_f.root.path());
        return *copy;
    }

    SettingsFixture &m_f;
    std::map<QString, std::unique_ptr<ScoreCopy>> m_copies;
};

inline QStringList DefaultScoreTexts()
{
    return {"1000", "900", "800", "700", "600", "500", "400", "300", "200", "100"};
}

// Ten "Anon", with slot k's name, if given, replaced.
inline QStringList AnonsWith(int k = 0, const QString &name = QString())
{
    QStringList list(HighScoreTable::SlotCount, QStringLiteral("Anon"));
    if (k > 0)
        list[k - 1] = name;
    return list;
}

// Copies that wait for a name while others enter, reset and name: each name
// goes to its own entry alone, and a reset counts itself only while another
// copy waits.
inline void AddNamingRows()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("names"); // slots 1 to 10 afterwards
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<QString>("resets");    // the stored count; empty: no such line
    QTest::addColumn<QByteArray>("file");   // the whole file afterwards, where a row says it
    QStringList scores150 = DefaultScoreTexts();
    scores150[9] = "150";
    const QStringList scores500 {"1000", "900", "800", "700", "600", "500", "500", "400", "300", "200"};
    QTest::newRow("B's entry pushed out, A resets and scores B's score: B's name is not stored on A's entry")
        << QStringList {"B150", "A2000", "name A", "reset A", "A150", "gone B", "name A"} << AnonsWith(10, "A")
        << scores150 << "1" << QByteArray();
    QTest::newRow("a reset while another copy waits with its entry in the table")
        << QStringList {"B500", "reset A", "A500", "gone B", "name A"} << AnonsWith(7, "A") << scores500 << "1"
        << QByteArray();
    QTest::newRow("both wait, A resets: B's entry is gone, A names its slot's reset entry")
        << QStringList {"A500", "B350", "reset A", "gone B", "name A"} << AnonsWith(7, "A") << DefaultScoreTexts()
        << "1" << QByteArray();
    QTest::newRow("a count already stored goes up by one")
        << QStringList {"Resets=41", "B500", "reset A", "gone B"} << AnonsWith() << DefaultScoreTexts() << "42"
        << QByteArray();
    // Slot 10's lines where the entry put them, then the others, and no line more.
    QByteArray reset = "[Settings]\nName10=Anon\nScore10=100\n";
    for (int k = 1; k < HighScoreTable::SlotCount; ++k)
        reset += "Name" + QByteArray::number(k) + "=Anon\nScore" + QByteArray::number(k) + "="
                 + QByteArray::number(HighScoreTable::DefaultScore(k)) + "\n";
    QTest::newRow("a lone player's reset after an empty name adds nothing")
        << QStringList {"A150", "empty A", "reset A"} << AnonsWith() << DefaultScoreTexts() << "" << reset;
    QTest::newRow("a lone player's reset while naming their own entry adds nothing")
        << QStringList {"A150", "reset A", "name A"} << AnonsWith(10, "A") << DefaultScoreTexts() << ""
        << QByteArray();
    QTest::newRow("a reset after the other copy named its entry adds nothing")
        << QStringList {"B500", "name B", "reset A"} << AnonsWith() << DefaultScoreTexts() << "" << QByteArray();
    QTest::newRow("a reset after the other copy's entry was found gone adds nothing")
        << QStringList {"B150", "A2000", "gone B", "name A", "reset A"} << AnonsWith() << DefaultScoreTexts() << ""
        << QByteArray();
    QTest::newRow("the waiting entry's row renamed by another writer keeps that name")
        << QStringList {"A500", "Name7=X", "gone A"} << AnonsWith(7, "X") << scores500 << "" << QByteArray();
    // The refused one made no entry, so the earlier one still waits, seen by others.
    QTest::newRow("an entry refused while the copy's earlier one waits: a reset meanwhile counts itself")
        << QStringList {"A500", "refused A600", "reset B", "gone A"} << AnonsWith() << DefaultScoreTexts() << "1"
        << QByteArray();
}

// What a table of AddNamingRows leaves: the rows, the count, the file where the
// row gives it, and no file beside it (the lock of the waiting copies makes none).
inline void CompareNamingOutcome(SettingsFixture &f, const QStringList &names, const QStringList &scores,
                                 const QString &resets, const QByteArray &file)
{
    const HighScoreTable table(f.store);
    QStringList storedNames;
    QStringList storedScores;
    for (const HighScoreSlot &slot : table.ReadTable()) {
        storedNames.append(slot.name);
        storedScores.append(slot.score);
    }
    QCOMPARE(storedNames, names);
    QCOMPARE(storedScores, scores);
    if (resets.isEmpty())
        QVERIFY2(!f.fileBytes().contains("Resets"), f.fileBytes().constData());
    else
        QCOMPARE(f.stored("Resets"), resets);
    if (!file.isEmpty())
        QCOMPARE(f.fileBytes(), file);
    QCOMPARE(QDir(f.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList {"Marbellan.conf"});
}

} // namespace Marbellan::Testing

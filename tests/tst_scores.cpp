/*
 * Checks the high-score table, from the rule that turns a stored text into a number up to
 * processes that write at once or are killed while writing. An entry is made in two steps:
 * AddHighScore() stores the score with an empty name and gives its slot, and NameNewEntry() later
 * has to find that entry again, though another copy may have moved it or reset the table
 * meanwhile. The tests compare what the table reads, the bytes of the file and how often it is
 * opened. The helpers at the top work out expected tables without the tested class.
 */
#include "changingtable.h"
#include "settingsfile.h"
#include "highscoretable.h"
#include "numbertext.h"
#include "scoresteps.h"
#include "settingsfixture.h"
#include "settingsstore.h"

#include <QtTest>

#include <csignal>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// Thirty digits are more than a 64-bit integer holds, so the text must be kept as it is, and its
// number can only be a double near it.
const QString Digits30 = QStringLiteral("123456789012345678901234567890");

// The writes an insertion at slot makes, as "key=text", for the table it leaves
// (names and scores): from the bottom up, score before name, then the new
// entry, its name first. Keys a file lacks are added in this order.
QStringList insertionWrites(int slot, const QStringList &names, const QStringList &scores)
{
    QStringList writes;
    // Slot i is element i - 1 of the lists. For slot 8 the loop writes Score10, Name10, Score9,
    // Name9; for slot 10 it makes no pass, and just the new entry is written.
    for (int i = 10; i > slot; --i)
        writes << QStringLiteral("Score%1=%2").arg(i).arg(scores[i - 1]) << QStringLiteral("Name%1=%2").arg(i).arg(names[i - 1]);
    writes << QStringLiteral("Name%1=").arg(slot) << QStringLiteral("Score%1=%2").arg(slot).arg(scores[slot - 1]);
    return writes;
}

// The table works on the store of the base class, which is constructed before it and destroyed
// after it.
struct Fixture : SettingsFixture
{
    HighScoreTable table {store};

    // Each entry "Key=text", stored through the store so the text is exact.
    void storeEntries(const QStringList &entries)
    {
        for (const QString &entry : entries) {
            // Splits at the first equals sign, so a text may hold more of them: "Name9=a=b" gives
            // the key Name9 and the text "a=b".
            const qsizetype split = entry.indexOf(u'=');
            // A failure here is recorded but leaves just this helper; the test that called it goes
            // on.
            QVERIFY(store.WriteSetting(entry.left(split), entry.mid(split + 1)));
        }
    }

    QStringList names() const
    {
        QStringList list;
        for (int k = 1; k <= HighScoreTable::SlotCount; ++k)
            list.append(table.ReadSlot(k).name);
        return list;
    }

    QStringList scores() const
    {
        QStringList list;
        for (int k = 1; k <= HighScoreTable::SlotCount; ++k)
            list.append(table.ReadSlot(k).score);
        return list;
    }
};

struct Entry
{
    QString name;
    QString score;
    // Name and score both have to match. QList's own == builds on this, so whole tables can be
    // compared.
    friend bool operator==(const Entry &, const Entry &) = default;
};
using Table = QList<Entry>;

// Worked out here and not asked of the tested class: slot 1 has 1100 - 100 = 1000, slot 10 has
// 1100 - 1000 = 100.
Table defaultTable()
{
    Table table;
    for (int k = 1; k <= 10; ++k)
        table.append({"Anon", QString::number(1100 - 100 * k)});
    return table;
}

// Reads the keys straight from the store, past HighScoreTable, and fills in the default for a key
// the file lacks, so a store with no file gives the same as defaultTable().
Table storedTable(const SettingsFixture &f)
{
    Table table;
    for (int k = 1; k <= 10; ++k)
        table.append({f.store.ReadSetting("Name" + QString::number(k), "Anon"),
                      f.store.ReadSetting("Score" + QString::number(k), QString::number(1100 - 100 * k))});
    return table;
}

QString describe(const Table &table)
{
    QStringList rows;
    for (const Entry &entry : table)
        rows.append(entry.name + ' ' + entry.score);
    return rows.join(", ");
}

// What the writer's announced change makes of table; insertedAt keeps the slot
// of the last insertion, where its naming looks first.
Table changed(Table table, const QString &announced, qsizetype &insertedAt)
{
    // The first word is the kind of change and the second its score; "reset" needs no score. A
    // word other than "reset" and "insert" is taken as the naming of an entry.
    const QStringList words = announced.split(' ');
    if (words[0] == "reset")
        return defaultTable();
    const QString score = words.value(1);
    if (words[0] == "insert") {
        qsizetype k = 0;
        // Equal scores are passed, so a new entry goes below them: 500 in the default table stops
        // at index 6, which is slot 7. A score that passes all ten is put at the end and dropped
        // again by removeLast().
        while (k < table.size() && score.toDouble() <= table[k].score.toDouble())
            ++k;
        table.insert(k, {QString(), score});
        table.removeLast();
        insertedAt = k;
    } else {
        // An older unnamed entry with the same score lies above the slot of the insertion, so
        // starting there keeps the name off it. Entries added since can only have pushed this one
        // down.
        for (qsizetype k = insertedAt; k < table.size(); ++k) {
            if (table[k].score == score && table[k].name.isEmpty()) {
                table[k].name = "N" + score;
                break;
            }
        }
    }
    return table.mid(0, 10);
}

QStringList defaultScores()
{
    return {"1000", "900", "800", "700", "600", "500", "400", "300", "200", "100"};
}

QStringList anons()
{
    return QStringList(HighScoreTable::SlotCount, QStringLiteral("Anon"));
}

// anons() with one slot's name replaced.
QStringList anonsWith(int k, const QString &name)
{
    QStringList list = anons();
    list[k - 1] = name;
    return list;
}

} // namespace

class TestScores : public QObject
{
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void digitsText();
    void emptyStoreReadsDefaultsAndCreatesNothing();
    void handEditedScoreReadsByTheNumberRule_data();
    void handEditedScoreReadsByTheNumberRule();
    void isHighScore_data();
    void isHighScore();
    void addHighScore_data();
    void addHighScore();
    void addHighScoreWriteOrder_data();
    void addHighScoreWriteOrder();
    void movedSlotsAreStoredInFull();
    void scoreIsStoredAsPlainDigits();
    void setSlotNameKeepsAnyText_data();
    void setSlotNameKeepsAnyText();
    void resetTableIsOneChangeInSlotOrder();
    void refusedStoreIsReportedOnceAndWritingStops();
    void refusedInsertionChangesNothing();
    void newEntryIsNamedWhereverItWasPushed_data();
    void newEntryIsNamedWhereverItWasPushed();
    void equalScoresAreNamedInTheirOrder_data();
    void equalScoresAreNamedInTheirOrder();
    void resetByAnotherCopyLeavesItsEqualScoreToIt_data();
    void resetByAnotherCopyLeavesItsEqualScoreToIt();
    void aNameGoesOnlyToItsOwnEntry_data();
    void aNameGoesOnlyToItsOwnEntry();
    void aCopyThatEndedNoLongerWaits();
    void aRefusedEntryDoesNotWait();
    void aRefusedNamingLockLeavesNoDescriptorOpen();
    void readTableIsOneRead();
    void twoInstancesInsertingAtOnceKeepTheTableWhole();
    void killedWriterLeavesTheOldTableOrTheNew();
};

// The rule takes a number from the front of any text: blanks are skipped, then a sign, digits and
// a point are read as far as they go. What follows is ignored, and a text with no number counts as
// 0, so an edited file gives no error.
void TestScores::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("plain") << "1000" << 1000.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks skipped") << "  \t42" << 42.0;
    QTest::newRow("trailing text ignored") << "  42xyz" << 42.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("fraction") << "12.5" << 12.5;
    QTest::newRow("fraction only") << ".5" << 0.5;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("blank after sign stops") << "- 5" << 0.0;
    // Reading stops at the e, so "1e9" counts as 1 and not as a thousand million.
    QTest::newRow("exponent not part of it") << "1e9" << 1.0;
    QTest::newRow("forty digits") << QString(40, u'9') << 1e40;
    // 400 nines are beyond the range of a double, which ends at about 1.8e308. The result is the
    // largest finite double and not infinity.
    QTest::newRow("too large for a double") << QString(400, u'9') << std::numeric_limits<double>::max();
    QTest::newRow("too small for a double") << "0." + QString(400, u'0') + "1" << 0.0;
    QTest::newRow("line break is not a blank") << "\n5" << 0.0;
    // U+0665 is the Arabic-Indic digit five, a digit to Unicode, yet it does not count as one
    // here.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0665") << 0.0;
}

void TestScores::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(LeadingNumber(text), number);
}

void TestScores::digitsText()
{
    QCOMPARE(DigitsText(0), QStringLiteral("0"));
    QCOMPARE(DigitsText(1000), QStringLiteral("1000"));
    QCOMPARE(DigitsText(22904), QStringLiteral("22904"));
}

void TestScores::emptyStoreReadsDefaultsAndCreatesNothing()
{
    Fixture f;
    QCOMPARE(f.names(), anons());
    QCOMPARE(f.scores(), defaultScores());
    QCOMPARE(f.table.SlotScore(10), 100.0);
    QCOMPARE(HighScoreTable::DefaultScore(1), 1000);
    QCOMPARE(HighScoreTable::DefaultScore(10), 100);
    // Checked after the reads above: reading must not create the store's file, nor even a folder
    // for it.
    QVERIFY(QDir(f.root.path()).isEmpty());
}

void TestScores::handEditedScoreReadsByTheNumberRule_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("letters") << QByteArray("Score4=abc") << "abc" << 0.0;
    // The quotes belong to the file's format and keep the leading blanks in the text. The number
    // rule then skips the blanks and stops at the x.
    QTest::newRow("blanks and trailing letters") << QByteArray("Score4=\"  42xyz\"") << "  42xyz" << 42.0;
    QTest::newRow("negative") << QByteArray("Score4=-5") << "-5" << -5.0;
    QTest::newRow("exponent ignored") << QByteArray("Score4=1e9") << "1e9" << 1.0;
    QTest::newRow("thirty digits") << QByteArray("Score4=" + Digits30.toLatin1()) << Digits30 << 1.2345678901234568e29;
    // A key that is there without a text counts as 0. Were it taken as missing, slot 4 would read
    // as its default 700.
    QTest::newRow("empty text is not the default") << QByteArray("Score4=") << "" << 0.0;
}

void TestScores::handEditedScoreReadsByTheNumberRule()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QFETCH(double, number);
    Fixture f;
    f.writeSettings(line + '\n');
    QCOMPARE(f.table.ReadSlot(4).score, text);
    QCOMPARE(f.table.SlotScore(4), number);
    QCOMPARE(f.table.ReadSlot(4).name, QStringLiteral("Anon"));
}

void TestScores::isHighScore_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("qualifies");
    QTest::newRow("equal to the default 100") << QStringList() << 100 << false;
    QTest::newRow("one above the default 100") << QStringList() << 101 << true;
    QTest::newRow("zero on an empty store") << QStringList() << 0 << false;
    QTest::newRow("letters count as 0, and 0 does not beat 0") << QStringList {"Score10=abc"} << 0 << false;
    QTest::newRow("letters count as 0, beaten by 1") << QStringList {"Score10=abc"} << 1 << true;
    QTest::newRow("a negative text is beaten by 0") << QStringList {"Score10=-5"} << 0 << true;
    // 40 beats the 5 in slot 1 but not the 50 in slot 10, and a score qualifies by slot 10 alone.
    QTest::newRow("only slot 10 counts") << QStringList {"Score1=5", "Score10=50"} << 40 << false;
}

void TestScores::isHighScore()
{
    QFETCH(QStringList, stored);
    QFETCH(int, score);
    QFETCH(bool, qualifies);
    Fixture f;
    f.storeEntries(stored);
    QCOMPARE(f.table.IsHighScore(score), qualifies);
}

void TestScores::addHighScore_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("scores");

    QTest::newRow("350 takes slot 8 and the 100 drops out")
        << QStringList() << 350 << 8 << anonsWith(8, "")
        << QStringList {"1000", "900", "800", "700", "600", "500", "400", "350", "300", "200"};
    QTest::newRow("100 equals slot 10 and has no place")
        << QStringList() << 100 << int(HighScoreTable::NoSlot) << anons() << defaultScores();
    QTest::newRow("101 takes slot 10 and nothing moves")
        << QStringList() << 101 << 10 << anonsWith(10, "")
        << QStringList {"1000", "900", "800", "700", "600", "500", "400", "300", "200", "101"};
    QTest::newRow("500 goes below the stored 500")
        << QStringList() << 500 << 7 << anonsWith(7, "")
        << QStringList {"1000", "900", "800", "700", "600", "500", "500", "400", "300", "200"};
    QTest::newRow("1000 goes below the stored 1000")
        << QStringList() << 1000 << 2 << anonsWith(2, "")
        << QStringList {"1000", "1000", "900", "800", "700", "600", "500", "400", "300", "200"};
    QTest::newRow("above slot 1 every entry moves down")
        << QStringList {"Name1=Ann", "Name2=Bob", "Name3=Cy", "Name4=Di", "Name5=Ed",
                        "Name6=Flo", "Name7=Gus", "Name8=Hal", "Name9=Ida", "Name10=Jo"}
        << 5000 << 1
        << QStringList {"", "Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ida"}
        << QStringList {"5000", "1000", "900", "800", "700", "600", "500", "400", "300", "200"};
    // An entry goes to the first slot it beats. 550 fails against 1000, 900, 800 and 700, then
    // beats "abc", which counts as 0. That text moves to slot 6 as it stands, although it counts
    // for less than the 500 now below it.
    QTest::newRow("letters are beaten and move down unchanged, unsorted")
        << QStringList {"Score5=abc", "Name5=Eve"} << 550 << 5
        << QStringList {"Anon", "Anon", "Anon", "Anon", "", "Eve", "Anon", "Anon", "Anon", "Anon"}
        << QStringList {"1000", "900", "800", "700", "550", "abc", "500", "400", "300", "200"};
    // 5 is more than the 1 that "1e9" counts as, so it takes slot 1 even though the 900 further
    // down is higher.
    QTest::newRow("1e9 counts as 1, so 5 beats it and it moves unchanged")
        << QStringList {"Score1=1e9", "Score3=  42xyz"} << 5 << 1 << anonsWith(1, "")
        << QStringList {"5", "1e9", "900", "  42xyz", "700", "600", "500", "400", "300", "200"};
    QTest::newRow("thirty digits stay ahead")
        << QStringList {"Score1=" + Digits30} << 2000 << 2 << anonsWith(2, "")
        << QStringList {Digits30, "2000", "900", "800", "700", "600", "500", "400", "300", "200"};
    QTest::newRow("an empty score text counts as 0")
        << QStringList {"Score4="} << 1 << 4 << anonsWith(4, "")
        << QStringList {"1000", "900", "800", "1", "", "600", "500", "400", "300", "200"};
    QTest::newRow("0 beats -5 in slot 10")
        << QStringList {"Score10=-5"} << 0 << 10 << anonsWith(10, "")
        << QStringList {"1000", "900", "800", "700", "600", "500", "400", "300", "200", "0"};
    // Equals sign, semicolon, quotes, a line break and non-ASCII letters in one name. Moving the
    // entry reads the text and writes it again, so whatever the file format escapes has to come
    // back the same.
    const QString oddName = QString::fromUtf8("a=b;c \"q\"\nZoë 名前 🙂");
    QTest::newRow("a name of any text moves unchanged")
        << QStringList {"Name9=" + oddName} << 250 << 9
        << QStringList {"Anon", "Anon", "Anon", "Anon", "Anon", "Anon", "Anon", "Anon", "", oddName}
        << QStringList {"1000", "900", "800", "700", "600", "500", "400", "300", "250", "200"};
}

void TestScores::addHighScore()
{
    QFETCH(QStringList, stored);
    QFETCH(int, score);
    QFETCH(int, slot);
    QFETCH(QStringList, names);
    QFETCH(QStringList, scores);
    Fixture f;
    f.storeEntries(stored);
    const QByteArray before = f.fileBytes();

    // Counts the openings of the file from here on. The count has to be compared before names()
    // and scores() are called, as these open the file again.
    OpeningCount count(f.filePath());
    QCOMPARE(f.table.AddHighScore(score), slot);
    // One change: one read of the file, under the lock.
    QCOMPARE(count.openings, 1);
    QCOMPARE(f.names(), names);
    QCOMPARE(f.scores(), scores);
    if (slot == HighScoreTable::NoSlot) {
        QCOMPARE(f.fileBytes(), before);
        return;
    }
    // Its file is byte for byte what its writes give one at a time.
    Fixture oneByOne;
    oneByOne.storeEntries(stored);
    // The same starting entries, and then each write as a change of its own. Both files must end
    // up alike, so making the insertion in one go may alter neither the order of the keys nor
    // their format.
    oneByOne.storeEntries(insertionWrites(slot, names, scores));
    QCOMPARE(f.fileBytes(), oneByOne.fileBytes());
}

void TestScores::addHighScoreWriteOrder_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QStringList>("writes");
    // Bottom up, score before name; the new entry's name before its score.
    QTest::newRow("350 into slot 8")
        << 350
        << QStringList {"Score10=200", "Name10=Anon", "Score9=300", "Name9=Anon", "Name8=", "Score8=350"};
    QTest::newRow("101 into slot 10") << 101 << QStringList {"Name10=", "Score10=101"};
    QTest::newRow("no place, no writes") << 100 << QStringList();
}

void TestScores::addHighScoreWriteOrder()
{
    QFETCH(int, score);
    QFETCH(QStringList, writes);
    Fixture f;
    // 350 beats the 300 in slot 8, so 300 and 200 move to slots 9 and 10: the first key in the
    // file is Score10, the last Score8. For 100 no file may appear, which fileBytes() gives as
    // "(no file)".
    f.table.AddHighScore(score);
    // On an empty store every key is added, in the order written.
    QCOMPARE(f.fileBytes(), writes.isEmpty() ? QByteArray("(no file)") : ("[Settings]\n" + writes.join('\n') + '\n').toUtf8());
}

void TestScores::movedSlotsAreStoredInFull()
{
    Fixture f;
    QCOMPARE(f.table.AddHighScore(350), 8);
    QSettings file(f.filePath(), QSettings::NativeFormat);
    file.beginGroup("Settings");
    QStringList keys = file.childKeys();
    keys.sort();
    // Slots 9 and 10 were defaults without keys before. Once moved they need keys of their own, or
    // slot 10 would go on reading as 100 instead of 200. The keys sort as text, so Name10 comes
    // before Name8.
    QCOMPARE(keys, (QStringList {"Name10", "Name8", "Name9", "Score10", "Score8", "Score9"}));
    QCOMPARE(file.value("Name9").toString(), QStringLiteral("Anon"));
    QCOMPARE(file.value("Score10").toString(), QStringLiteral("200"));
}

void TestScores::scoreIsStoredAsPlainDigits()
{
    Fixture f;
    f.writeSettings("Score1=5000\n");
    // 1000 is below the stored 5000 and above the default 900, hence slot 2. The check after it
    // compares a whole line, so quotes or a thousands separator in the number would fail it.
    QCOMPARE(f.table.AddHighScore(1000), 2);
    QVERIFY(f.fileBytes().split('\n').contains("Score2=1000"));
}

void TestScores::setSlotNameKeepsAnyText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("equals and semicolon") << "=;=";
    QTest::newRow("quotes") << "\"Bob\" 'the' \"";
    QTest::newRow("line breaks") << "one\ntwo\r\nthree";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë 名前 🙂");
    QTest::newRow("very long") << QString(40000, u'n');
}

void TestScores::setSlotNameKeepsAnyText()
{
    QFETCH(QString, name);
    Fixture f;
    QVERIFY(f.table.SetSlotName(6, name));
    QCOMPARE(f.table.ReadSlot(6).name, name);
    QCOMPARE(f.table.ReadSlot(6).score, QStringLiteral("500"));
}

void TestScores::resetTableIsOneChangeInSlotOrder()
{
    Fixture f;
    f.writeSettings("; mine\nName3=Cy\nScore3=abc\nTheme=/t.bmp\n");
    OpeningCount count(f.filePath());
    QVERIFY(f.table.ResetTable());
    QCOMPARE(count.openings, 1);
    QStringList expected;
    for (int k = 1; k <= HighScoreTable::SlotCount; ++k)
        expected << QStringLiteral("Name%1=Anon").arg(k) << QStringLiteral("Score%1=%2").arg(k).arg(1100 - 100 * k);
    // In slot order: the keys the file lacked are added so, after Theme.
    QStringList added = expected;
    // Name3 and Score3 were in the file already and are changed where they stand, so they are not
    // among the keys added after Theme. Score3 becomes 1100 - 300 = 800.
    added.removeAll("Name3=Anon");
    added.removeAll("Score3=800");
    QVERIFY2(f.fileBytes().endsWith("Theme=/t.bmp\n" + added.join('\n').toUtf8() + '\n'), f.fileBytes().constData());
    QCOMPARE(f.names(), anons());
    QCOMPARE(f.scores(), defaultScores());

    // One change, whose file is byte for byte what its writes give one at a time.
    Fixture oneByOne;
    oneByOne.writeSettings("; mine\nName3=Cy\nScore3=abc\nTheme=/t.bmp\n");
    oneByOne.storeEntries(expected);
    QCOMPARE(f.fileBytes(), oneByOne.fileBytes());
}

void TestScores::refusedStoreIsReportedOnceAndWritingStops()
{
    Fixture f;
    // A file where the store's folder should be: no write can succeed.
    QFile blocker(f.root.path() + "/Marbellan");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    int reports = 0;
    f.store.setFailureReporter([&](const QString &) { ++reports; });

    QCOMPARE(f.table.AddHighScore(350), int(HighScoreTable::NoSlot));
    QCOMPARE(f.table.AddHighScore(5000), int(HighScoreTable::NoSlot));
    QVERIFY(!f.table.SetSlotName(1, "Max"));
    QVERIFY(!f.table.ResetTable());
    // Four changes were refused and one report came: after the first refusal the later ones are
    // silent, though each call still returns its failure.
    QCOMPARE(reports, 1);
    QCOMPARE(f.names(), anons());
    QCOMPARE(f.scores(), defaultScores());
}

void TestScores::refusedInsertionChangesNothing()
{
    Fixture f;
    // Name1's line goes on into the next: any line added after it would become
    // part of Name1, so the store refuses the insertion, all of it.
    f.writeSettings("Name9=Ida\nName1=x\\\n");
    const QByteArray before = f.fileBytes();
    int reports = 0;
    f.store.setFailureReporter([&](const QString &) { ++reports; });
    QCOMPARE(f.table.AddHighScore(350), int(HighScoreTable::NoSlot));
    QCOMPARE(reports, 1);
    QCOMPARE(f.fileBytes(), before);
    QCOMPARE(f.table.ReadSlot(10).name, QStringLiteral("Anon"));
    // An insertion kept in part would show here: slot 8 would read 350 instead of its default 300.
    QCOMPARE(f.table.ReadSlot(8).score, QStringLiteral("300"));
}

void TestScores::newEntryIsNamedWhereverItWasPushed_data()
{
    QTest::addColumn<QStringList>("meanwhile"); // scores entered by another table
    QTest::addColumn<bool>("resetMeanwhile");
    QTest::addColumn<int>("namedSlot");         // 0: the entry has gone
    QTest::newRow("nothing happened") << QStringList() << false << 6;
    // The entry starts in slot 6, below the 650 of slot 5. The other copy's 900 goes into slot 3,
    // below the stored 900, and pushes the entry to slot 7.
    QTest::newRow("a better score pushed it down") << QStringList {"900"} << false << 7;
    QTest::newRow("two better ones") << QStringList {"5000", "700"} << false << 8;
    // The second 650 lands in slot 7, below the first, which stays in slot 6 and is still the one
    // to be named.
    QTest::newRow("an equal score, also unnamed, goes below it") << QStringList {"650"} << false << 6;
    QTest::newRow("a lower score goes below it") << QStringList {"620"} << false << 6;
    // Five better entries move it from slot 6 to what would be slot 11, so it drops out.
    QTest::newRow("pushed out of the table")
        << QStringList {"2000", "2000", "2000", "2000", "2000"} << false << 0;
    QTest::newRow("reset by another copy") << QStringList() << true << 0;
}

void TestScores::newEntryIsNamedWhereverItWasPushed()
{
    QFETCH(QStringList, meanwhile);
    QFETCH(bool, resetMeanwhile);
    QFETCH(int, namedSlot);
    Fixture f;
    f.storeEntries({"Name5=Ed", "Score5=650", "Name6=Flo", "Score6=600"});
    QCOMPARE(f.table.AddHighScore(650), 6);
    // Another copy of the game, sharing the store.
    HighScoreTable other(f.store);
    for (const QString &score : meanwhile)
        QVERIFY(other.AddHighScore(score.toInt()) != HighScoreTable::NoSlot);
    if (resetMeanwhile)
        QVERIFY(other.ResetTable());
    const QStringList namesBefore = f.names();
    const QStringList scoresBefore = f.scores();
    OpeningCount count(f.filePath());
    const Naming naming = f.table.NameNewEntry(6, "Max");
    // Copied before the call of f.names() below, which opens the file again and raises the count.
    const int openings = count.openings;
    QCOMPARE(naming, namedSlot ? Naming::Stored : Naming::EntryGone);
    QStringList names = namesBefore;
    if (namedSlot)
        names[namedSlot - 1] = "Max";
    QCOMPARE(f.names(), names);
    QCOMPARE(f.scores(), scoresBefore);
    // One change: one read of the file, under the lock.
    QCOMPARE(openings, 1);
}

void TestScores::equalScoresAreNamedInTheirOrder_data()
{
    // Each step "X500": player X's game ends with 500; "name X": X presses OK.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("names");  // slots 1 to 10 afterwards
    QTest::addColumn<QStringList>("scores");
    const QStringList scores700 {"1000", "900", "800", "700", "700", "600", "500", "500", "500", "400"};
    // A takes slot 7 and B slot 8, then C's 700 goes into slot 5 and pushes them to 8 and 9. B
    // names first, and its name must still go to slot 9, although A's entry above it has the same
    // score and no name yet.
    QTest::newRow("C above both")
        << QStringList {"A500", "B500", "C700", "name B", "name A"}
        << QStringList {"Anon", "Anon", "Anon", "Anon", "", "Anon", "Anon", "A", "B", "Anon"} << scores700;
    QTest::newRow("C between them")
        << QStringList {"A500", "C700", "B500", "name B", "name A"}
        << QStringList {"Anon", "Anon", "Anon", "Anon", "", "Anon", "Anon", "A", "B", "Anon"} << scores700;
    // C's 450 goes below both entries of 500, into slot 9, so A and B keep slots 7 and 8.
    QTest::newRow("C below them")
        << QStringList {"A500", "B500", "C450", "name B", "name A"}
        << QStringList {"Anon", "Anon", "Anon", "Anon", "Anon", "Anon", "A", "B", "", "Anon"}
        << QStringList {"1000", "900", "800", "700", "600", "500", "500", "500", "450", "400"};
    QTest::newRow("named in the order they scored")
        << QStringList {"A500", "B500", "C700", "name A", "name B", "name C"}
        << QStringList {"Anon", "Anon", "Anon", "Anon", "C", "Anon", "Anon", "A", "B", "Anon"} << scores700;
}

void TestScores::equalScoresAreNamedInTheirOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);
    QFETCH(QStringList, scores);
    Fixture f;
    // Each player plays in a copy of the game of their own, on the same folder.
    ScoreSteps players(f);
    TableHands hands;
    players.play(steps, hands);
    QCOMPARE(f.names(), names);
    QCOMPARE(f.scores(), scores);
}

void TestScores::resetByAnotherCopyLeavesItsEqualScoreToIt_data()
{
    // B's steps while A's entry of 500 (slot 7) waits for its name.
    QTest::addColumn<QStringList>("meanwhile");
    QTest::addColumn<bool>("aNames");
    QTest::addColumn<QStringList>("names"); // slots 1 to 10 once both have named theirs
    QTest::addColumn<QStringList>("scores");
    const QStringList scores500 {"1000", "900", "800", "700", "600", "500", "500", "400", "300", "200"};
    // After the reset A's entry is gone, and B's 500 takes the same slot 7 with the same score and
    // an empty name. Slot, score and name cannot tell the two apart, yet A must be told that its
    // entry has gone.
    QTest::newRow("B resets, then enters an equal score: the entry in A's place is B's")
        << QStringList {"reset", "500"} << false << anonsWith(7, "B") << scores500;
    // B's 550 goes into slot 6, so slot 7 holds the reset table's own 500, which must stay Anon.
    QTest::newRow("B resets, then enters 550 above it")
        << QStringList {"reset", "550"} << false << anonsWith(6, "B")
        << QStringList {"1000", "900", "800", "700", "600", "550", "500", "400", "300", "200"};
    // B's own reset replaces its entry too. Its naming then goes by the slot it was given, 8,
    // where the reset left the default 300.
    QTest::newRow("B enters an equal score, then resets: B names its slot's reset entry")
        << QStringList {"500", "reset"} << false << anonsWith(8, "B") << defaultScores();
    QTest::newRow("B only enters an equal score: each names its own")
        << QStringList {"500"} << true
        << QStringList {"Anon", "Anon", "Anon", "Anon", "Anon", "Anon", "A", "B", "Anon", "Anon"}
        << QStringList {"1000", "900", "800", "700", "600", "500", "500", "500", "400", "300"};
}

void TestScores::resetByAnotherCopyLeavesItsEqualScoreToIt()
{
    QFETCH(QStringList, meanwhile);
    QFETCH(bool, aNames);
    QFETCH(QStringList, names);
    QFETCH(QStringList, scores);
    Fixture a;
    // Another running copy of the game: its own store and table on the same folder.
    SettingsStore storeB(a.root.path());
    HighScoreTable b(storeB);
    QCOMPARE(a.table.AddHighScore(500), 7);
    int bSlot = HighScoreTable::NoSlot;
    for (const QString &step : meanwhile) {
        if (step == "reset")
            QVERIFY(b.ResetTable());
        else
            bSlot = b.AddHighScore(step.toInt());
    }
    // A names first, while B's entry is still unnamed: the moment at which A's name could land on
    // it.
    QCOMPARE(a.table.NameNewEntry(7, "A"), aNames ? Naming::Stored : Naming::EntryGone);
    if (bSlot != HighScoreTable::NoSlot)
        QCOMPARE(b.NameNewEntry(bSlot, "B"), Naming::Stored);
    QCOMPARE(a.names(), names);
    QCOMPARE(a.scores(), scores);
    // QSettings, and so an earlier version of the game, reads the same table.
    QSettings file(a.filePath(), QSettings::NativeFormat);
    for (int k = 1; k <= HighScoreTable::SlotCount; ++k) {
        QCOMPARE(file.value(QStringLiteral("Settings/Name%1").arg(k), "Anon").toString(), names[k - 1]);
        QCOMPARE(file.value(QStringLiteral("Settings/Score%1").arg(k), HighScoreTable::DefaultScore(k)).toString(),
                 scores[k - 1]);
    }
}

void TestScores::aNameGoesOnlyToItsOwnEntry_data()
{
    AddNamingRows();
}

void TestScores::aNameGoesOnlyToItsOwnEntry()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);
    QFETCH(QStringList, scores);
    QFETCH(QString, resets);
    QFETCH(QByteArray, file);
    Fixture f;
    ScoreSteps players(f);
    TableHands hands;
    players.play(steps, hands);
    CompareNamingOutcome(f, names, scores, resets, file);
}

void TestScores::aCopyThatEndedNoLongerWaits()
{
    Fixture f;
    // Another copy of the game, a process of its own, waits for a name; it may
    // have started a program, as the About box does. Gives that program's id.
    const auto startWaiting = [&](QProcess &copy, const QStringList &program) {
        f.startWriter(copy, SETTINGS_WRITER, QStringList {"wait", "150"} + program);
        if (!copy.waitForReadyRead(30000))
            return qint64(-1);
        // The writer answers "waiting" and a number: the id of the program it started, or 0 for
        // none. -1 stands for no answer within 30 seconds or for another word.
        const QList<QByteArray> said = copy.readLine().trimmed().split(' ');
        return said.value(0) == "waiting" ? said.value(1).toLongLong() : -1;
    };
    QProcess running;
    QCOMPARE(startWaiting(running, {}), 0);
    // A copy is waiting for a name, so this reset is counted under the key Resets. The reset
    // further down, made when that copy and the next have ended, must leave the count at 1.
    QVERIFY(f.table.ResetTable());
    QCOMPARE(f.stored("Resets"), QStringLiteral("1"));
    running.kill();
    QVERIFY(running.waitForFinished());

    // Killed while its entry, unnamed, is still in the table, and the program it
    // started runs on.
    QProcess killed;
    const qint64 program = startWaiting(killed, {"sleep", "600"});
    // A check that fails leaves the test at once, and the guard still ends the program then. The
    // condition matters: kill() with -1 would signal every process this user may signal, and with
    // 0 the test's own process group.
    const auto stopProgram = qScopeGuard([program] {
        if (program > 0)
            ::kill(pid_t(program), SIGKILL);
    });
    QVERIFY(program > 0);
    killed.kill();
    QVERIFY(killed.waitForFinished());
    // 150 beats the default 100, so the entry sits in slot 10. It is still unnamed, which alone
    // must not make the reset below count its copy as waiting.
    QCOMPARE(f.table.ReadSlot(10).name, QString());
    QVERIFY(f.table.ResetTable());
    // Still 1: the ended copy is not waited for, even while a program it started runs on and may
    // hold descriptors inherited from it.
    QCOMPARE(f.stored("Resets"), QStringLiteral("1"));
    QCOMPARE(QDir(f.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList {"Marbellan.conf"});
}

void TestScores::aRefusedEntryDoesNotWait()
{
    Fixture f;
    // A copy whose store takes in the change, then refuses to write it: the
    // entry would make the file larger than a settings file may hold.
    f.writeSettings("Name1=Ann\n;" + QByteArray(MaxSettingsBytes - 40, 'x') + '\n');
    SettingsStore storeB(f.root.path());
    HighScoreTable b(storeB);
    QCOMPARE(b.AddHighScore(500), int(HighScoreTable::NoSlot));
    // Makes the file small again, so that the reset can be written. If the refused entry were
    // still waiting, this reset would be counted and the key Resets would appear.
    f.writeSettings("Name1=Ann\n");
    QVERIFY(f.table.ResetTable());
    QVERIFY2(!f.fileBytes().contains("Resets"), f.fileBytes().constData());
}

void TestScores::aRefusedNamingLockLeavesNoDescriptorOpen()
{
    Fixture f;
    const auto descriptors = [] {
        // On Linux this folder has an entry for each descriptor the process has open.
        return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    };
    // Where the file system refuses locks (NFS with no lock service), the naming lock is never taken.
    QVERIFY(f.store.WriteSetting("Theme", "/t.bmp"));
    const qsizetype before = descriptors();
    SetRefused(Refusal::NativeLocks, true);
    const int slot = f.table.AddHighScore(500);
    const int refusals = RefusalsMet();
    // Switched off before the checks: one that fails returns from the test, and the refusal would
    // then hold for the tests after it.
    SetRefused(Refusal::NativeLocks, false);
    QCOMPARE(slot, 7);
    // Shows that a lock really was refused; if no refusal was met, the comparisons below would
    // prove nothing.
    QVERIFY(refusals > 0);
    QCOMPARE(descriptors(), before);
    // Unseen while it waited, the entry counts as gone, so its name lands on no other entry.
    QCOMPARE(f.table.NameNewEntry(7, "A"), Naming::EntryGone);
    QCOMPARE(descriptors(), before);
}

void TestScores::readTableIsOneRead()
{
    Fixture f;
    HighScoreTable other(f.store);
    QVERIFY(f.store.WriteSetting("Theme", "/t.bmp"));
    ChangingTable changing(f.filePath(), other);
    const QList<HighScoreSlot> rows = f.table.ReadTable();
    // One read for all ten slots: reading them one by one could mix rows from before and after
    // another copy's change.
    QCOMPARE(changing.reads, 1);
    QCOMPARE(rows.size(), HighScoreTable::SlotCount);
    for (int k = 1; k <= HighScoreTable::SlotCount; ++k) {
        QCOMPARE(rows[k - 1].name, QStringLiteral("Anon"));
        QCOMPARE(rows[k - 1].score, QString::number(HighScoreTable::DefaultScore(k)));
    }
}

void TestScores::twoInstancesInsertingAtOnceKeepTheTableWhole()
{
    for (int round = 0; round < 4; ++round) {
        Fixture f;
        // Even scores for one, odd for the other, landing all over the table.
        constexpr int Count = 30;
        QProcess first;
        QProcess second;
        // In round 0 this writer enters 102, 140 and so on up to 102 + 38 * 29 = 1204, the other
        // 119, 161 and so on up to 1337. An even score never equals an odd one, so the expected
        // table does not depend on which process came first.
        f.startWriter(first, SETTINGS_WRITER, {"enter", QString::number(102 + round * 2), "38", QString::number(Count), "A"});
        f.startWriter(second, SETTINGS_WRITER, {"enter", QString::number(119 + round * 2), "42", QString::number(Count), "B"});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);

        // The ten best of everything, the defaults first among equals, each with its name.
        Table all = defaultTable();
        for (int i = 0; i < Count; ++i) {
            const int a = 102 + round * 2 + 38 * i;
            const int b = 119 + round * 2 + 42 * i;
            all.append({"A" + QString::number(a), QString::number(a)});
            all.append({"B" + QString::number(b), QString::number(b)});
        }
        // Has to be stable, since the defaults were appended first and must stay in front of an
        // equal score: in round 0, 102 + 38 * 21 is 900, the same as the second default.
        std::stable_sort(all.begin(), all.end(), [](const Entry &x, const Entry &y) {
            return x.score.toInt() > y.score.toInt();
        });
        const Table stored = storedTable(f);
        QVERIFY2(stored == all.mid(0, 10), qPrintable(describe(stored)));
    }
}

void TestScores::killedWriterLeavesTheOldTableOrTheNew()
{
    Fixture f;
    // Other keys make each change take longer, so kills land inside more of them.
    QByteArray notes = "[Notes]\n";
    for (int i = 0; i < 3000; ++i)
        notes += "note" + QByteArray::number(i) + "=kept by hand\n";
    f.writeFile(notes);
    // A fixed seed gives the same choices of changes and waits in each run; where a kill lands
    // inside a change still depends on the machine.
    QRandomGenerator random(11);
    Table table = defaultTable();
    for (int round = 0; round < 20; ++round) {
        QProcess writer;
        // Above every score of the rounds before, so each one enters.
        f.startWriter(writer, SETTINGS_WRITER, {"scores", QString::number(1001 + 1000 * round)});
        // Kill it a varying number of changes in, at a varying moment.
        const int changes = 1 + random.bounded(6);
        QString announced;
        qsizetype insertedAt = 0;
        // Starts at -1 because the first line, "ready", announces no change: after it seen is 0,
        // and from then on it is the number of changes announced.
        int seen = -1;
        // The writer names a change before making it. A line therefore proves just the changes
        // before it as done; the last one announced may or may not be in the file, so it is kept
        // apart from table.
        const auto readLines = [&] {
            while (writer.canReadLine()) {
                const QString line = QString::fromLatin1(writer.readLine()).trimmed();
                // A new line means the change announced before it is done.
                if (!announced.isEmpty())
                    table = changed(table, announced, insertedAt);
                announced = line == "ready" ? QString() : line;
                ++seen;
            }
        };
        while (seen < changes && writer.waitForReadyRead(30000))
            readLines();
        QVERIFY2(seen >= changes, writer.readAllStandardError().constData());
        QThread::usleep(random.bounded(20000));
        // On Unix kill() sends SIGKILL, which gives the writer no chance to clean up, and
        // terminate() sends SIGTERM, which a process can handle.
        if (round % 2)
            writer.kill();
        else
            writer.terminate();
        QVERIFY(writer.waitForFinished());
        // Lines written before the end may still be in the pipe. Left unread, they would make the
        // model lag behind, and a correct table would look wrong.
        readLines();
        // Killed between making its lock and filling it in, a writer leaves it
        // empty: that may be a live copy's, so it is taken over only at its
        // stale time (3 s). The next round comes after it.
        QFile lock(f.filePath() + ".lock");
        if (lock.exists() && lock.size() == 0) {
            QVERIFY(lock.open(QIODevice::ReadWrite));
            // Dated 10 seconds back, the lock is past its 3 seconds, and the next writer can take
            // it over without waiting.
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
        }

        QVERIFY2(f.fileBytes().startsWith(notes), "the other keys were touched");
        const Table stored = storedTable(f);
        const Table after = announced.isEmpty() ? table : changed(table, announced, insertedAt);
        // Either whole table is right. An insertion done by half, with a score moved and its name
        // not yet, matches neither of them.
        QVERIFY2(stored == table || stored == after,
                 qPrintable(QString("%1 after \"%2\": %3").arg(describe(table), announced, describe(stored))));
        // The next round goes on from what the file holds, whichever of the two tables that was.
        table = stored;
    }
    // Nothing was made outside the settings folder.
    QCOMPARE(QDir(f.tempFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// No window is used here, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestScores)
#include "tst_scores.moc"

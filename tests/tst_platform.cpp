/*
 * Checks the number and digit text conversions, then drives SettingsStore against real files, each
 * store test in its own temporary folder, so no test sees another's settings. Most store tests put
 * exact bytes on disk, read or write through the store, and then compare both the returned text
 * and the raw file. Failures are provoked with blocked paths, missing permissions and a useless
 * temporary folder, and are counted through the failure reporter. The last tests start
 * SETTINGS_WRITER as a separate process, to show that several instances and a killed writer leave
 * a correct file.
 */
#include "numbertext.h"
#include "settingsstore.h"

#include <QtTest>

#include <unistd.h>

using namespace Marbellan;

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, except that a slot ending in _data supplies the
    // rows for the slot of the same name without that ending. The two names must therefore be
    // changed together.
    void leadingNumber_data();
    void leadingNumber();
    void digitsText();
    void readGivesDefaultAndCreatesNothing();
    void writeThenRead_data();
    void writeThenRead();
    void unwritableStoreIsReportedOnceAndKeepsNothing();
    void unreadableFileIsNeverOverwritten();
    void writeKeepsEveryOtherByte_data();
    void writeKeepsEveryOtherByte();
    void oddTextsReadAsStored_data();
    void oddTextsReadAsStored();
    void writeThatWouldChangeAnotherValueIsRefused();
    void unreadableFileReadsDefaultsAndIsKept();
    void noWorkingCopyIsReportedAndKeepsTheFile();
    void unwritableFolderIsReportedAndKept();
    void changeByAnotherInstanceIsSeen();
    void twoInstancesLoseNoWrite();
    void killedWriterLeavesAWholeFile();
};

namespace {

// The path spells out the layout the store must use, root/application/application.conf. Tests that
// plant a file here would otherwise find the store reading defaults instead.
QString settingsFile(const QTemporaryDir &root)
{
    return root.path() + "/Marbellan/Marbellan.conf";
}

// Makes the application folder first, because QFile does not create missing folders. Opening with
// WriteOnly also empties an existing file, so the bytes given become the whole content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives a marker text rather than empty bytes. A lost file therefore
// cannot pass for an empty one in a comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

} // namespace

// The rows fix what counts as a number: leading spaces and tabs, one optional sign, ASCII digits
// and an optional fraction. Reading stops at the first character that does not fit, and a text
// without digits gives 0.
void TestPlatform::leadingNumber_data()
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
    // The letter e ends the number like any other letter, so the result is 1 and not a thousand
    // million.
    QTest::newRow("exponent not part of it") << "1e9" << 1.0;
    QTest::newRow("forty digits") << QString(40, u'9') << 1e40;
    // 400 nines are far above the largest double, about 1.8e308. The result must be held at that
    // maximum instead of becoming infinity.
    QTest::newRow("too large for a double") << QString(400, u'9') << std::numeric_limits<double>::max();
    // The value is 1e-401, below the smallest double above zero, about 4.9e-324, so it comes out
    // as 0.
    QTest::newRow("too small for a double") << "0." + QString(400, u'0') + "1" << 0.0;
    QTest::newRow("line break is not a blank") << "\n5" << 0.0;
    // U+0665 is the Arabic-Indic digit five. A Unicode-aware digit test would accept it and give
    // 5.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0665") << 0.0;
}

void TestPlatform::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    // For doubles QCOMPARE allows a tiny relative difference, which leaves room for rounding in
    // the forty-digit row. An expected 0 still has to be matched by 0.
    QCOMPARE(LeadingNumber(text), number);
}

// The text is bare digits without a group separator: 22904 must not become "22,904".
void TestPlatform::digitsText()
{
    QCOMPARE(DigitsText(0), QStringLiteral("0"));
    QCOMPARE(DigitsText(1000), QStringLiteral("1000"));
    QCOMPARE(DigitsText(22904), QStringLiteral("22904"));
}

// A read of a key that was never stored hands back the caller's default. The empty folder
// afterwards shows that reading makes neither the application folder nor the file.
void TestPlatform::readGivesDefaultAndCreatesNothing()
{
    QTemporaryDir root;
    SettingsStore store(root.path());
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Theme", "/x/planets.bmp"),
             QStringLiteral("/x/planets.bmp"));
    QVERIFY(QDir(root.path()).isEmpty());
}

// These texts hold characters that have a meaning in an INI file or are easily lost there, such as
// quotes, line breaks and outer blanks. All must come back unchanged.
void TestPlatform::writeThenRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("path") << "/home/ann/themes/my theme.bmp";
    QTest::newRow("INI punctuation") << "a=b;c,d \"q\" [s] #h";
    QTest::newRow("line breaks") << "one\ntwo\r\nthree";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë 名前 🙂");
    QTest::newRow("leading and trailing blanks") << "  x  ";
    // In Qt's INI format a leading @ can introduce a typed value. The text must come back as plain
    // text and not be taken for one.
    QTest::newRow("at sign") << "@Variant(junk)";
    QTest::newRow("very long") << QString(10000, u'n');
}

void TestPlatform::writeThenRead()
{
    QFETCH(QString, text);
    QTemporaryDir root;
    SettingsStore store(root.path());
    QVERIFY(store.WriteSetting("Marbellan", "Settings", "Name1", text));
    // The default differs from every row's text, so a value that was not stored shows up as
    // "Anon". For the empty row this also proves that a stored empty text is not treated as a
    // missing key.
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", "Anon"), text);
    QVERIFY(QFileInfo::exists(root.path() + "/Marbellan/Marbellan.conf"));

    // Reads the file without the store, to see that the section name really is on disk as an INI
    // header.
    QFile file(root.path() + "/Marbellan/Marbellan.conf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("[Settings]"));
}

void TestPlatform::unwritableStoreIsReportedOnceAndKeepsNothing()
{
    QTemporaryDir root;
    // The application folder's place is taken by a file, so nothing can be stored.
    QFile blocker(root.path() + "/Marbellan");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SettingsStore store(root.path());
    QStringList reports;
    store.setFailureReporter([&](const QString &message) { reports.append(message); });
    QVERIFY(!store.WriteSetting("Marbellan", "Settings", "Name1", "a"));
    QVERIFY(!store.WriteSetting("Marbellan", "Settings", "Score1", "5"));
    // Both writes return false, but only the first failure is reported, so a broken store does not
    // bother the user at every write.
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports.first().contains("Marbellan"));
    // The refused value must not live on in memory either: the read gives the default and not "a".
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", "Anon"), QStringLiteral("Anon"));
}

// A folder at the file's own path cannot be opened as a file. The store must refuse the write
// instead of treating the settings as empty and putting a new file there.
void TestPlatform::unreadableFileIsNeverOverwritten()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("Marbellan"));
    const QString path = root.path() + "/Marbellan/Marbellan.conf";
    // A folder where the file should be.
    QVERIFY(QDir().mkpath(path));
    SettingsStore store(root.path());
    int reports = 0;
    store.setFailureReporter([&](const QString &) { ++reports; });
    QVERIFY(!store.WriteSetting("Marbellan", "Settings", "Name1", "a"));
    QCOMPARE(reports, 1);
    // The obstacle is still a folder, so the store neither removed nor replaced it.
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", "Anon"), QStringLiteral("Anon"));
}

// Each row gives the whole file before and after one write. Only the Score3 line may differ, or be
// added where there was none.
void TestPlatform::writeKeepsEveryOtherByte_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // after writing "77" to Score3
    QTest::newRow("comments and blank lines")
        << QByteArray("; mine\n\n[Settings]\n# scores\nScore3=5\n\n")
        << QByteArray("; mine\n\n[Settings]\n# scores\nScore3=77\n\n");
    // The bytes EB and FF here are not valid UTF-8. Decoding the file and encoding it again would
    // replace them, so the other lines have to be carried over as bytes.
    QTest::newRow("bytes that are not UTF-8 in another key")
        << QByteArray("[Settings]\nName1=Zo\xeb\xff\nScore3=5\n")
        << QByteArray("[Settings]\nName1=Zo\xeb\xff\nScore3=77\n");
    // Score3 has no line yet, so one is added at the end of its section. The odd spacing and the
    // unquoted comma in the other lines are not tidied up.
    QTest::newRow("hand-spaced lines and a comma list")
        << QByteArray("[Settings]\n Name1 =  Ann  \nName2=a,b\nScore1=  42xyz\n")
        << QByteArray("[Settings]\n Name1 =  Ann  \nName2=a,b\nScore1=  42xyz\nScore3=77\n");
    // The changed line keeps its CRLF, and the last line, which has no line break, does not gain
    // one.
    QTest::newRow("CRLF line breaks, no break at the end")
        << QByteArray("[Settings]\r\nScore3=5\r\nName1=x")
        << QByteArray("[Settings]\r\nScore3=77\r\nName1=x");
    // Changing the first line would leave 2 as the value read back, so the write has to go to the
    // last one.
    QTest::newRow("the last of two lines for the key is the one read")
        << QByteArray("[Settings]\nScore3=1\nScore3=2\n")
        << QByteArray("[Settings]\nScore3=1\nScore3=77\n");
    // The new line goes straight after Name1, before the blank line that separates the sections.
    // Placed after [More] it would belong to the wrong section.
    QTest::newRow("other sections stay, the key joins its own")
        << QByteArray("[Other]\nk=v\n\n[Settings]\nName1=x\n\n[More]\nz=1\n")
        << QByteArray("[Other]\nk=v\n\n[Settings]\nName1=x\nScore3=77\n\n[More]\nz=1\n");
    // The old text has no line break at its end. It gets one, then a blank line, so that the
    // header starts on a line of its own.
    QTest::newRow("not settings at all: kept, the section follows")
        << QByteArray("hello world")
        << QByteArray("hello world\n\n[Settings]\nScore3=77\n");
    QTest::newRow("empty file") << QByteArray("") << QByteArray("[Settings]\nScore3=77\n");
}

void TestPlatform::writeKeepsEveryOtherByte()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir root;
    writeFile(settingsFile(root), before);
    SettingsStore store(root.path());
    int reports = 0;
    store.setFailureReporter([&](const QString &) { ++reports; });
    QVERIFY(store.WriteSetting("Marbellan", "Settings", "Score3", "77"));
    QCOMPARE(readFile(settingsFile(root)), after);
    // The same store object reads the value back, so what it returns after a write must agree with
    // the bytes just checked.
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Score3", ""), QStringLiteral("77"));
    QCOMPARE(reports, 0);
}

// Each row pairs one raw line of the file with the text a read must return. The lines are of the
// kind a person might type by hand.
void TestPlatform::oddTextsReadAsStored_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray("Name1=") << "";
    QTest::newRow("spaces only, quoted") << QByteArray("Name1=\"   \"") << "   ";
    QTest::newRow("letters") << QByteArray("Score1=abc") << "abc";
    QTest::newRow("negative") << QByteArray("Score1=-5") << "-5";
    QTest::newRow("fraction") << QByteArray("Score1=12.5") << "12.5";
    QTest::newRow("exponent") << QByteArray("Score1=1e9") << "1e9";
    QTest::newRow("forty digits") << QByteArray("Score1=" + QByteArray(40, '9')) << QString(40, u'9');
    // The file holds a backslash and the letter n, two characters, which are read as one line
    // break.
    QTest::newRow("escaped line break") << QByteArray("Name1=a\\nb") << "a\nb";
    // Only the returned text has the replacement character. The test also checks that the byte FF
    // stays in the file.
    QTest::newRow("not UTF-8: replacement characters") << QByteArray("Name1=a\xff") << QString::fromUtf8("a\uFFFD");
    QTest::newRow("a hand-written comma stays as written") << QByteArray("Score3=1,500") << "1,500";
    QTest::newRow("and so do its blanks") << QByteArray("Name1=Smith,  Ann") << "Smith,  Ann";
    QTest::newRow("a quoted comma") << QByteArray("Name2=\"/a,b.bmp\"") << "/a,b.bmp";
    // With quotes in the list the parts are read separately and joined by a comma and one blank.
    // The unquoted lists above keep their own spacing, as "Smith,  Ann" does with its two blanks.
    QTest::newRow("a comma list with quotes joins its parts") << QByteArray("Name1=\"a\",b") << "a, b";
    // The comma comes after the semicolon and so belongs to the comment; it does not turn the
    // value into a list.
    QTest::newRow("text after a semicolon is a comment") << QByteArray("Name1=a;b,c") << "a";
}

void TestPlatform::oddTextsReadAsStored()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QTemporaryDir root;
    writeFile(settingsFile(root), "[Settings]\n" + line + "\n");
    SettingsStore store(root.path());
    // The key is whatever stands before the first equals sign, so a row needs no column for it. No
    // row may use Theme, which is written below to disturb the file.
    const QString key = QString::fromUtf8(line.left(line.indexOf('=')));
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", key, "default"), text);
    // Another key's write leaves the line exactly as it was.
    QVERIFY(store.WriteSetting("Marbellan", "Settings", "Theme", "/t.bmp"));
    // Only the beginning is compared, because the new Theme line follows it.
    QVERIFY(readFile(settingsFile(root)).startsWith("[Settings]\n" + line + "\n"));
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", key, "default"), text);
}

void TestPlatform::writeThatWouldChangeAnotherValueIsRefused()
{
    QTemporaryDir root;
    // A line that goes on into the next one: a line added after it would become
    // part of Name1's text.
    const QByteArray content("[Settings]\nName1=x\\\n");
    writeFile(settingsFile(root), content);
    SettingsStore store(root.path());
    // The value is taken from the store and not spelled out, so the test demands only that it
    // stays the same, however the trailing backslash is read.
    const QString name = store.ReadSetting("Marbellan", "Settings", "Name1", "Anon");
    QStringList reports;
    store.setFailureReporter([&](const QString &message) { reports.append(message); });
    QVERIFY(!store.WriteSetting("Marbellan", "Settings", "Score3", "77"));
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains("left unchanged"), qPrintable(reports[0]));
    // The refusal has to come before anything reaches the file: not a byte differs.
    QCOMPARE(readFile(settingsFile(root)), content);
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", "Anon"), name);
}

void TestPlatform::unreadableFileReadsDefaultsAndIsKept()
{
    if (geteuid() == 0)
        QSKIP("Running as root: a file without read permission can still be read.");
    QTemporaryDir root;
    const QByteArray content("[Settings]\nName1=Ann\n");
    writeFile(settingsFile(root), content);
    // An empty permission set takes away even the owner's right to read, so the file exists but
    // cannot be opened.
    QFile(settingsFile(root)).setPermissions({});
    SettingsStore store(root.path());
    int reports = 0;
    store.setFailureReporter([&](const QString &) { ++reports; });
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", "Anon"), QStringLiteral("Anon"));
    QVERIFY(!store.WriteSetting("Marbellan", "Settings", "Name2", "Bo"));
    // The failed read and the failed write together make one report.
    QCOMPARE(reports, 1);
    // Reading must be allowed again before the content can be compared; otherwise readFile would
    // return its marker.
    QFile(settingsFile(root)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(readFile(settingsFile(root)), content);
}

void TestPlatform::noWorkingCopyIsReportedAndKeepsTheFile()
{
    QTemporaryDir root;
    const QByteArray content("[Settings]\nName1=Ann\n");
    writeFile(settingsFile(root), content);
    // A file where the folders for the private copies should be stops even root.
    const QByteArray nowhere = QFile::encodeName(root.filePath("not a folder"));
    writeFile(QString::fromLocal8Bit(nowhere), "");
    // The environment belongs to the whole process, so the old values are kept for putting back.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", nowhere);
    qputenv("XDG_RUNTIME_DIR", nowhere);
    SettingsStore store(root.path());
    QStringList reports;
    store.setFailureReporter([&](const QString &message) { reports.append(message); });
    // Both results are held in variables and checked only after the environment is restored. A
    // failing QCOMPARE leaves the function at once, and the tests after it would then run with the
    // useless folders.
    const QString name = store.ReadSetting("Marbellan", "Settings", "Name1", "Anon");
    const bool written = store.WriteSetting("Marbellan", "Settings", "Name2", "Bo");
    qputenv("TMPDIR", oldTemp);
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    QCOMPARE(name, QStringLiteral("Anon"));
    QVERIFY(!written);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains("could not read") && reports[0].contains(nowhere), qPrintable(reports[0]));
    QCOMPARE(readFile(settingsFile(root)), content);
    // The same store object now finds Ann, so the earlier failure was not remembered as an empty
    // file.
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", "Anon"), QStringLiteral("Ann"));
}

void TestPlatform::unwritableFolderIsReportedAndKept()
{
    QTemporaryDir root;
    const QByteArray content("[Settings]\nName1=Ann\n");
    writeFile(settingsFile(root), content);
    QString storeRoot = root.path();
    if (geteuid() == 0) {
        // Permissions do not stop root; a folder in /proc cannot be made by anyone.
        storeRoot = QStringLiteral("/proc/marbellan-test");
    } else {
        // Without write permission no file can be created or renamed in the folder, though the
        // settings in it can still be read.
        QFile(QFileInfo(settingsFile(root)).path()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    SettingsStore store(storeRoot);
    QStringList reports;
    store.setFailureReporter([&](const QString &message) { reports.append(message); });
    QVERIFY(!store.WriteSetting("Marbellan", "Settings", "Name1", "Bo"));
    QVERIFY(!store.WriteSetting("Marbellan", "Settings", "Score1", "5"));
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(storeRoot), qPrintable(reports[0]));
    // Gives the permission back so that the temporary folder can be removed at the end.
    QFile(QFileInfo(settingsFile(root)).path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(readFile(settingsFile(root)), content);
    // As root the store looks under /proc and never at this file, so only the other case can
    // expect Ann.
    if (storeRoot == root.path())
        QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", "Anon"), QStringLiteral("Ann"));
}

void TestPlatform::changeByAnotherInstanceIsSeen()
{
    QTemporaryDir root;
    SettingsStore store(root.path());
    QVERIFY(store.WriteSetting("Marbellan", "Settings", "Score1", "500"));
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Score1", ""), QStringLiteral("500"));
    // Another instance writes a value of the same length within the same
    // timestamp tick: the file's size and time look unchanged.
    const QString path = settingsFile(root);
    // The time is noted before the change and set again after it. As 500 and 600 have the same
    // length, a store that compared only size and time would go on returning 500.
    const QDateTime stamp = QFileInfo(path).lastModified();
    QByteArray bytes = readFile(path);
    bytes.replace("Score1=500", "Score1=600");
    writeFile(path, bytes);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Score1", ""), QStringLiteral("600"));

    // And a real second process: its write is read at the next use.
    QCOMPARE(QProcess::execute(SETTINGS_WRITER, {root.path(), "count", "Score1", "3"}), 0);
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Score1", ""), QStringLiteral("3"));
}

void TestPlatform::twoInstancesLoseNoWrite()
{
    QTemporaryDir root;
    // Each process counts up in its own key of the one shared file. A write based on an old copy
    // would put back an earlier number of the other process, so both keys must end at 150.
    constexpr int Writes = 150;
    QProcess first;
    QProcess second;
    first.start(SETTINGS_WRITER, {root.path(), "count", "Name1", QString::number(Writes)});
    second.start(SETTINGS_WRITER, {root.path(), "count", "Score1", QString::number(Writes)});
    // Both processes are already running by now, so waiting for one after the other still lets
    // them overlap.
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    SettingsStore store(root.path());
    // Each write read the file afresh under the lock, so neither undid the other's.
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", ""), QString::number(Writes));
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Score1", ""), QString::number(Writes));
}

void TestPlatform::killedWriterLeavesAWholeFile()
{
    QTemporaryDir root;
    const QString path = settingsFile(root);
    // The fixed seed gives the same entry counts and delays in every run; the exact moment of the
    // kill still depends on the system.
    QRandomGenerator random(11);
    // Holds every score that may rightly be in the file. It begins with 100 to 1000 in steps of
    // 100, and the scores the writers print are added.
    QSet<QString> scoresWritten;
    for (int score = 100; score <= 1000; score += 100)
        scoresWritten.insert(QString::number(score));
    // The folder outlives the rounds, so each writer starts from the file its killed predecessor
    // left.
    for (int round = 0; round < 20; ++round) {
        QProcess writer;
        writer.start(SETTINGS_WRITER, {root.path(), "scores"});
        QVERIFY(writer.waitForStarted());
        // Kill it a varying number of entries in, at a varying moment.
        const int entries = 1 + random.bounded(4);
        // Starts at -1 because the "ready" line is counted too and brings it to 0. With entries at
        // 2, the loop waits for "ready" and two scores.
        int seen = -1;
        while (seen < entries && writer.waitForReadyRead(30000)) {
            while (writer.canReadLine()) {
                const QString line = QString::fromLatin1(writer.readLine()).trimmed();
                if (line != "ready")
                    scoresWritten.insert(line);
                ++seen;
            }
        }
        QVERIFY(seen >= entries);
        // A pause of under 3 ms lets the kill fall at different points of the work that follows
        // the last line seen.
        QThread::usleep(random.bounded(3000));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        // Lines printed just before the kill may still be waiting in the pipe. Their scores may
        // already be in the file, so they have to be accepted too.
        while (writer.canReadLine())
            scoresWritten.insert(QString::fromLatin1(writer.readLine()).trimmed());

        const QByteArray bytes = readFile(path);
        // A file cut short would usually lack its last line break, and an emptied one its header.
        QVERIFY2(bytes.startsWith("[Settings]\n") && bytes.endsWith("\n"), bytes.constData());
        SettingsStore store(root.path());
        // All ten slots must be complete after a kill. The default "(missing)" passes neither
        // check, so a lost line is noticed, as is a score cut short, such as 10 from 1042.
        for (int k = 1; k <= 10; ++k) {
            const QString name = store.ReadSetting("Marbellan", "Settings", "Name" + QString::number(k), "(missing)");
            const QString score = store.ReadSetting("Marbellan", "Settings", "Score" + QString::number(k), "(missing)");
            QVERIFY2(name == "Anon" || name.isEmpty(), qPrintable(name));
            QVERIFY2(scoresWritten.contains(score), qPrintable(QString("Score%1=%2").arg(k).arg(score)));
        }
    }
}

// Nothing here needs a window, so a core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"

#include "readhook.h"
#include "settingsfile.h"
#include "settingsfixture.h"
#include "settingsstore.h"

#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Marbellan;
using namespace Marbellan::Testing;

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void readGivesDefaultAndCreatesNothing();
    void unwritableStoreIsReportedOnceAndKeepsNothing();
    void goodWriteRearmsTheReport();
    void unreadableFileIsNeverOverwritten();
    void writeThatWouldChangeAnotherValueIsRefused();
    void unreadableFileReadsDefaultsAndIsKept();
    void unusableTemporaryFoldersChangeNothing();
    void killsDuringReadsLeaveNothingBehind();
    void fileGrowingWhileReadIsNeverCalledNotAFile();
    void fileRewrittenInPlaceIsNeverCalledNotOnDisk();
    void configFolderFollowsTheBaseDirectoryRules();
    void unwritableFolderIsReportedAndKept();
    void changeByAnotherInstanceIsSeen();
    void copiesLoseNoWrite_data();
    void copiesLoseNoWrite();
    void lockLeftByAKilledTakeoverIsTakenOver();
    void killAtTheRenameLeavesNothingAfterTheNextSave_data();
    void killAtTheRenameLeavesNothingAfterTheNextSave();
    void leftoversOfEveryShapeAreSwept_data();
    void leftoversOfEveryShapeAreSwept();
    void lockSwappedForALinkNeverChangesTheFileOutside();
    void lockSwappedAfterTheLookKeepsTheFileSwappedIn();
    void relativeLinkInALinkedFolderReplacesTheFileRead();
    void besideAnyTargetOnlyOurOwnFilesAreTaken_data();
    void besideAnyTargetOnlyOurOwnFilesAreTaken();
    void linkAtTheFilePathIsFollowed_data();
    void linkAtTheFilePathIsFollowed();
    void lockPathOfEveryKind_data();
    void lockPathOfEveryKind();
    void readHasABound_data();
    void readHasABound();
    void fileOfExactlyTheBoundIsRead();
    void fileChangingUnderTheReadIsNeverReadPastTheBound_data();
    void fileChangingUnderTheReadIsNeverReadPastTheBound();
    void writePastTheBoundIsRefused();
    void fileInPlaceOfTheFolderReadsAsDefaultsAndIsNamed();
    void fullDiskIsNamedAtEveryStep_data();
    void fullDiskIsNamedAtEveryStep();
    void pathLongerThanTheSystemAllowsIsNamed();
    void configFolderUnderProcIsNoFullDisk();
};

namespace {

// Gives the file at path a modification time seconds ago.
bool makeOld(const QString &path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

// Binds a socket at path; the scene closes it when it goes.
struct Socket
{
    int fd = -1;
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Or says in skip why no socket can be bound there.
    void bind(const QString &path, QString &skip)
    {
        const QByteArray name = QFile::encodeName(path);
        if (name.size() >= qsizetype(sizeof(sockaddr_un::sun_path))) {
            skip = QStringLiteral("The temporary folder's path is too long for a socket.");
            return;
        }
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::copy(name.begin(), name.end(), address.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    }
};

} // namespace

void TestSettings::readGivesDefaultAndCreatesNothing()
{
    SettingsFixture f;
    QCOMPARE(f.store.ReadSetting("Theme", "/x/planets.bmp"),
             QStringLiteral("/x/planets.bmp"));
    // The root itself must still be empty, so a read may not even make the Marbellan folder in
    // passing.
    QVERIFY(QDir(f.root.path()).isEmpty());
}

void TestSettings::unwritableStoreIsReportedOnceAndKeepsNothing()
{
    SettingsFixture f;
    // The application folder's place is taken by a file, so nothing can be stored.
    QFile blocker(f.root.path() + "/Marbellan");
    // Opening for writing creates the file, and from then on no folder of that name can be made.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QVERIFY(!f.store.WriteSetting("Name1", "a"));
    QVERIFY(!f.store.WriteSetting("Score1", "5"));
    // Two failed writes, one message: a store that cannot save must not report again at the next
    // value.
    QCOMPARE(f.reports.size(), 1);
    QVERIFY(f.reports.first().contains("Marbellan"));
    // The refused value must not live on in memory either, or the program would show a name that
    // is gone after a restart.
    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QStringLiteral("Anon"));
}

void TestSettings::goodWriteRearmsTheReport()
{
    SettingsFixture f;
    // A file where the application folder should be: nothing can be stored.
    const QString blocker = f.root.path() + "/Marbellan";
    WriteWholeFile(blocker, "");
    QVERIFY(!f.store.WriteSetting("Name1", "a"));
    QVERIFY(!f.store.WriteSetting("Name1", "b"));
    QCOMPARE(f.reports.size(), 1);
    QVERIFY(QFile::remove(blocker));
    QVERIFY(f.store.WriteSetting("Name1", "c"));
    QVERIFY(QDir(blocker).removeRecursively());
    WriteWholeFile(blocker, "");
    // A failure after a good write is a new streak, told again.
    QVERIFY(!f.store.WriteSetting("Name1", "d"));
    QCOMPARE(f.reports.size(), 2);
}

void TestSettings::unreadableFileIsNeverOverwritten()
{
    SettingsFixture f;
    QVERIFY(QDir(f.root.path()).mkpath("Marbellan"));
    const QString path = f.root.path() + "/Marbellan/Marbellan.conf";
    // A folder where the file should be.
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!f.store.WriteSetting("Name1", "a"));
    QCOMPARE(f.reports.size(), 1);
    // Neither removed nor replaced: a rename of a new file onto this path must not have taken the
    // folder's place.
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QStringLiteral("Anon"));
}

void TestSettings::writeThatWouldChangeAnotherValueIsRefused()
{
    SettingsFixture f;
    // A line that goes on into the next one: a line added after it would become
    // part of Name1's text.
    const QByteArray content("[Settings]\nName1=x\\\n");
    f.writeFile(content);
    const QString name = f.store.ReadSetting("Name1", "Anon");
    QVERIFY(!f.store.WriteSetting("Score3", "77"));
    QCOMPARE(f.reports.size(), 1);
    // The reason names the line, and the file is named.
    QVERIFY2(f.reports[0].contains("line 2") && f.reports[0].contains(f.filePath() + " was left unchanged"),
             qPrintable(f.reports[0]));
    QCOMPARE(f.fileBytes(), content);
    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), name);
}

void TestSettings::unreadableFileReadsDefaultsAndIsKept()
{
    if (geteuid() == 0)
        QSKIP("Running as root: a file without read permission can still be read.");
    SettingsFixture f;
    const QByteArray content("[Settings]\nName1=Ann\n");
    f.writeFile(content);
    // An empty set of permissions is mode 000, which stops even the owner from opening the file.
    QFile(f.filePath()).setPermissions({});
    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QStringLiteral("Anon"));
    QVERIFY(!f.store.WriteSetting("Name2", "Bo"));
    // The read and the write both met the same obstacle, yet it is told once.
    QCOMPARE(f.reports.size(), 1);
    // Has to come before the bytes are compared, since the test itself could not open the file
    // otherwise.
    QFile(f.filePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(f.fileBytes(), content);
}

void TestSettings::unusableTemporaryFoldersChangeNothing()
{
    SettingsFixture f;
    f.writeFile("[Settings]\nName1=Ann\n");
    // A file where the temporary and runtime folders should be: the store needs neither.
    const QByteArray nowhere = QFile::encodeName(f.root.filePath("not a folder"));
    WriteWholeFile(QString::fromLocal8Bit(nowhere), "");
    // The variables belong to the whole process. The results are therefore kept in locals and the
    // old values put back before the first check, so that a failing check cannot leave later tests
    // with unusable folders.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", nowhere);
    qputenv("XDG_RUNTIME_DIR", nowhere);
    const QString name = f.store.ReadSetting("Name1", "Anon");
    const bool written = f.store.WriteSetting("Name2", "Bo");
    qputenv("TMPDIR", oldTemp);
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    QCOMPARE(name, QStringLiteral("Ann"));
    QVERIFY(written);
    QCOMPARE(f.reports, QStringList());
    // The new key goes to the end of its section and the existing line keeps its bytes.
    QCOMPARE(f.fileBytes(), QByteArray("[Settings]\nName1=Ann\nName2=Bo\n"));
}

void TestSettings::killsDuringReadsLeaveNothingBehind()
{
    SettingsFixture f;
    // Twenty thousand lines ahead of the wanted section make a read long enough for a kill to land
    // in the middle of it.
    QByteArray notes = "[Notes]\n";
    for (int i = 0; i < 20000; ++i)
        notes += "note" + QByteArray::number(i) + "=kept by hand\n";
    f.writeFile(notes + "[Settings]\nName1=Ann\n");
    // A fixed seed gives the same series of delays in every run.
    QRandomGenerator random(7);
    for (int round = 0; round < 20; ++round) {
        QProcess reader;
        f.startWriter(reader, SETTINGS_WRITER, {"read", "Name1"});
        QVERIFY(reader.waitForReadyRead(30000));
        // The delay is in microseconds, so the kill comes up to 30 ms after the reader's first
        // output and hits a different point in each round.
        QThread::usleep(random.bounded(30000));
        // On Unix this sends SIGKILL, which a process cannot catch. No destructor or clean-up code
        // runs in the reader, so a file it had made for the read would still be there for the
        // checks below.
        reader.kill();
        QVERIFY(reader.waitForFinished());
    }
    // Hidden entries are listed as well, as a leftover might have a name that begins with a dot.
    QCOMPARE(QDir(f.tempFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QCOMPARE(QDir(f.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList {"Marbellan.conf"});
}

void TestSettings::fileGrowingWhileReadIsNeverCalledNotAFile()
{
    SettingsFixture f;
    QByteArray content = "[Settings]\nName1=Ann\n[Notes]\n";
    for (int i = 0; i < 20000; ++i)
        content += "note" + QByteArray::number(i) + "=kept by hand\n";
    f.writeFile(content);
    // Another program appends to the file in place, over and over.
    QProcess appender;
    // With sh -c, the argument after the script becomes $0, so the path reaches the script without
    // any quoting. The appender is declared after f and thus destroyed before it, and the QProcess
    // destructor kills the shell even when a check returns early.
    appender.start("sh", {"-c", "while :; do echo 'more=lines' >> \"$0\"; done", f.filePath()});
    QVERIFY(appender.waitForStarted());
    // Reading starts once the appender is really at work: a line adds 11 bytes, so passing 1000
    // takes 91 of them.
    QTRY_VERIFY(QFileInfo(f.filePath()).size() > content.size() + 1000);
    // Each read gives what the file held at one moment, or the defaults with the reason.
    for (int i = 0; i < 50; ++i) {
        const QString name = f.store.ReadSetting("Name1", "Anon");
        // The default is acceptable when a reason has been reported; a default without one would
        // mean that a value in the file was silently missed.
        QVERIFY(name == "Ann" || !f.reports.isEmpty());
        QVERIFY2(f.reports.isEmpty() || f.reports[0].contains("kept changing while it was read"),
                 qPrintable(f.reports.value(0)));
    }
    appender.kill();
    appender.waitForFinished();
}

void TestSettings::fileRewrittenInPlaceIsNeverCalledNotOnDisk()
{
    SettingsFixture f;
    const QByteArray content = "[Settings]\nName1=Ann\n;" + QByteArray(3000, 'x') + '\n';
    f.writeFile(content);
    const QString copy = f.root.filePath("copy");
    WriteWholeFile(copy, content);
    // Another program cuts the file and writes it again in place, over and over:
    // within one tick of the clock it looks the same before and after a read.
    QProcess rewriter;
    rewriter.start("sh", {"-c", "while :; do cat \"$1\" > \"$0\"; done", f.filePath(), copy});
    QVERIFY(rewriter.waitForStarted());
    for (int i = 0; i < 3000; ++i) {
        // A store of its own each time, as its report is made once until a good write.
        SettingsStore store(f.root.path());
        QString report;
        store.setFailureReporter([&](const QString &message) { report = message; });
        const QString name = store.ReadSetting("Name1", "Anon");
        // Empty, cut in the moment between, is what the file held then.
        QVERIFY2(!report.contains("is not a file on disk"), qPrintable(report));
        QVERIFY2(name == "Ann" || name == "Anon", qPrintable(name));
    }
    rewriter.kill();
    rewriter.waitForFinished();
}

void TestSettings::configFolderFollowsTheBaseDirectoryRules()
{
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Gives the settings path for one pair of variables. A null pointer removes the variable,
    // while an empty string leaves it set but empty, and the two are tested as separate cases. The
    // store is built and asked inside the lambda, while the variables still hold.
    const auto pathWith = [](const char *home, const char *config) {
        home ? qputenv("HOME", home) : qunsetenv("HOME");
        config ? qputenv("XDG_CONFIG_HOME", config) : qunsetenv("XDG_CONFIG_HOME");
        return SettingsStore().filePath();
    };
    const QString absolute = pathWith("/home/ann", "/srv/config");
    const QString relative = pathWith("/home/ann", "config");
    const QString unset = pathWith("/home/ann", nullptr);
    const QString noHome = pathWith(nullptr, nullptr);
    const QString emptyHome = pathWith("", "");
    const QString relativeHome = pathWith("home/ann", nullptr);
    // qgetenv gives a null array for a variable that is not set, which differs from an empty one,
    // so an absent variable is removed again instead of becoming empty. All six paths have been
    // collected by now, and the checks come after this.
    oldHome.isNull() ? qunsetenv("HOME") : qputenv("HOME", oldHome);
    oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);

    QCOMPARE(absolute, QStringLiteral("/srv/config/Marbellan/Marbellan.conf"));
    // A relative XDG_CONFIG_HOME is ignored, as the base directory specification demands, and
    // counts as if it were not set.
    QCOMPARE(relative, QStringLiteral("/home/ann/.config/Marbellan/Marbellan.conf"));
    QCOMPARE(unset, QStringLiteral("/home/ann/.config/Marbellan/Marbellan.conf"));
    const QString passwordHome = QDir::cleanPath(QFile::decodeName(::getpwuid(::getuid())->pw_dir));
    // Without a usable HOME the folder comes from the user's password entry. Cleaning matters when
    // that home is the root folder: "/" plus "/.config" gives "//.config", which becomes
    // "/.config".
    QCOMPARE(noHome, QDir::cleanPath(passwordHome + "/.config") + "/Marbellan/Marbellan.conf");
    // An empty or relative HOME must lead to the same place as none. Otherwise the file would land
    // in a folder that depends on where the program was started.
    QCOMPARE(emptyHome, noHome);
    QCOMPARE(relativeHome, noHome);
    QVERIFY(!noHome.startsWith("//"));
}

void TestSettings::unwritableFolderIsReportedAndKept()
{
    // Permissions do not stop root; a folder in /proc cannot be made by anyone.
    const bool asRoot = geteuid() == 0;
    SettingsFixture f(asRoot ? QStringLiteral("/proc/marbellan-test") : QString());
    // The player's file in the fixture's folder, where the store is when not root.
    const QString playersFile = f.root.filePath("Marbellan/Marbellan.conf");
    const QByteArray content("[Settings]\nName1=Ann\n");
    WriteWholeFile(playersFile, content);
    if (!asRoot)
        QFile(f.folder()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(!f.store.WriteSetting("Name1", "Bo"));
    QVERIFY(!f.store.WriteSetting("Score1", "5"));
    QCOMPARE(f.reports.size(), 1);
    const QString storeRoot = asRoot ? QStringLiteral("/proc/marbellan-test") : f.root.path();
    QVERIFY2(f.reports[0].contains(storeRoot), qPrintable(f.reports[0]));
    QFile(QFileInfo(playersFile).path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(ReadWholeFile(playersFile), content);
    if (!asRoot)
        QCOMPARE(f.stored("Name1"), QStringLiteral("Ann"));
}

void TestSettings::changeByAnotherInstanceIsSeen()
{
    SettingsFixture f;
    // Written and read once through this store first, so that anything it remembers about the file
    // says 500.
    QVERIFY(f.store.WriteSetting("Score1", "500"));
    QCOMPARE(f.store.ReadSetting("Score1", ""), QStringLiteral("500"));
    // Another instance writes a value of the same length within the same
    // timestamp tick: the file's size and time look unchanged.
    const QString path = f.filePath();
    // Taken before the bytes are changed, since rewriting the file moves its time on.
    const QDateTime stamp = QFileInfo(path).lastModified();
    QByteArray bytes = ReadWholeFile(path);
    bytes.replace("Score1=500", "Score1=600");
    WriteWholeFile(path, bytes);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // With the old time back and the length the same, a store that compared size and time would go
    // on answering 500. Only a look at the contents shows 600.
    QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(f.store.ReadSetting("Score1", ""), QStringLiteral("600"));

    // And a real second process: its write is read at the next use.
    QCOMPARE(QProcess::execute(SETTINGS_WRITER, {f.root.path(), "count", "Score1", "3"}), 0);
    // The writer's last value for a count of 3 is 3. It was stored by a process of its own, so
    // this store can know it only from the file.
    QCOMPARE(f.store.ReadSetting("Score1", ""), QStringLiteral("3"));
}

void TestSettings::copiesLoseNoWrite_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("writes");
    QTest::newRow("two copies, 150 writes each") << 2 << 150;
    QTest::newRow("sixteen copies, 20 writes each") << 16 << 20;
}

void TestSettings::copiesLoseNoWrite()
{
    QFETCH(int, copies);
    QFETCH(int, writes);
    SettingsFixture f;
    std::vector<std::unique_ptr<QProcess>> running;
    for (int i = 0; i < copies; ++i) {
        running.push_back(std::make_unique<QProcess>());
        f.startWriter(*running.back(), SETTINGS_WRITER, {"count", "Key" + QString::number(i), QString::number(writes)});
    }
    for (const auto &copy : running) {
        QVERIFY(copy->waitForFinished(120000));
        QVERIFY2(copy->exitCode() == 0, copy->readAllStandardError().constData());
    }
    // Each write read the file afresh under the lock: taking turns, none waited
    // in vain, and none undid another's write.
    for (int i = 0; i < copies; ++i)
        QCOMPARE(f.stored("Key" + QString::number(i)), QString::number(writes));
}

void TestSettings::lockLeftByAKilledTakeoverIsTakenOver()
{
    SettingsFixture f;
    const QString path = f.filePath();
    // A writer killed while taking over a stale lock leaves the lock and Qt's
    // helper beside it, both empty; once Qt judges the helper stale (30 s), the
    // next save takes both over.
    for (const QString &name : {path + ".lock", path + ".lock.rmlock"}) {
        WriteWholeFile(name, {});
        QVERIFY(makeOld(name, 60));
    }
    QString reported;
    f.store.setFailureReporter([&](const QString &message) { reported = message; });
    QVERIFY2(f.store.WriteSetting("Name1", "Kept"), qPrintable(reported));
    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QString("Kept"));
    QVERIFY(!QFile::exists(path + ".lock"));
    QVERIFY(!QFile::exists(path + ".lock.rmlock"));
}

void TestSettings::killAtTheRenameLeavesNothingAfterTheNextSave_data()
{
    QTest::addColumn<bool>("realKill");
    QTest::newRow("a writer killed as it renames") << true;
    QTest::newRow("what such a kill leaves: the lock, and the file under its own number") << false;
}

void TestSettings::killAtTheRenameLeavesNothingAfterTheNextSave()
{
    QFETCH(bool, realKill);
    if (realKill && QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is missing: no writer can be stopped at its rename.");
    SettingsFixture f;
    const QString path = f.filePath();
    const QDir folder = QFileInfo(path).dir();
    WriteWholeFile(path, "[Settings]\nName1=Ann\n");
    // The player's own files beside it, some named as a temporary file could be,
    // one of them a copy of such a file.
    const QString outside = f.root.filePath("outside");
    WriteWholeFile(outside, "kept\n");
    WriteWholeFile(folder.filePath("Marbellan.conf.backup"), "[Settings]\nName1=Old\n");
    WriteWholeFile(folder.filePath("Marbellan.conf.oldone"), "[Settings]\nName1=Older\n");
    QVERIFY(QFile::link(outside, folder.filePath("Marbellan.conf.LinkMe")));
    WriteWholeFile(folder.filePath("Marbellan.conf.keep12"), "mine\n");
    WriteWholeFile(folder.filePath("Marbellan.conf.saving"), "mine too\n");
    WriteWholeFile(folder.filePath("Marbellan.conf.saving-1"), "[Settings]\nName1=Copied\n");
    for (const QString &name : folder.entryList(QDir::Files | QDir::System))
        QVERIFY(makeOld(folder.filePath(name), 60));
    const QStringList own = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);

    QProcess writer;
    if (realKill) {
        writer.start("strace", {"-f", "-qq", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
                                "inject=rename,renameat,renameat2:signal=KILL", SETTINGS_WRITER, f.root.path(), "count",
                                "Name1", "1"});
        QVERIFY(writer.waitForFinished(30000));
        // A sandbox that forbids tracing stops strace before the writer starts.
        if (writer.readAllStandardError().contains("ptrace"))
            QSKIP("strace cannot trace here: no writer can be stopped at its rename.");
    } else {
        f.startWriter(writer, SETTINGS_WRITER, {"hold"});
        QVERIFY(writer.waitForReadyRead(30000));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        const QString made = folder.filePath("made");
        WriteWholeFile(made, "[Settings]\nName1=1\n");
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(made).constData(), &status), 0);
        QVERIFY(QFile::rename(made, folder.filePath("Marbellan.conf.saving-" + QString::number(status.st_ino))));
    }
    QStringList left = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &name : own)
        left.removeOne(name);
    QCOMPARE(left.size(), 2); // the lock and the file under its own number
    QVERIFY2(left.contains("Marbellan.conf.lock"), qPrintable(left.join(' ')));

    QVERIFY(f.store.WriteSetting("Name2", "Bo"));
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), own);
    QCOMPARE(ReadWholeFile(path), QByteArray("[Settings]\nName1=Ann\nName2=Bo\n"));
    QCOMPARE(ReadWholeFile(outside), QByteArray("kept\n"));
}

namespace {

// Puts beside the settings file at path what a killed save left there.
using Leftovers = std::function<void(const QString &path)>;
// Each file that stays beside Marbellan.conf, and what it holds.
using KeptFiles = QMap<QString, QByteArray>;

// Gives the file at saving its numbered name as well, as a save does before it drops the first.
void linkNumberedTwin(const QString &saving)
{
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(saving).constData(), &status), 0);
    const QString numbered = saving + '-' + QString::number(status.st_ino);
    QCOMPARE(::link(QFile::encodeName(saving).constData(), QFile::encodeName(numbered).constData()), 0);
}

void nothingLeft(const QString &) {}

// A copy killed between giving its empty file its number and dropping its first name.
void emptySavingAndItsTwin(const QString &path)
{
    WriteWholeFile(path + ".saving", "");
    linkNumberedTwin(path + ".saving");
}

// Its content stays under the other name.
void numberedFileAlsoLinkedElsewhere(const QString &path)
{
    WriteWholeFile(path + ".saving", "[Settings]\nName1=Copied\n");
    linkNumberedTwin(path + ".saving");
    QVERIFY(QFile::rename(path + ".saving", path + ".copy"));
}

} // namespace

Q_DECLARE_METATYPE(Leftovers)

void TestSettings::leftoversOfEveryShapeAreSwept_data()
{
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<Leftovers>("leftovers");
    QTest::addColumn<KeptFiles>("kept");
    for (const bool unnamed : {true, false}) {
        const char *where = unnamed ? "" : ", where the file system has no unnamed files";
        QTest::newRow(qPrintable(QStringLiteral("nothing left%1").arg(where)))
            << unnamed << Leftovers(nothingLeft) << KeptFiles {};
        QTest::newRow(qPrintable(QStringLiteral("an empty .saving and its numbered twin%1").arg(where)))
            << unnamed << Leftovers(emptySavingAndItsTwin) << KeptFiles {};
        QTest::newRow(qPrintable(QStringLiteral("a numbered file the player also linked elsewhere%1").arg(where)))
            << unnamed << Leftovers(numberedFileAlsoLinkedElsewhere)
            << KeptFiles {{"Marbellan.conf.copy", "[Settings]\nName1=Copied\n"}};
    }
}

void TestSettings::leftoversOfEveryShapeAreSwept()
{
    QFETCH(bool, unnamedFiles);
    QFETCH(Leftovers, leftovers);
    QFETCH(KeptFiles, kept);
    SettingsFixture f;
    const QString path = f.filePath();
    const QDir folder = QFileInfo(path).dir();
    WriteWholeFile(path, "[Settings]\nName1=Ann\n");
    leftovers(path);
    if (QTest::currentTestFailed())
        return;

    SetRefused(Refusal::UnnamedFiles, !unnamedFiles);
    const bool written = f.store.WriteSetting("Name2", "Bo");
    const int refusals = RefusalsMet();
    SetRefused(Refusal::UnnamedFiles, false);
    QVERIFY2(written, qPrintable(f.reports.join('\n')));
    // The named way ran: the system's refusal was met, under whichever name the build opens files.
    QCOMPARE(refusals > 0, !unnamedFiles);
    QCOMPARE(ReadWholeFile(path), QByteArray("[Settings]\nName1=Ann\nName2=Bo\n"));
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList {"Marbellan.conf"} + kept.keys());
    for (auto file = kept.cbegin(); file != kept.cend(); ++file)
        QCOMPARE(ReadWholeFile(folder.filePath(file.key())), file.value());
}

namespace {

// Makes a folder unwritable even for root, where the file system allows it, and
// writable again when it goes.
class ReadOnlyFolder
{
public:
    // Takes away write permission for an ordinary user. Root is not bound by permissions, so there
    // the folder gets the immutable flag instead, which not every file system supports; done()
    // tells whether either way worked.
    explicit ReadOnlyFolder(const QString &path) : m_path(path)
    {
        if (geteuid() != 0) {
            m_done = QFile(path).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        // The descriptor stays open for the destructor, which uses it to clear the flag on the
        // same folder.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // Added to the flags just read, since setting them replaces the whole set and would
            // otherwise drop the folder's others.
            flags |= FS_IMMUTABLE_FL;
            m_done = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~ReadOnlyFolder()
    {
        // An open descriptor means the constructor went the way of the flag; otherwise permissions
        // are given back.
        if (m_fd >= 0) {
            int flags = 0;
            if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
            }
            ::close(m_fd);
        } else {
            QFile(m_path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    bool done() const { return m_done; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_done = false;
};

} // namespace

namespace {

// What a row puts at the lock path, and what keeps it so while the store tries its save.
struct LockScene
{
    explicit LockScene(SettingsFixture &f)
        : f(f), path(f.filePath()), lockPath(path + ".lock"), lockName(QFile::encodeName(lockPath)),
          target(f.root.filePath("elsewhere"))
    {
    }
    ~LockScene() { stopRunners(); }

    // Ends whatever the row left running at the lock.
    void stopRunners()
    {
        if (holder.state() != QProcess::NotRunning) {
            holder.kill();
            holder.waitForFinished();
        }
        if (flipper.joinable()) {
            stopFlipping = true;
            flipper.join();
        }
    }

    SettingsFixture &f;
    QString path;
    QString lockPath;
    QByteArray lockName;
    QString target; // where a link at the lock path points
    QString skip;   // why the row cannot run here
    bool refuseNativeLocks = false;
    // A copy may be at work on this lock: it must stay where the copy made it.
    bool mayBeLive = false;
    std::optional<ReadOnlyFolder> readOnly;
    QProcess holder;
    Socket socket;
    std::atomic<bool> stopFlipping = false;
    std::thread flipper;
};
using LockSetUp = std::function<void(LockScene &)>;

void lockIsAFolder(LockScene &scene)
{
    QVERIFY(QDir().mkpath(scene.lockPath));
}

void lockIsADanglingLink(LockScene &scene)
{
    QVERIFY(QFile::link(scene.target, scene.lockPath));
}

void lockLinksToAFileThatCannotBeWritten(LockScene &scene)
{
    WriteWholeFile(scene.target, "12345\n");
    QVERIFY(QFile(scene.target).setPermissions(QFile::ReadOwner));
    QVERIFY(QFile::link(scene.target, scene.lockPath));
}

void lockIsAPipe(LockScene &scene)
{
    QCOMPARE(::mkfifo(scene.lockName.constData(), 0600), 0);
}

void lockIsASocket(LockScene &scene)
{
    scene.socket.bind(scene.lockPath, scene.skip);
}

void lockOfAnotherUser(LockScene &scene)
{
    if (geteuid() != 0) {
        scene.skip = QStringLiteral("Only root can give a file to another user.");
        return;
    }
    WriteWholeFile(scene.lockPath, "1\nmarbellan\nhost\n");
    QCOMPARE(::chown(scene.lockName.constData(), 65534, 65534), 0);
}

// An empty lock, made seconds ago: a moment ago, its copy may still be writing it.
LockSetUp emptyLock(int seconds)
{
    return [seconds](LockScene &scene) {
        WriteWholeFile(scene.lockPath, {});
        if (seconds > 0)
            QVERIFY(makeOld(scene.lockPath, seconds));
        scene.mayBeLive = seconds == 0;
    };
}

void lockOf100GB(LockScene &scene)
{
    WriteWholeFile(scene.lockPath, "1\nmarbellan\nhost\n");
    QVERIFY(QFile(scene.lockPath).resize(qint64(100) << 30));
}

LockSetUp lockOfAnotherHost(int seconds)
{
    return [seconds](LockScene &scene) {
        WriteWholeFile(scene.lockPath, "2147483646\nmarbellan\nanother-host.example\n");
        if (seconds > 0)
            QVERIFY(makeOld(scene.lockPath, seconds));
    };
}

// A new lock of another host every 20 ms, put in place at once, for four seconds at most.
void lockChangingHands(LockScene &scene)
{
    const QByteArray next = QFile::encodeName(scene.f.root.filePath("next.lock"));
    scene.flipper = std::thread([&stopFlipping = scene.stopFlipping, next, lockName = scene.lockName] {
        QElapsedTimer running;
        running.start();
        for (int turn = 0; !stopFlipping && running.elapsed() < 4000; ++turn) {
            QFile lock(QFile::decodeName(next));
            if (lock.open(QIODevice::WriteOnly))
                lock.write("2147483646\nmarbellan\nhost-" + QByteArray::number(turn) + ".example\n");
            lock.close();
            ::rename(next.constData(), lockName.constData());
            QThread::msleep(20);
        }
    });
    QTRY_VERIFY(QFileInfo::exists(scene.lockPath));
}

void lockHeldByARunningWriter(LockScene &scene)
{
    scene.f.startWriter(scene.holder, SETTINGS_WRITER, {"hold"});
    QVERIFY(scene.holder.waitForReadyRead(30000));
}

// A writer that held the lock is killed; its lock loses every permission. Then,
// if helperMs is not 0, a copy holds Qt's helper lock beside it for that long.
LockSetUp lockOfAnEndedWriter(int helperMs, bool refuseNativeLocks = false)
{
    return [helperMs, refuseNativeLocks](LockScene &scene) {
        lockHeldByARunningWriter(scene);
        scene.holder.kill();
        QVERIFY(scene.holder.waitForFinished());
        QVERIFY(QFileInfo(scene.lockPath).isFile());
        QVERIFY(QFile(scene.lockPath).setPermissions({}));
        if (helperMs > 0) {
            scene.f.startWriter(scene.holder, SETTINGS_WRITER, {"hold", ".rmlock", QString::number(helperMs)});
            QVERIFY(scene.holder.waitForReadyRead(30000));
        }
        scene.refuseNativeLocks = refuseNativeLocks;
    };
}

void folderCannotBeWritten(LockScene &scene)
{
    scene.readOnly.emplace(QFileInfo(scene.path).path());
    if (!scene.readOnly->done())
        scene.skip = QStringLiteral("This file system cannot make a folder read-only for root.");
}

} // namespace

Q_DECLARE_METATYPE(LockSetUp)

void TestSettings::lockPathOfEveryKind_data()
{
    QTest::addColumn<LockSetUp>("setUp");
    QTest::addColumn<QString>("said"); // empty: the lock is taken and the value stored
    QTest::newRow("a folder") << LockSetUp(lockIsAFolder) << "the lock file %1 is a folder";
    QTest::newRow("a dangling link") << LockSetUp(lockIsADanglingLink)
                                     << "the lock file %1 is a link to %2, which does not exist";
    QTest::newRow("a link to a file that cannot be written")
        << LockSetUp(lockLinksToAFileThatCannotBeWritten) << "the lock file %1 is a link to %2, not a file of its own";
    QTest::newRow("a pipe") << LockSetUp(lockIsAPipe) << "the lock file %1 is not a file";
    QTest::newRow("a socket") << LockSetUp(lockIsASocket) << "the lock file %1 is not a file";
    // Its writer, if running, cannot be judged from here (kill() says EPERM).
    QTest::newRow("another user's file") << LockSetUp(lockOfAnotherUser) << "the lock file %1 belongs to another user";
    QTest::newRow("a mode-000 lock of a process that has ended") << lockOfAnEndedWriter(0) << "";
    // A copy stopped between making its lock and taking the native lock on it
    // (or killed there): never removed while it may be live, and told truly.
    QTest::newRow("a lock made a moment ago and still empty: kept, and told")
        << emptyLock(0) << "the lock file %1 is being made by another Marbellan, or was left empty by one that has ended";
    QTest::newRow("a lock left empty ten seconds ago: taken over") << emptyLock(10) << "";
    // QLockFile would read it whole before judging it.
    QTest::newRow("a file of 100 GB (sparse) at the lock path")
        << LockSetUp(lockOf100GB) << "the lock file %1 is no lock: at 102400 MB it is far larger than any lock";
    // Where the file system refuses native locks (NFS with no lock service), a
    // dead copy's lock cannot be taken over: the player is told what to do.
    QTest::newRow("a lock of a copy that has ended, where native locks are refused")
        << lockOfAnEndedWriter(300, true)
        << "the lock file %1 may be left by a copy of Marbellan that has ended, and this file "
           "system offers no locks to take it over with; if no Marbellan is running, remove it";
    QTest::newRow("a folder that cannot be written") << LockSetUp(folderCannotBeWritten)
                                                     << "no lock file can be made in the folder %3";
    // The cases that wait, and the one message that speaks of another copy.
    QTest::newRow("a running writer holds it") << LockSetUp(lockHeldByARunningWriter)
                                               << "another running Marbellan kept %4 locked";
    // Another copy that takes over the lock of a killed writer holds Qt's helper
    // lock beside it meanwhile: it is at work, not gone.
    QTest::newRow("a running copy holds the helper of an ended writer's lock")
        << lockOfAnEndedWriter(60000) << "another running Marbellan kept %4 locked";
    QTest::newRow("a running copy holds the helper for a moment, then lets go") << lockOfAnEndedWriter(300) << "";
    // Its process cannot be judged from here: it counts as running until the lock is stale.
    QTest::newRow("a lock a moment old written on another host")
        << lockOfAnotherHost(0) << "another running Marbellan kept %4 locked";
    QTest::newRow("a lock written on another host ten seconds ago: taken over") << lockOfAnotherHost(10) << "";
    // Each holder new, none ever gone: the wait counts from its start, not from the last change of hands.
    QTest::newRow("a lock that keeps changing hands between copies on other hosts")
        << LockSetUp(lockChangingHands) << "another running Marbellan kept %4 locked";
}

void TestSettings::lockPathOfEveryKind()
{
    QFETCH(LockSetUp, setUp);
    QFETCH(QString, said);
    SettingsFixture f;
    LockScene scene(f);
    const QString &path = scene.path;
    const QString &lockPath = scene.lockPath;
    WriteWholeFile(path, "[Settings]\nName1=Ann\n");
    setUp(scene);
    if (!scene.skip.isEmpty())
        QSKIP(qPrintable(scene.skip));
    if (QTest::currentTestFailed())
        return;
    const QByteArray before = ReadWholeFile(path);
    struct stat lockBefore {};
    ::lstat(scene.lockName.constData(), &lockBefore);

    QElapsedTimer clock;
    clock.start();
    SetRefused(Refusal::NativeLocks, scene.refuseNativeLocks);
    const bool written = f.store.WriteSetting("Name1", "Bo");
    const qint64 took = clock.elapsed();
    SetRefused(Refusal::NativeLocks, false);
    scene.stopRunners();
    // Told, or taken, within a second and a little: never a wait the player sees as a hang.
    QVERIFY2(took < 1500, qPrintable(QString::number(took)));
    if (said.isEmpty()) {
        QVERIFY2(written, qPrintable(f.reports.join('\n')));
        QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QStringLiteral("Bo"));
        return;
    }
    QVERIFY(!written);
    QCOMPARE(f.reports.size(), 1);
    const QString phrase = QString(said)
                               .replace("%1", lockPath)
                               .replace("%2", scene.target)
                               .replace("%3", QFileInfo(path).path())
                               .replace("%4", path);
    QVERIFY2(f.reports[0].contains(phrase), qPrintable(f.reports[0]));
    if (!said.contains("another running"))
        QVERIFY2(!f.reports[0].contains("another running"), qPrintable(f.reports[0]));
    // A lock that may be live stays where its copy made it.
    struct stat lockAfter {};
    if (scene.mayBeLive) {
        QCOMPARE(::lstat(scene.lockName.constData(), &lockAfter), 0);
        QCOMPARE(lockAfter.st_ino, lockBefore.st_ino);
    }
    scene.readOnly.reset();
    QCOMPARE(ReadWholeFile(path), before);
}

// A store that makes an unreadable lock readable by its path could look at the player's own lock,
// have a link put in its place, and then change the permissions of the file behind the link. The
// test races for that moment and watches the file outside.
void TestSettings::lockSwappedForALinkNeverChangesTheFileOutside()
{
    if (geteuid() == 0)
        QSKIP("Running as root: every lock can be read, so none is made readable.");
    SettingsFixture f;
    const QString path = f.filePath();
    WriteWholeFile(path, "[Settings]\nName1=Ann\n");
    const QString outside = f.root.filePath("outside");
    WriteWholeFile(outside, "not the player's lock\n");
    // Starts at mode 000, so any permission it gains during the race is visible.
    QVERIFY(QFile(outside).setPermissions({}));
    // The lock path flips between a mode-000 lock of the player's own, old enough
    // to be taken over, and a link to the file outside, as fast as it can.
    const QByteArray lock = QFile::encodeName(path + ".lock");
    const QByteArray link = QFile::encodeName(f.root.filePath("l.tmp"));
    const QByteArray own = QFile::encodeName(f.root.filePath("f.tmp"));
    const QByteArray target = QFile::encodeName(outside);
    std::atomic<bool> stop = false;
    std::thread flipper([&] {
        // Access and modification time, both ten seconds before the thread's start.
        const timespec old[2] = {{::time(nullptr) - 10, 0}, {::time(nullptr) - 10, 0}};
        while (!stop) {
            // symlink() fails if the name exists, so the link is made under a spare name and then
            // renamed over the lock, which replaces it in one step.
            if (::symlink(target.constData(), link.constData()) != 0)
                continue;
            ::rename(link.constData(), lock.constData());
            // Mode 0 applies to later opens; the descriptor that creates the file can still be
            // used to set its times.
            const int fd = ::open(own.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0);
            ::futimens(fd, old);
            ::close(fd);
            ::rename(own.constData(), lock.constData());
        }
    });
    QElapsedTimer clock;
    clock.start();
    bool changed = false;
    // Ends after 2000 saves, after five seconds or at the first change. The clock is looked at
    // between saves, so one that has to wait can run past the five seconds.
    for (int i = 0; i < 2000 && clock.elapsed() < 5000 && !changed; ++i) {
        // The result is not checked, since a save may succeed or be refused depending on what it
        // meets. What counts is the file outside.
        f.store.WriteSetting("Name1", QString::number(i));
        changed = QFileInfo(outside).permissions() != QFile::Permissions();
    }
    // The thread is joined before any check: a failing one returns from the test, and destroying a
    // std::thread that is still joinable ends the whole program.
    stop = true;
    flipper.join();
    QVERIFY(!changed);
    QVERIFY(QFile(outside).setPermissions(QFile::ReadOwner));
    QCOMPARE(ReadWholeFile(outside), QByteArray("not the player's lock\n"));
}

// A file of the player's own, not a link, swapped in at the lock path just after
// the store looked at an unreadable lock there: the one the store saw is gone, and
// the one that came keeps its mode and its bytes.
void TestSettings::lockSwappedAfterTheLookKeepsTheFileSwappedIn()
{
    if (geteuid() == 0)
        QSKIP("Running as root: every lock can be read, so none is made readable.");
    SettingsFixture f;
    const QString path = f.filePath();
    const QString lockPath = path + ".lock";
    WriteWholeFile(path, "[Settings]\nName1=Ann\n");
    WriteWholeFile(lockPath, {});
    QVERIFY(makeOld(lockPath, 10));
    QVERIFY(QFile(lockPath).setPermissions({}));
    const QString players = f.root.filePath("players");
    WriteWholeFile(players, "the player's own\n");
    QVERIFY(QFile(players).setPermissions({}));
    // Another name for it, to find it by once it has been moved.
    const QString kept = f.root.filePath("kept");
    QCOMPARE(::link(QFile::encodeName(players).constData(), QFile::encodeName(kept).constData()), 0);
    bool swapped = false;
    SetAfterEachLook(lockPath, [&] {
        if (!swapped)
            swapped = ::rename(QFile::encodeName(players).constData(), QFile::encodeName(lockPath).constData()) == 0;
    });
    QElapsedTimer clock;
    clock.start();
    f.store.WriteSetting("Name1", "Bo");
    const qint64 took = clock.elapsed();
    SetAfterEachLook(lockPath, {});
    QVERIFY(swapped);
    QVERIFY2(took < 1500, qPrintable(QString::number(took)));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(kept).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0));
    QVERIFY(QFile(kept).setPermissions(QFile::ReadOwner));
    QCOMPARE(ReadWholeFile(kept), QByteArray("the player's own\n"));
}

void TestSettings::relativeLinkInALinkedFolderReplacesTheFileRead()
{
    // As dotfile managers make them: the settings folder is a link, and the file
    // in it a relative link with "..", which the system reads from the folder
    // the link really lies in (data/), not from the path's text.
    SettingsFixture f;
    QVERIFY(QDir().mkpath(f.root.filePath("data/Marbellan")));
    QVERIFY(QDir().mkpath(f.root.filePath("data/dot")));
    QCOMPARE(::symlink("data/Marbellan", QFile::encodeName(f.folder()).constData()), 0);
    QCOMPARE(::symlink("../dot/m.conf", QFile::encodeName(f.filePath()).constData()), 0);
    const QString read = f.root.filePath("data/dot/m.conf");
    const QString unrelated = f.root.filePath("dot/m.conf");
    WriteWholeFile(read, "[Settings]\nName1=Ann\n");
    WriteWholeFile(unrelated, "the player's own\n");
    QCOMPARE(f.stored("Name1"), QStringLiteral("Ann"));

    QVERIFY2(f.store.WriteSetting("Name2", "Bo"), qPrintable(f.reports.join('\n')));
    QCOMPARE(ReadWholeFile(read), QByteArray("[Settings]\nName1=Ann\nName2=Bo\n"));
    QCOMPARE(ReadWholeFile(unrelated), QByteArray("the player's own\n"));
    QCOMPARE(f.stored("Name2"), QStringLiteral("Bo"));
    QVERIFY(QFileInfo(f.filePath()).isSymLink());
}

void TestSettings::besideAnyTargetOnlyOurOwnFilesAreTaken_data()
{
    QTest::addColumn<QString>("target"); // the name the file at the settings path links to
    QTest::addColumn<QString>("refused"); // what the system refuses: "", "unnamed files" or "/proc"
    QTest::addColumn<QString>("players"); // what of the player's lies at <target>.saving
    for (const QString &refused : {QString(), QStringLiteral("unnamed files"), QStringLiteral("/proc")}) {
        const QString where = refused.isEmpty() ? QString() : ", with no " + refused;
        // A name filter would take them as wildcards.
        QTest::newRow(qPrintable("a target named with [, * and ?" + where)) << "Marbellan[1]*?.conf" << refused << "";
        QTest::newRow(qPrintable("a hidden target" + where)) << ".marbellan.conf" << refused << "";
        QTest::newRow(qPrintable("a player's file at .saving" + where)) << "Marbellan.conf" << refused << "file";
        QTest::newRow(qPrintable("a player's empty file at .saving" + where)) << "Marbellan.conf" << refused << "empty";
        QTest::newRow(qPrintable("a player's folder at .saving" + where)) << "Marbellan.conf" << refused << "folder";
        QTest::newRow(qPrintable("a player's link at .saving" + where)) << "Marbellan.conf" << refused << "link";
    }
}

// Leftovers of a killed save are swept whatever the target is called; a file of
// the player's is never in the way of a save, nor taken, nor written through.
void TestSettings::besideAnyTargetOnlyOurOwnFilesAreTaken()
{
    QFETCH(QString, target);
    QFETCH(QString, refused);
    QFETCH(QString, players);
    SettingsFixture f;
    const QDir folder(f.root.filePath("dot"));
    QVERIFY(QDir().mkpath(folder.path()));
    QVERIFY(QDir().mkpath(f.folder()));
    const QString file = folder.filePath(target);
    WriteWholeFile(file, "[Settings]\nName1=Ann\n");
    QVERIFY(QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QCOMPARE(::symlink(QFile::encodeName(file).constData(), QFile::encodeName(f.filePath()).constData()), 0);
    const QString saving = file + ".saving";
    const QString outside = f.root.filePath("outside");
    WriteWholeFile(outside, "outside\n");
    if (players == "file" || players == "empty")
        WriteWholeFile(saving, players == "file" ? "mine\n" : "");
    else if (players == "folder")
        QVERIFY(QDir().mkpath(saving));
    else if (players == "link")
        QVERIFY(QFile::link(outside, saving));
    // What a save killed before its last rename leaves: the file under its own number.
    const QString made = folder.filePath("made");
    WriteWholeFile(made, "[Settings]\nName1=Left\n");
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(made).constData(), &status), 0);
    QVERIFY(QFile::rename(made, saving + '-' + QString::number(status.st_ino)));

    const Refusal refusal = refused == "/proc" ? Refusal::Proc : Refusal::UnnamedFiles;
    SetRefused(refusal, !refused.isEmpty());
    const bool written = f.store.WriteSetting("Name2", "Bo");
    const int refusals = RefusalsMet();
    SetRefused(refusal, false);
    QVERIFY2(written, qPrintable(f.reports.join('\n')));
    QCOMPARE(refusals > 0, !refused.isEmpty());
    QCOMPARE(ReadWholeFile(file), QByteArray("[Settings]\nName1=Ann\nName2=Bo\n"));
    // The replacement keeps the file's permissions.
    QCOMPARE(QFile(file).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QStringList expected {target};
    if (!players.isEmpty())
        expected.append(target + ".saving");
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), expected);
    if (players == "file" || players == "empty")
        QCOMPARE(ReadWholeFile(saving), players == "file" ? QByteArray("mine\n") : QByteArray());
    if (players == "link")
        QCOMPARE(QFileInfo(saving).symLinkTarget(), outside);
    QCOMPARE(ReadWholeFile(outside), QByteArray("outside\n"));
}

void TestSettings::linkAtTheFilePathIsFollowed_data()
{
    // Each link as "where -> what it says", below the root ("@" the root itself),
    // the first one at the settings file's path.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<bool>("targetHeld"); // dotfiles/Marbellan.conf holds the player's lines
    QTest::addColumn<QString>("said");    // empty: the value is stored where the links lead
    const QString at = QStringLiteral("Marbellan/Marbellan.conf -> ");
    QTest::newRow("a link to a file elsewhere (dotfiles kept in a folder of their own)")
        << QStringList {at + "@/dotfiles/Marbellan.conf"} << true << "";
    QTest::newRow("a relative link") << QStringList {at + "../dotfiles/Marbellan.conf"} << true << "";
    QTest::newRow("a chain of two links, each relative to its own folder")
        << QStringList {at + "../dotfiles/link.conf", "dotfiles/link.conf -> Marbellan.conf"} << true << "";
    QTest::newRow("a dangling link: its file is made where it points")
        << QStringList {at + "@/dotfiles/Marbellan.conf"} << false << "";
    QTest::newRow("a link to itself") << QStringList {at + "@/Marbellan/Marbellan.conf"} << false
                                      << "Too many levels of symbolic links";
}

void TestSettings::linkAtTheFilePathIsFollowed()
{
    QFETCH(QStringList, links);
    QFETCH(bool, targetHeld);
    QFETCH(QString, said);
    SettingsFixture f;
    const QString path = f.filePath();
    QVERIFY(QDir().mkpath(f.folder()));
    QVERIFY(QDir().mkpath(f.root.filePath("dotfiles")));
    const QString target = f.root.filePath("dotfiles/Marbellan.conf");
    if (targetHeld)
        WriteWholeFile(target, "; mine\n[Settings]\nName1=Ann\n");
    QStringList linkPaths;
    for (const QString &link : std::as_const(links)) {
        const QStringList parts = link.split(" -> ");
        linkPaths.append(f.root.filePath(parts[0]));
        const QByteArray text = QFile::encodeName(QString(parts[1]).replace(u'@', f.root.path()));
        QCOMPARE(::symlink(text.constData(), QFile::encodeName(linkPaths.constLast()).constData()), 0);
    }

    QCOMPARE(f.stored("Name1"), targetHeld ? "Ann" : "(missing)");
    const bool written = f.store.WriteSetting("Name2", "Bo");
    if (!said.isEmpty()) {
        QVERIFY(!written);
        QCOMPARE(f.reports.size(), 1);
        QVERIFY2(f.reports[0].contains(said) && f.reports[0].contains(path), qPrintable(f.reports[0]));
        QCOMPARE(QFileInfo(path).symLinkTarget(), path);
        return;
    }
    QVERIFY2(written, qPrintable(f.reports.join('\n')));
    QCOMPARE(f.stored("Name2"), QStringLiteral("Bo"));
    // The links stay; the file they lead to is the one replaced, and nothing is left beside any.
    for (const QString &link : std::as_const(linkPaths))
        QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(link));
    QCOMPARE(ReadWholeFile(target), targetHeld ? QByteArray("; mine\n[Settings]\nName1=Ann\nName2=Bo\n")
                                               : QByteArray("[Settings]\nName2=Bo\n"));
    for (const QString &folder : {f.folder(), f.root.filePath("dotfiles")}) {
        QStringList expected;
        for (const QString &name : linkPaths + QStringList {target}) {
            if (QFileInfo(name).path() == folder)
                expected.append(QFileInfo(name).fileName());
        }
        QStringList found = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
    }
}

namespace {

// What a row puts at the settings file's path, and what keeps it so while the store looks.
struct PathScene
{
    explicit PathScene(const QString &path) : path(path) {}
    QString path;
    QString skip; // why the row cannot run here
    Socket socket;
    QProcess pipeWriter;
    // Checked after the store has looked.
    std::vector<std::function<void()>> afterwards;
};
using PathSetUp = std::function<void(PathScene &)>;

PathSetUp fileOfSize(qint64 size)
{
    return [size](PathScene &scene) {
        QFile file(scene.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[Settings]\nName1=Ann\n") > 0);
        QVERIFY(file.resize(size));
    };
}

PathSetUp linkTo(const QString &target)
{
    return [target](PathScene &scene) {
        QVERIFY(QFile::link(target, scene.path));
        scene.afterwards.push_back([&scene, target] { QCOMPARE(QFileInfo(scene.path).symLinkTarget(), target); });
    };
}

void fifo(PathScene &scene)
{
    QCOMPARE(::mkfifo(QFile::encodeName(scene.path).constData(), 0600), 0);
}

void fifoWithAWriterWaiting(PathScene &scene)
{
    fifo(scene);
    scene.pipeWriter.start("sh", {"-c", "echo '[Settings]' > \"$0\"; echo done", scene.path});
    QVERIFY(scene.pipeWriter.waitForStarted());
    // Until it waits in its open for a reader, a look would find no one waiting.
    const QString wchan = QStringLiteral("/proc/%1/wchan").arg(scene.pipeWriter.processId());
    QTRY_VERIFY2(QRegularExpression("partner|fifo|pipe").match(QString::fromLatin1(ReadWholeFile(wchan))).hasMatch(),
                 ReadWholeFile(wchan).constData());
    scene.afterwards.push_back([&scene] {
        // Still waiting for a reader: the store never opened the pipe.
        QVERIFY(!scene.pipeWriter.waitForFinished(300));
        QCOMPARE(scene.pipeWriter.readAllStandardOutput(), QByteArray());
        scene.pipeWriter.kill();
        scene.pipeWriter.waitForFinished();
    });
}

void socketAtThePath(PathScene &scene)
{
    scene.socket.bind(scene.path, scene.skip);
}

void folderAtThePath(PathScene &scene)
{
    QVERIFY(QDir().mkpath(scene.path));
}

} // namespace

Q_DECLARE_METATYPE(PathSetUp)

void TestSettings::readHasABound_data()
{
    QTest::addColumn<PathSetUp>("setUp");
    QTest::addColumn<QString>("said");
    QTest::newRow("one byte over the bound") << fileOfSize(MaxSettingsBytes + 1)
                                             << "is too large (16.1 MB, more than the 16 MB";
    QTest::newRow("17 MiB") << fileOfSize(qint64(17) << 20) << "is too large (17 MB, more than the 16 MB";
    QTest::newRow("3 GB, sparse") << fileOfSize(qint64(3) << 30) << "is too large (3072 MB, more than the 16 MB";
    QTest::newRow("a link to /proc/self/pagemap") << linkTo("/proc/self/pagemap") << "is not a file on disk";
    QTest::newRow("a link to /proc/self/status") << linkTo("/proc/self/status") << "is not a file on disk";
    QTest::newRow("a link to /dev/zero") << linkTo("/dev/zero") << "is not a file but a device";
    QTest::newRow("a FIFO") << PathSetUp(fifo) << "is not a file but a pipe";
    // Opened, the pipe would let the writer waiting at it go on.
    QTest::newRow("a FIFO with a writer waiting at it") << PathSetUp(fifoWithAWriterWaiting)
                                                        << "is not a file but a pipe";
    QTest::newRow("a socket") << PathSetUp(socketAtThePath) << "is not a file but a socket";
    QTest::newRow("a folder") << PathSetUp(folderAtThePath) << "is not a file but a folder";
}

void TestSettings::readHasABound()
{
    QFETCH(PathSetUp, setUp);
    QFETCH(QString, said);
    SettingsFixture f;
    PathScene scene(f.filePath());
    const QString &path = scene.path;
    QVERIFY(QDir().mkpath(f.folder()));
    setUp(scene);
    if (!scene.skip.isEmpty())
        QSKIP(qPrintable(scene.skip));
    if (QTest::currentTestFailed())
        return;
    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);

    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QStringLiteral("Anon"));
    QVERIFY(!f.store.WriteSetting("Name1", "Bo"));
    QCOMPARE(f.store.ReadSetting("Score1", "1000"), QStringLiteral("1000"));
    QCOMPARE(f.reports.size(), 1);
    QVERIFY2(f.reports[0].contains(said) && f.reports[0].contains(path), qPrintable(f.reports[0]));
    if (said.contains("too large")) {
        // A size over the bound never reads as the bound itself.
        const QRegularExpressionMatch sizes =
            QRegularExpression(R"(\((\d+(?:\.\d)?) MB, more than the (\d+) MB)").match(f.reports[0]);
        QVERIFY2(sizes.hasMatch(), qPrintable(f.reports[0]));
        QVERIFY2(sizes.captured(1).toDouble() > sizes.captured(2).toDouble(), qPrintable(f.reports[0]));
        QCOMPARE(sizes.captured(2), QStringLiteral("16"));
    }

    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    for (const std::function<void()> &check : scene.afterwards)
        check();
}

void TestSettings::fileOfExactlyTheBoundIsRead()
{
    SettingsFixture f;
    const QByteArray head = "[Settings]\nName1=Ann\n;";
    // The head has 11 + 10 + 1 = 22 bytes, and the filling makes up the rest of the bound. It
    // follows a semicolon, so it is one long comment and adds no keys.
    f.writeFile(head + QByteArray(MaxSettingsBytes - head.size(), 'x'));
    QCOMPARE(QFileInfo(f.filePath()).size(), MaxSettingsBytes);
    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QStringLiteral("Ann"));
    // The bound itself is still allowed; refusal starts one byte above it.
    QCOMPARE(f.reports, QStringList());
}

void TestSettings::fileChangingUnderTheReadIsNeverReadPastTheBound_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("said"); // empty: the new text is read
    // Between the look at its size and the read, the file grows to 100 GiB (sparse).
    QTest::newRow("grows once: read to the bound, then told too large")
        << "grow" << "is too large (102400 MB, more than the 16 MB";
    QTest::newRow("flips between 1 KiB and 100 GiB at every read") << "flip" << "kept changing while it was read";
    // Another program writes a new text in place, of another size, and puts the
    // file's time back: only the size tells.
    QTest::newRow("rewritten midway, the time put back: read again") << "rewrite" << "";
    // Of the same size, its time within the same second: only the nanoseconds tell.
    QTest::newRow("rewritten midway at the same size, within the same second: read again") << "same second" << "";
}

void TestSettings::fileChangingUnderTheReadIsNeverReadPastTheBound()
{
    QFETCH(QString, change);
    QFETCH(QString, said);
    SettingsFixture f;
    f.writeFile("[Settings]\nName1=Ann\n;" + QByteArray(change == "rewrite" ? 100000 : 1000, 'x'));
    QFile writer(f.filePath());
    QVERIFY(writer.open(QIODevice::ReadWrite));
    struct stat first {};
    QCOMPARE(::fstat(writer.handle(), &first), 0);
    int reads = 0;
    SetBeforeEachRead(f.filePath(), [&] {
        ++reads;
        if (change == "grow" && reads == 1) {
            QVERIFY(writer.resize(qint64(100) << 30));
        } else if (change == "flip") {
            QVERIFY(writer.resize(reads % 2 ? qint64(100) << 30 : 1024));
            // A new time at each flip, so that no two looks at the file agree.
            const timespec times[2] = {{first.st_mtim.tv_sec + reads, 0}, {first.st_mtim.tv_sec + reads, 0}};
            QCOMPARE(::futimens(writer.handle(), times), 0);
        } else if (change == "same second" && reads == 2) {
            QVERIFY(writer.seek(0));
            const QByteArray text = "[Settings]\nName1=Bob\n;";
            QCOMPARE(writer.write(text), text.size());
            QVERIFY(writer.flush());
            const timespec at = {first.st_mtim.tv_sec, (first.st_mtim.tv_nsec + 1) % 1000000000};
            const timespec times[2] = {at, at};
            QCOMPARE(::futimens(writer.handle(), times), 0);
        } else if (change == "rewrite" && reads == 2) {
            // After the first block was read.
            QVERIFY(writer.resize(0));
            QVERIFY(writer.seek(0));
            const QByteArray text = "[Settings]\nName1=Bob\n;" + QByteArray(120000, 'y');
            QCOMPARE(writer.write(text), text.size());
            QVERIFY(writer.flush());
            const timespec times[2] = {first.st_atim, first.st_mtim};
            QCOMPARE(::futimens(writer.handle(), times), 0);
        }
    });
    const QString name = f.stored("Name1");
    SetBeforeEachRead(f.filePath(), {});
    QVERIFY(reads > 1);
    if (said.isEmpty()) {
        QCOMPARE(name, QStringLiteral("Bob"));
        QCOMPARE(f.reports, QStringList());
        return;
    }
    QCOMPARE(name, QStringLiteral("(missing)"));
    QCOMPARE(f.reports.size(), 1);
    QVERIFY2(f.reports[0].contains(said) && f.reports[0].contains(f.filePath()), qPrintable(f.reports[0]));
}

void TestSettings::writePastTheBoundIsRefused()
{
    SettingsFixture f;
    // A long comment, cheap to read, that leaves room for a little more.
    const QByteArray content = "[Settings]\n;" + QByteArray(MaxSettingsBytes - 100, 'x') + "\nName1=Ann\n";
    f.writeFile(content);
    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QStringLiteral("Ann"));
    QVERIFY(f.store.WriteSetting("Name1", "Bo"));
    // A change to the bound exactly is within it.
    const QString filling(MaxSettingsBytes - QFileInfo(f.filePath()).size() - qstrlen("Name2=\n"), u'n');
    QVERIFY(f.store.WriteSetting("Name2", filling));
    QCOMPARE(QFileInfo(f.filePath()).size(), MaxSettingsBytes);
    QVERIFY(!f.store.WriteSetting("Name2", QString(200, u'n')));
    QCOMPARE(f.reports.size(), 1);
    QVERIFY2(f.reports[0].contains("larger than"), qPrintable(f.reports[0]));
    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QStringLiteral("Bo"));
    QCOMPARE(f.store.ReadSetting("Name2", "Anon"), filling);
}

// A file of the player's where the settings folder should be: nothing to read,
// so the defaults, without a word; a save names the folder it cannot make, and
// the file stays as it was.
void TestSettings::fileInPlaceOfTheFolderReadsAsDefaultsAndIsNamed()
{
    SettingsFixture f;
    const QString folder = QFileInfo(f.filePath()).path();
    WriteWholeFile(folder, "mine\n");
    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QStringLiteral("Anon"));
    QCOMPARE(f.reports, QStringList());
    QVERIFY(!f.store.WriteSetting("Name1", "Bo"));
    QCOMPARE(f.reports.size(), 1);
    QVERIFY2(f.reports[0].contains("the folder " + folder + " could not be made."), qPrintable(f.reports[0]));
    QFile file(folder);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("mine\n"));
}

void TestSettings::fullDiskIsNamedAtEveryStep_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("said");
    QTest::newRow("no room at all: met at the lock") << "none" << "could not be made (the disk is full)";
    QTest::newRow("room for the lock only: met at the file") << "room" << "could not be written (the disk is full)";
    QTest::newRow("no inodes left, blocks to spare: met at the lock")
        << "inodes" << "could not be made (the disk is full)";
}

void TestSettings::fullDiskIsNamedAtEveryStep()
{
    QFETCH(QString, room);
    QFETCH(QString, said);
    if (QStandardPaths::findExecutable("unshare").isEmpty())
        QSKIP("unshare is missing: no small file system can be made to fill.");
    // The fixture's folder is where the writer mounts its small file system.
    const SettingsFixture f;
    // A small file system of its own, filled up, in a mount namespace of the writer's.
    const QString script = QStringLiteral(
        "options=size=256k; [ \"$3\" = inodes ] && options=size=1m,nr_inodes=64\n"
        "mount -t tmpfs -o \"$options\" tmpfs \"$1\" || exit 77\n"
        "mkdir -p \"$1/Marbellan\" && printf '[Settings]\\nName1=Ann\\n' > \"$1/Marbellan/Marbellan.conf\"\n"
        "[ \"$3\" = room ] && head -c 4096 /dev/zero > \"$1/room\"\n"
        "if [ \"$3\" = inodes ]; then i=0; while touch \"$1/f$i\" 2>/dev/null; do i=$((i+1)); done\n"
        "else cat /dev/zero > \"$1/fill\" 2>/dev/null; fi\n"
        "rm -f \"$1/room\"\n"
        "\"$2\" \"$1\" count Name1 1; status=$?\n"
        "cat \"$1/Marbellan/Marbellan.conf\" >&2\n"
        "ls -A \"$1/Marbellan\" >&2\n"
        "exit $status\n");
    QProcess writer;
    writer.start("unshare", {"-rm", "sh", "-c", script, "sh", f.root.path(), SETTINGS_WRITER, room});
    QVERIFY(writer.waitForFinished(60000));
    const QString errors = QString::fromUtf8(writer.readAllStandardError());
    if (writer.exitCode() == 77 || errors.contains("unshare:"))
        QSKIP("No mount namespace may be made here.");
    QCOMPARE(writer.exitCode(), 1);
    QVERIFY2(errors.contains(said), qPrintable(errors));
    // The file as it was, and no lock or half-written file left beside it.
    QVERIFY2(errors.endsWith("[Settings]\nName1=Ann\nMarbellan.conf\n"), qPrintable(errors));
}

void TestSettings::pathLongerThanTheSystemAllowsIsNamed()
{
    SettingsFixture f(QString(300, u'x'));
    QCOMPARE(f.store.ReadSetting("Name1", "Anon"), QStringLiteral("Anon"));
    QVERIFY(!f.store.WriteSetting("Name1", "Bo"));
    QCOMPARE(f.reports.size(), 1);
    QVERIFY2(f.reports[0].contains("longer than the system allows"), qPrintable(f.reports[0]));
    QVERIFY(QDir(f.root.path()).isEmpty());
}

void TestSettings::configFolderUnderProcIsNoFullDisk()
{
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/proc");
    SettingsStore store;
    // Put back as soon as the store exists, so the test relies on the store settling its folder
    // when it is built and not at the write.
    oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    QStringList reports;
    store.setFailureReporter([&](const QString &message) { reports.append(message); });
    QVERIFY(!store.WriteSetting("Name1", "Bo"));
    QCOMPARE(reports.size(), 1);
    // /proc has no blocks, so none can be free: it is not full, it only cannot hold a folder.
    QVERIFY2(reports[0].contains("the folder /proc/Marbellan could not be made") && !reports[0].contains("full"),
             qPrintable(reports[0]));
}

// Supplies a main() with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"

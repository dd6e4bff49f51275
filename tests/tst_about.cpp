/*
 * Tests the About box together with what its two actions reach: the system information lookup and
 * the mail to the contact address. Most tests build an AboutBox or call StartSysInfo on a
 * FakeSystem, whose registry, launcher, mail and prompts record what happened, and then compare
 * those records. The desktop classes are tested against temporary folders, real scripts and a URL
 * handler of the test's own. Where a test has a partner ending in _data, that one supplies the
 * rows and the test runs once for each.
 */
#include "aboutbox.h"
#include "desktoplauncher.h"
#include "desktopmail.h"
#include "desktopregistry.h"
#include "fakesystem.h"
#include "fileexists.h"
#include "memorymail.h"
#include "memoryregistry.h"
#include "pointerclicks.h"
#include "pointinghand.h"
#include "recordinglauncher.h"
#include "recordingregistry.h"
#include "scriptedprompts.h"
#include "showabout.h"
#include "sysinfo.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

// Lets these types travel through addColumn and QFETCH, which pass test data by registered type.
Q_DECLARE_METATYPE(Marbellan::KeyLookup)
Q_DECLARE_METATYPE(Marbellan::MemoryMail::Step)

namespace {

// Adds the terminating NUL as a counted byte of the data. Text("") therefore has size 1, which the
// lookup treats differently from a value of size 0.
QByteArray Text(const QByteArray &text)
{
    return text + '\0';
}

// Fixes the byte order whatever machine the test runs on: 12345 is 0x3039 and becomes the bytes 39
// 30 00 00.
QByteArray LittleEndian(quint32 number)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(number, bytes.data());
    return bytes;
}

// A short write counts as failure, as does a refused change of permissions. The permissions are
// set last and explicitly, so the process's umask does not decide whether the file is executable.
bool WriteFile(const QString &path, const QByteArray &contents, QFile::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()
        && file.setPermissions(permissions);
}

// The two differ only in the owner's execute bit, which is what separates a program from a mere
// file in the tests below.
constexpr auto Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto Plain = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

public slots:
    // Called by QDesktopServices by its name while it is the handler for mailto. It is a public
    // slot because Qt Test runs the private ones as tests.
    void openMail(const QUrl &url) { m_mailUrls.append(url); }

private slots:
    void getKeyValue_data();
    void getKeyValue();
    void startSysInfo_data();
    void startSysInfo();
    void desktopRegistryHoldsFirstToolFound();
    void desktopRegistryWithoutToolHasNoKey();
    void fileExists_data();
    void fileExists();
    void launcherRunsPathWhole();
    void launcherFailure_data();
    void launcherFailure();

    void versionCaption_data();
    void versionCaption();
    void boxShowsTitleAndVersion();
    void boxWindow();
    void controlGeometry_data();
    void controlGeometry();
    void addressLook();
    void textsFitTheirLabels();
    void pointingHand();
    void keysClose_data();
    void keysClose();
    void showAboutIsModalCentredAndDestroyed();
    void sysInfoButtonRunsStartSysInfo();
    void mailSteps_data();
    void mailSteps();
    void doubleClickOnAddressMailsOnce();
    void releaseOffAddressSendsNothing();
    void desktopMailOpensMailto();

private:
    // Filled by openMail. One TestAbout object serves all tests, so a test that uses the list
    // clears it first.
    QList<QUrl> m_mailUrls;
};

// Each row gives the state of the registry and the expected outcome. KeyVal starts as "before", so
// an expected "before" means the lookup left the caller's text alone, while "" means it was
// actively emptied. Missing empties the text; Failed does not.
void TestAbout::getKeyValue_data()
{
    QTest::addColumn<bool>("keyExists");
    QTest::addColumn<int>("type"); // 0: no such value
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<KeyLookup>("lookup");
    QTest::addColumn<QString>("keyVal");

    const QByteArray full(RegistryBufferSize, 'x');
    QTest::newRow("no key empties KeyVal") << false << 0 << QByteArray() << KeyLookup::Missing << "";
    QTest::newRow("no value empties KeyVal") << true << 0 << QByteArray() << KeyLookup::Missing << "";
    QTest::newRow("text with its NUL loses only the NUL")
        << true << RegistryTypeText << Text("/usr/bin/info") << KeyLookup::Found << "/usr/bin/info";
    QTest::newRow("text without NUL keeps its last character")
        << true << RegistryTypeText << QByteArray("/usr/bin/info") << KeyLookup::Found << "/usr/bin/info";
    QTest::newRow("one NUL only is the empty text")
        << true << RegistryTypeText << Text("") << KeyLookup::Found << "";
    QTest::newRow("1024 bytes fill the buffer exactly")
        << true << RegistryTypeText << full << KeyLookup::Found << QString(full);
    // The NUL added by Text makes the value one byte larger than the buffer. Such a value is
    // reported as Missing, not returned cut short.
    QTest::newRow("over 1024 bytes counts as missing")
        << true << RegistryTypeText << Text(full) << KeyLookup::Missing << "";
    QTest::newRow("size 0 is an error")
        << true << RegistryTypeText << QByteArray() << KeyLookup::Failed << "before";
    QTest::newRow("32-bit number in decimal")
        << true << RegistryTypeNumber << LittleEndian(12345) << KeyLookup::Found << "12345";
    // Read as a signed number these four bytes would give -1.
    QTest::newRow("32-bit number is unsigned")
        << true << RegistryTypeNumber << LittleEndian(0xFFFFFFFFu) << KeyLookup::Found << "4294967295";
    // Two bytes, low one first: 1 + 1 * 256 = 257. The length is passed explicitly so that the
    // array holds exactly these two.
    QTest::newRow("short number reads its own bytes")
        << true << RegistryTypeNumber << QByteArray("\x01\x01", 2) << KeyLookup::Found << "257";
    // Found with the text untouched: the caller goes on with whatever it had put there. The row in
    // startSysInfo_data that launches the empty path rests on this.
    QTest::newRow("other type leaves KeyVal as it was")
        << true << 3 << QByteArray("\x01\x02") << KeyLookup::Found << "before";
}

void TestAbout::getKeyValue()
{
    QFETCH(bool, keyExists);
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(KeyLookup, lookup);
    QFETCH(QString, keyVal);

    RecordingRegistry registry;
    if (keyExists)
        registry.addKey(HkeyLocalMachine, SysInfoKey);
    if (type != 0)
        registry.setValue(HkeyLocalMachine, SysInfoKey, SysInfoValue, type, data);

    // A text that no row stores in the registry, so an untouched value can be told from an emptied
    // or a filled one.
    QString value = QStringLiteral("before");
    QCOMPARE(GetKeyValue(registry, HkeyLocalMachine, SysInfoKey, SysInfoValue, value), lookup);
    QCOMPARE(value, keyVal);
    // The key must be closed again on each way out, including the rows where the value is missing
    // or its read fails.
    QCOMPARE(registry.openKeyCount(), 0);
}

// Values are set only when their type is not 0. In the second value and in the
// expected launches, "<dir>" stands for a folder that holds MSINFO32.EXE and
// "<empty>" for one that does not.
void TestAbout::startSysInfo_data()
{
    QTest::addColumn<int>("firstType");
    QTest::addColumn<QByteArray>("firstData");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<QByteArray>("secondData");
    // The paths handed to the launcher, whether or not they could be started.
    QTest::addColumn<QStringList>("launches");
    QTest::addColumn<QStringList>("valuesRead");
    QTest::addColumn<bool>("unavailable");

    const QByteArray none;
    const QStringList both{SysInfoValue, SysInfoLocationValue};
    const QStringList first{SysInfoValue};
    const QString fromSecond = QStringLiteral("<dir>/MSINFO32.EXE");
    QTest::newRow("neither value") << 0 << none << 0 << none << QStringList() << both << true;
    QTest::newRow("first value starts its program")
        << 1 << Text("/opt/info/tool") << 0 << none << QStringList{"/opt/info/tool"} << first << false;
    // Once the first value yields a path, that launch alone decides. Its failure leads to the
    // message, even though the second value here names a folder with a working program.
    QTest::newRow("first value names a missing program, second not tried")
        << 1 << Text("/opt/info/gone") << 1 << Text("<dir>") << QStringList{"/opt/info/gone"} << first
        << true;
    QTest::newRow("only second value, program beside it")
        << 0 << none << 1 << Text("<dir>") << QStringList{fromSecond} << both << false;
    // The program's presence is checked before launching, so the launcher is not asked at all.
    QTest::newRow("only second value, no program beside it")
        << 0 << none << 1 << Text("<empty>") << QStringList() << both << true;
    // Too long counts as Missing, which lets the second value be tried. Compare the next row,
    // where the first lookup ends in Failed and the second value is not even read.
    QTest::newRow("first value over 1024 bytes, second used")
        << 1 << QByteArray(RegistryBufferSize + 1, 'x') << 1 << Text("<dir>") << QStringList{fromSecond}
        << both << false;
    QTest::newRow("first value of size 0 ends at once")
        << 1 << none << 1 << Text("<dir>") << QStringList() << first << true;
    QTest::newRow("second value of size 0") << 0 << none << 1 << none << QStringList() << both << true;
    // The lookup reports Found but sets no text, so the path is still empty when it is launched.
    // The launcher refuses it and the message follows.
    QTest::newRow("first value of another type launches the empty path")
        << 3 << QByteArray("\x01") << 1 << Text("<dir>") << QStringList{""} << first << true;
    // A number comes back as decimal text and is then used like any other path.
    QTest::newRow("first value as a number launches its digits")
        << 4 << LittleEndian(42) << 0 << none << QStringList{"42"} << first << true;
}

// Mixes real folders with a recorded launch: whether MSINFO32.EXE exists is asked of the disk,
// while starting it only consults startable. The rows are built before the temporary folders
// exist, so their placeholders are replaced here, in the stored value as well as in the expected
// launches.
void TestAbout::startSysInfo()
{
    QFETCH(int, firstType);
    QFETCH(QByteArray, firstData);
    QFETCH(int, secondType);
    QFETCH(QByteArray, secondData);
    QFETCH(QStringList, launches);
    QFETCH(QStringList, valuesRead);
    QFETCH(bool, unavailable);

    QTemporaryDir withProgram;
    QTemporaryDir withoutProgram;
    QVERIFY(WriteFile(withProgram.filePath("MSINFO32.EXE"), "", Executable));
    const auto placeFolders = [&](QString text) {
        return text.replace("<dir>", withProgram.path()).replace("<empty>", withoutProgram.path());
    };

    FakeSystem system;
    // Both keys exist in each row, so a type of 0 tests a missing value and not a missing key.
    system.registry.addKey(HkeyLocalMachine, SysInfoKey);
    system.registry.addKey(HkeyLocalMachine, SysInfoLocationKey);
    if (firstType != 0)
        system.registry.setValue(HkeyLocalMachine, SysInfoKey, SysInfoValue, firstType, firstData);
    if (secondType != 0)
        system.registry.setValue(HkeyLocalMachine, SysInfoLocationKey, SysInfoLocationValue, secondType,
                                 placeFolders(QString::fromUtf8(secondData)).toUtf8());
    // The only two paths that start. "/opt/info/gone", the empty path and "42" are absent and
    // therefore fail.
    system.launcher.startable = {"/opt/info/tool", placeFolders("<dir>/MSINFO32.EXE")};

    StartSysInfo(nullptr, system.services());

    for (QString &launch : launches)
        launch = placeFolders(launch);
    QCOMPARE(system.launcher.attempted, launches);
    // Compares order as well as content, which shows that the first value is asked for before the
    // second, and that the second is left alone once the first has settled the matter.
    QCOMPARE(system.registry.valuesRead, valuesRead);
    QCOMPARE(system.registry.openKeyCount(), 0);
    // Either exactly one message or none: a failure must not be reported twice, and a successful
    // start stays silent.
    QCOMPARE(system.prompts.messages.size(), unavailable ? 1 : 0);
    if (unavailable) {
        QCOMPARE(system.prompts.messages[0].text, "System Information Is Unavailable At This Time");
        QCOMPARE(system.prompts.messages[0].title, "Marbellan");
    }
}

// The order of the names given decides, not what else is in the folder: "kinfocenter" is not
// there, and "hardinfo2" comes before "hardinfo", so it is chosen although both are executable.
void TestAbout::desktopRegistryHoldsFirstToolFound()
{
    QTemporaryDir folder;
    QVERIFY(WriteFile(folder.filePath("hardinfo"), "#!/bin/sh\n", Executable));
    QVERIFY(WriteFile(folder.filePath("hardinfo2"), "#!/bin/sh\n", Executable));
    DesktopRegistry registry({"kinfocenter", "hardinfo2", "hardinfo"}, {folder.path()});

    QString path;
    QCOMPARE(GetKeyValue(registry, HkeyLocalMachine, SysInfoKey, SysInfoValue, path), KeyLookup::Found);
    QCOMPARE(path, folder.filePath("hardinfo2"));
    // Only the first value is offered; the location value has to be missing.
    QCOMPARE(GetKeyValue(registry, HkeyLocalMachine, SysInfoLocationKey, SysInfoLocationValue, path),
             KeyLookup::Missing);
}

// A file of the right name does not count unless it is executable. The absence must already show
// when the key is opened, not only when its value is read.
void TestAbout::desktopRegistryWithoutToolHasNoKey()
{
    QTemporaryDir folder;
    QVERIFY(WriteFile(folder.filePath("hardinfo"), "not a program", Plain));
    DesktopRegistry registry({"hardinfo"}, {folder.path()});
    RegistryKey key = 0;
    QCOMPARE(registry.openKey(HkeyLocalMachine, SysInfoKey, key), RegistryStatus::NotFound);
}

// A link to a file counts as a file, while hidden files and folders count as absent. The last row
// expects a file system that tells upper from lower case.
void TestAbout::fileExists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("plain file") << "MSINFO32.EXE" << true;
    QTest::newRow("link to a file") << "link" << true;
    QTest::newRow("hidden file") << ".hidden" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("other case on a case-sensitive system") << "msinfo32.exe" << false;
}

void TestAbout::fileExists()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QTemporaryDir root;
    QVERIFY(WriteFile(root.filePath("MSINFO32.EXE"), "", Plain));
    QVERIFY(WriteFile(root.filePath(".hidden"), "", Plain));
    QVERIFY(QFile::link(root.filePath("MSINFO32.EXE"), root.filePath("link")));
    QVERIFY(QDir(root.path()).mkdir("folder"));
    QCOMPARE(FileExists(root.filePath(name)), exists);
}

void TestAbout::launcherRunsPathWhole()
{
    QTemporaryDir root;
    // Through a shell or split at blanks this name would run something else.
    const QString program = root.filePath("sys info; touch split & $(echo x) 'q\".sh");
    // The script names its marker after $0, the path it was started by, so the marker appears in
    // the expected place only if the whole path arrived unchanged.
    QVERIFY(WriteFile(program, "#!/bin/sh\ntouch \"$0.ran\"\n", Executable));
    DesktopLauncher launcher;
    QVERIFY(launcher.launch(program));
    // The script runs as a process of its own, so the marker may appear only after launch has
    // returned; the check is repeated until it does or time runs out.
    QTRY_VERIFY(QFile::exists(program + ".ran"));
}

void TestAbout::launcherFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty path") << "";
    QTest::newRow("missing program") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("file that is not executable") << "plain";
}

void TestAbout::launcherFailure()
{
    QFETCH(QString, name);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir("folder"));
    QVERIFY(WriteFile(root.filePath("plain"), "#!/bin/sh\n", Plain));
    DesktopLauncher launcher;
    // The empty name is passed as it is. Joined to root it would name the folder itself and merely
    // repeat the folder row.
    QVERIFY(!launcher.launch(name.isEmpty() ? name : root.filePath(name)));
}

void TestAbout::versionCaption_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first release") << 1 << 0 << 0 << "Version 1.0.0";
    // Numbers are joined as plain decimals, so 12 must not appear as 0012.
    QTest::newRow("no padding") << 1 << 0 << 12 << "Version 1.0.12";
    QTest::newRow("several digits") << 10 << 200 << 3000 << "Version 10.200.3000";
}

void TestAbout::versionCaption()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, caption);
    QCOMPARE(VersionCaption({major, minor, revision}), caption);
}

// The controls are looked up by object name here and in the tests below, so those names must
// change together with the ones AboutBox sets.
void TestAbout::boxShowsTitleAndVersion()
{
    FakeSystem system;
    AboutBox box(system.services(), nullptr);
    QCOMPARE(box.objectName(), "frmAbout");
    QCOMPARE(box.windowTitle(), "About Marbellan");
    QCOMPARE(box.findChild<QLabel *>("lblTitle")->text(), "Marbellan");
    QCOMPARE(box.findChild<QLabel *>("lblVersion")->text(), VersionCaption(CurrentVersion()));
    QCOMPARE(box.findChild<QLabel *>("Label2")->text(), ContactAddress);
    QCOMPARE(box.findChild<QPushButton *>("cmdOK")->text(), "OK");
    QCOMPARE(box.findChild<QPushButton *>("cmdSysInfo")->text(), "&System Info...");
    // Only the presence of these two texts is required; their wording may change freely, as long
    // as textsFitTheirLabels still holds.
    QVERIFY(!box.findChild<QLabel *>("lblNotice")->text().isEmpty());
    QVERIFY(!box.findChild<QLabel *>("lblDisclaimer")->text().isEmpty());
}

void TestAbout::boxWindow()
{
    FakeSystem system;
    AboutBox box(system.services(), nullptr);
    QCOMPARE(box.size(), QSize(377, 270));
    // Equal limits are what keep the window from being resized.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!box.isSizeGripEnabled());
}

void TestAbout::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("icon") << "picIcon" << QRect(16, 16, 36, 36);
    QTest::newRow("title") << "lblTitle" << QRect(70, 16, 259, 16);
    QTest::newRow("address") << "Label2" << QRect(240, 48, 129, 17);
    // The two lines meet without overlapping: grey fills y 162, white fills y 163 and 164. White
    // starts one pixel further right and is one pixel shorter, so both end at the same x, 15 + 348
    // = 16 + 347 = 363.
    QTest::newRow("grey line") << "Line1(1)" << QRect(15, 162, 348, 1);
    QTest::newRow("white line one pixel below") << "Line1(0)" << QRect(16, 163, 347, 2);
    QTest::newRow("warning") << "lblDisclaimer" << QRect(16, 175, 242, 84);
    QTest::newRow("OK") << "cmdOK" << QRect(283, 184, 84, 23);
    QTest::newRow("System Info") << "cmdSysInfo" << QRect(284, 216, 83, 23);
}

void TestAbout::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    FakeSystem system;
    AboutBox box(system.services(), nullptr);
    const auto *control = box.findChild<QWidget *>(name);
    // Ends the row with a failure if no control has that name, before the pointer is used.
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

void TestAbout::addressLook()
{
    FakeSystem system;
    AboutBox box(system.services(), nullptr);
    const auto *address = box.findChild<QLabel *>("Label2");
    QVERIFY(address->font().underline());
    QCOMPARE(address->font().pointSizeF(), 8.25);
    // This is the family asked for, not the one the system found for it, so the check also holds
    // where that font is not installed.
    QCOMPARE(address->font().families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(address->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    QCOMPARE(box.findChild<QWidget *>("Line1(1)")->palette().color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(box.findChild<QWidget *>("Line1(0)")->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(box.findChild<QWidget *>("picIcon")->palette().color(QPalette::Window), QColor(192, 192, 192));
    // Qt reports this shape for a cursor made from a picture. Its hot spot is the fingertip pixel
    // that pointingHand checks.
    QCOMPARE(address->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(address->cursor().hotSpot(), QPoint(12, 1));
}

// Measures with the fonts really in use, so the outcome depends on the machine's fonts as well as
// on the texts. Single-line labels are compared in width and height; the warning may take several
// lines, so its height is worked out for the label's width.
void TestAbout::textsFitTheirLabels()
{
    FakeSystem system;
    AboutBox box(system.services(), nullptr);
    for (const char *name : {"lblTitle", "lblVersion", "lblNotice", "Label2"}) {
        const auto *label = box.findChild<QLabel *>(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        QVERIFY2(label->fontMetrics().height() <= label->height(), name);
    }
    const auto *warning = box.findChild<QLabel *>("lblDisclaimer");
    QVERIFY(warning->heightForWidth(warning->width()) <= warning->height());
}

// The hot spot (12, 1) must be an opaque pixel with a clear one directly above it, so that it sits
// at the upper edge of the hand. The clear corner shows that the background is transparent.
void TestAbout::pointingHand()
{
    const QImage hand = PointingHandPicture().toImage();
    QCOMPARE(hand.size(), QSize(32, 32));
    QCOMPARE(qAlpha(hand.pixel(12, 1)), 255);
    QCOMPARE(qAlpha(hand.pixel(12, 0)), 0);
    QCOMPARE(qAlpha(hand.pixel(0, 31)), 0);
}

void TestAbout::keysClose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestAbout::keysClose()
{
    QFETCH(int, key);
    FakeSystem system;
    AboutBox box(system.services(), nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The key goes to whichever widget has the focus, as a real one would, so the test also covers
    // how the box's buttons and the dialog pass keys on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!box.isVisible());
    // Esc has to give Accepted as well, unlike QDialog's usual handling, which rejects.
    QCOMPARE(box.result(), int(QDialog::Accepted));
    // With nothing in the registry, pressing System Info would leave a message, so an empty list
    // shows that the key did not trigger that button.
    QVERIFY(system.prompts.messages.isEmpty());
}

// ShowAbout blocks until the box is closed, so the box has to be examined from a timer queued
// beforehand. The closure copies the owner and the centre because the box is gone by the time they
// are compared; the QPointer turns null when that happens. Escape is what lets ShowAbout return.
void TestAbout::showAboutIsModalCentredAndDestroyed()
{
    QWidget owner;
    owner.setGeometry(100, 80, 601, 441);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    FakeSystem system;
    QPointer<QWidget> box;
    QWidget *boxOwner = nullptr;
    QPoint boxCentre;
    // Runs inside the box's own event loop.
    QTimer::singleShot(0, &owner, [&] {
        box = QApplication::activeModalWidget();
        // Without a modal box boxOwner stays null, and the comparison below reports it.
        if (!box)
            return;
        boxOwner = box->parentWidget();
        boxCentre = box->geometry().center();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ShowAbout(&owner, system.services());

    QCOMPARE(boxOwner, &owner);
    QVERIFY(box.isNull());
    // The allowance of 2, summed over both axes, covers rounding when the differing sizes are
    // halved.
    QVERIFY((boxCentre - owner.geometry().center()).manhattanLength() <= 2);
}

// Nothing is stored in the registry, so the lookup ends in the message without a launch. That is
// enough to show that the button is connected to StartSysInfo.
void TestAbout::sysInfoButtonRunsStartSysInfo()
{
    FakeSystem system;
    AboutBox box(system.services(), nullptr);
    QTest::mouseClick(box.findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(system.prompts.messages.size(), 1);
    QCOMPARE(system.prompts.messages[0].text, SysInfoUnavailable);
    QVERIFY(system.launcher.attempted.isEmpty());
}

// Each row makes some steps fail. Only a failing sign-on changes what is recorded: no session
// number is obtained, so "0" is handed on in place of "7001".
void TestAbout::mailSteps_data()
{
    using Step = MemoryMail::Step;
    QTest::addColumn<QList<Step>>("failing");
    QTest::addColumn<QString>("session");
    QTest::newRow("nothing fails") << QList<Step>() << "7001";
    QTest::newRow("sign-on fails") << QList<Step>{Step::SignOn} << "0";
    QTest::newRow("session id fails") << QList<Step>{Step::SetSessionId} << "7001";
    QTest::newRow("compose fails") << QList<Step>{Step::Compose} << "7001";
    QTest::newRow("address fails") << QList<Step>{Step::SetRecipientAddress} << "7001";
    QTest::newRow("display name fails") << QList<Step>{Step::SetRecipientDisplayName} << "7001";
    QTest::newRow("send fails") << QList<Step>{Step::SetAction} << "7001";
    QTest::newRow("sign-off fails") << QList<Step>{Step::SignOff} << "7001";
    QTest::newRow("everything fails")
        << QList<Step>{Step::SignOn,      Step::SetSessionId, Step::Compose,  Step::SetRecipientAddress,
                       Step::SetRecipientDisplayName, Step::SetAction, Step::SignOff}
        << "0";
}

// One click must walk through all seven steps in this order whatever fails on the way, sign-off
// included, and no failure may be shown to the user. The expected list is therefore the same for
// each row apart from the session number.
void TestAbout::mailSteps()
{
    using Step = MemoryMail::Step;
    QFETCH(QList<Step>, failing);
    QFETCH(QString, session);
    FakeSystem system;
    system.mail.failing = QSet<Step>(failing.cbegin(), failing.cend());
    AboutBox box(system.services(), nullptr);

    QTest::mouseClick(box.findChild<QLabel *>("Label2"), Qt::LeftButton);

    const QString address = ContactAddress;
    const QList<MemoryMail::Record> expected{
        {Step::SignOn, {}},
        {Step::SetSessionId, session},
        {Step::Compose, {}},
        {Step::SetRecipientAddress, address},
        {Step::SetRecipientDisplayName, address},
        {Step::SetAction, "2"},
        {Step::SignOff, {}},
    };
    QCOMPARE(system.mail.records, expected);
    QVERIFY(system.prompts.messages.isEmpty());
}

// The simulated double-click contains two presses, a double-click event and two releases. Code
// that acted on each release would sign on twice, so exactly one sign-on is required.
void TestAbout::doubleClickOnAddressMailsOnce()
{
    FakeSystem system;
    AboutBox box(system.services(), nullptr);
    DoubleClick(box.findChild<QLabel *>("Label2"), QPoint(5, 5));
    QCOMPARE(system.mail.records.count(MemoryMail::Record{MemoryMail::Step::SignOn, {}}), 1);
}

// Pressing alone must not send, and letting go outside the label, here 5 pixels beyond its corner,
// cancels the click. Not even the sign-on may have been recorded.
void TestAbout::releaseOffAddressSendsNothing()
{
    FakeSystem system;
    AboutBox box(system.services(), nullptr);
    auto *address = box.findChild<QLabel *>("Label2");
    QTest::mousePress(address, Qt::LeftButton);
    QTest::mouseRelease(address, Qt::LeftButton, {}, QPoint(-5, -5));
    QVERIFY(system.mail.records.isEmpty());
}

void TestAbout::desktopMailOpensMailto()
{
    // The blank must be percent-encoded while the @ stays as it is.
    QCOMPARE(DesktopMail::mailtoUrl("a b@example.org").toString(QUrl::FullyEncoded),
             "mailto:a%20b@example.org");

    m_mailUrls.clear();
    // While this handler is set, mailto URLs go to openMail and no mail program of the desktop is
    // started.
    QDesktopServices::setUrlHandler("mailto", this, "openMail");
    ScriptedPrompts prompts;
    MemoryRegistry registry;
    RecordingLauncher launcher;
    DesktopMail mail;
    // The same object is passed for both mail services, so what is set through one is there for
    // the other.
    AboutBox box(AboutServices{prompts, registry, launcher, mail, mail}, nullptr);
    QTest::mouseClick(box.findChild<QLabel *>("Label2"), Qt::LeftButton);
    // Removed before the checks, because a failing QCOMPARE returns at once and would leave the
    // handler in place.
    QDesktopServices::unsetUrlHandler("mailto");

    // Compares the whole list, so a URL opened twice fails as surely as a wrong one.
    QCOMPARE(m_mailUrls, QList<QUrl>{QUrl("mailto:maker@example.org")});
    QCOMPARE(mail.sessionId(), 0);
    QVERIFY(prompts.messages.isEmpty());
}

// Creates the QApplication that widgets need and runs the tests. The moc file included after it is
// needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"

/*
 * Drives the high-score window as a player would, by clicks and keys, and checks what its rows
 * show and what lands in the settings file. A typical test adds a score to a HighScoreTable, opens
 * a HighScoreWindow and calls prepareNewEntry with the slot, which puts the name box over that
 * row; OK then stores the name. Table slots count from 1 and window rows from 0, so slot k is row
 * k - 1. Further copies of the game share just the file, which is how changes made while a window
 * is open are tried.
 */
#include "changingtable.h"
#include "highscoretable.h"
#include "highscorewindow.h"
#include "inireader.h"
#include "scoresteps.h"
#include "scriptedprompts.h"
#include "settingsfixture.h"
#include "settingsstore.h"

#include <QtTest>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <map>
#include <memory>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// The base class is built before these members and destroyed after them, so store exists for as
// long as table needs it.
struct Fixture : SettingsFixture
{
    HighScoreTable table {store};
    // Answers every message box, so a test that goes wrong fails instead of waiting for a person.
    ScriptedPrompts prompts;
};

// Another running copy of the game: its own store and table on the same file.
struct OtherCopy
{
    // Takes the folder's path from the fixture and nothing else, so whatever one copy learns of
    // the other has come through the file. store has to stay declared before table, which is built
    // on it.
    explicit OtherCopy(const Fixture &f) : store(f.root.path()) {}
    SettingsStore store;
    HighScoreTable table {store};
};

// The window of a new entry at slot k that tells the player through prompts.
void prepareNewEntry(HighScoreWindow &window, int k, Prompts &prompts)
{
    window.prepareNewEntry(k, prompts);
}

// Opens the window of a new entry at slot k, types name there and clicks OK.
void nameNewEntry(HighScoreTable &table, int k, const QString &name, Prompts &prompts)
{
    HighScoreWindow window(table, nullptr);
    prepareNewEntry(window, k, prompts);
    window.NewName()->setText(name);
    window.cmdOK()->click();
}

// Compared letter for letter: WindowHands::name tells an entry that has gone from other refusals
// by this text, so a new wording in the window has to be repeated here.
const QString EntryGoneText =
    QStringLiteral("Your score has left the high-score table meanwhile, so your name was not stored.");

QStringList rowNames(const HighScoreWindow &window)
{
    QStringList list;
    for (int i = 0; i < HighScoreTable::SlotCount; ++i)
        list.append(window.HSName(i)->text());
    return list;
}

QStringList rowScores(const HighScoreWindow &window)
{
    QStringList list;
    for (int i = 0; i < HighScoreTable::SlotCount; ++i)
        list.append(window.Score(i)->text());
    return list;
}

QStringList defaultScores()
{
    // Kept as text, the way the labels hold them. Slot k has 1100 - 100 * k, so slot 3 has 800.
    // Tests below pick scores between two of these to reach a wanted slot.
    return {"1000", "900", "800", "700", "600", "500", "400", "300", "200", "100"};
}

QStringList anons()
{
    return QStringList(HighScoreTable::SlotCount, QStringLiteral("Anon"));
}

// Checks that a row's label shows text as stored: whole up to a thousand
// characters, else its middle, unbroken; and, where the ends it cannot show are
// alike (or there are none), looking exactly as a label given the whole text.
void compareShown(QLabel *shown, const QString &text, bool endsAlike = true)
{
    // When QCOMPARE or QVERIFY fails, it returns from this helper alone: the test is marked as
    // failed, but the caller runs on.
    if (text.size() <= 1000)
        QCOMPARE(shown->text(), text);
    QVERIFY(text.contains(shown->text()));
    // A character such as an emoji takes two UTF-16 units, and a cut between them would leave half
    // a character at one end.
    QVERIFY(shown->text().isValidUtf16());
    if (!endsAlike)
        return;
    // The reference label takes over palette, font, alignment and size, so that the text alone can
    // make a difference. Both pictures are brought to one format before they are compared.
    QLabel whole;
    whole.setPalette(shown->palette());
    whole.setFont(shown->font());
    whole.setAlignment(shown->alignment());
    whole.setTextFormat(Qt::PlainText);
    whole.resize(shown->size());
    whole.setText(text);
    QCOMPARE(shown->grab().toImage().convertToFormat(QImage::Format_RGB32),
             whole.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Runs act on the modal window once it is open; act must close it.
void whenModalOpens(std::function<void(HighScoreWindow *)> act)
{
    // A timer of zero waits for an event loop, here the one the modal window runs. It must
    // therefore be set before the call that opens the window, which returns after the window has
    // closed. Whatever act captures by reference has to live that long.
    QTimer::singleShot(0, [act] {
        auto *window = qobject_cast<HighScoreWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        act(window);
    });
}

// Each copy's player at its window: the window of a new entry opens as the game
// enters it and stays open until OK, and a reset is clicked in that window while
// it is open, else in a window opened to look at the table.
class WindowHands : public ScoreHands
{
public:
    void entered(ScoreCopy &copy) override
    {
        // std::map leaves its elements in place as others are added, so the prompts handed to this
        // window stay where they are when another copy enters a score.
        auto &window = m_open[&copy];
        window = std::make_unique<HighScoreWindow>(copy.table, nullptr);
        prepareNewEntry(*window, copy.entered, m_prompts[&copy]);
    }
    // What the player was told says what became of the name.
    Naming name(ScoreCopy &copy, const QString &name) override
    {
        // Moving the window out of the map ends this entry: the window is destroyed on return, a
        // second call finds none and answers Refused, and a later reset opens a window of its own.
        const std::unique_ptr<HighScoreWindow> window = std::move(m_open[&copy]);
        if (!window)
            return Naming::Refused;
        const QList<ScriptedPrompts::Message> &told = m_prompts[&copy].messages;
        // Messages pile up over a copy's entries, so the one for this name is found by comparing
        // counts: none added means stored, exactly one added with the known text means the entry
        // has gone.
        const qsizetype before = told.size();
        window->NewName()->setText(name);
        window->cmdOK()->click();
        if (told.size() == before)
            return Naming::Stored;
        return told.size() == before + 1 && told.last().text == EntryGoneText ? Naming::EntryGone : Naming::Refused;
    }
    // Done when the window shows the default scores in every row.
    bool reset(ScoreCopy &copy) override
    {
        // For a copy without an open window, operator[] adds an empty pointer, and control goes on
        // to the window made for looking, which is clicked without being shown.
        if (HighScoreWindow *window = m_open[&copy].get()) {
            window->cmdReset()->click();
            return rowScores(*window) == defaultScores();
        }
        HighScoreWindow view(copy.table, nullptr);
        view.cmdReset()->click();
        const bool done = rowScores(view) == defaultScores();
        view.cmdOK()->click();
        return done;
    }

private:
    std::map<ScoreCopy *, std::unique_ptr<HighScoreWindow>> m_open;
    std::map<ScoreCopy *, ScriptedPrompts> m_prompts;
};

} // namespace

class TestHighWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowShape();
    void controlGeometry_data();
    void controlGeometry();
    void viewingEmptyStoreWritesNothing();
    void showHighScoresIsModalAndGoneAfterOK();
    void newEntryBoxCoversItsRow_data();
    void newEntryBoxCoversItsRow();
    void showNewHighScoreStoresTheTypedName();
    void showNewHighScoreWithoutASlotOnlyViews();
    void okStoresTheNameUnchanged_data();
    void okStoresTheNameUnchanged();
    void resetDuringNewEntryKeepsTheBox();
    void resetDuringNewEntryThenAnEmptyNameIsStored();
    void loadReadsTheTableOnce();
    void bigFileWithAnUnusableLockIsShownAndTheResetRefusedAtOnce();
    void twoCopiesNameTheirOwnEntries_data();
    void twoCopiesNameTheirOwnEntries();
    void entryGoneMeanwhileStoresNothingAndSaysSo();
    void refusedNameIsToldByTheStoreAlone();
    void copiesNameTheirEntriesInTheirWindows_data();
    void copiesNameTheirEntriesInTheirWindows();
    void resetIsOneChangeShownInEveryRow();
    void enterAndEscPressNothing_data();
    void enterAndEscPressNothing();
    void closingOtherwiseStoresNothing();
    void textsShownAsStored();
    void longTextsLookAsStored_data();
    void longTextsLookAsStored();
    void handEditedFileShownAndKeptByANewEntry();
};

void TestHighWindow::windowShape()
{
    // The window is built but not shown, so these checks see what construction alone sets up.
    Fixture f;
    HighScoreWindow window(f.table, nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("High Score Table"));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // CustomizeWindowHint turns off the default title bar hints, so the title has to be asked for
    // by itself and the buttons stay away.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(window.geometry(), QRect(384, 218, 251, 341));
    // The ordinary resizable border.
    QVERIFY(window.minimumSize() != window.maximumSize());
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(window.palette().color(QPalette::Window), window.palette().color(QPalette::Button));
    QCOMPARE(window.Frame1()->frameShape(), QFrame::Box);
    QCOMPARE(window.Frame2()->frameShape(), QFrame::Box);
    QCOMPARE(window.Label1()->text(), QStringLiteral("Name"));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Score"));
    QVERIFY(window.Label1()->font().bold());
    QCOMPARE(window.Label2()->font().pointSizeF(), 12.0);
    QVERIFY(!window.HSName(0)->font().bold());
    QCOMPARE(window.Score(9)->font().pointSizeF(), 9.75);
    QCOMPARE(window.NewName()->font().pointSizeF(), 9.75);
    // This is the family asked for, not the one found, so the check holds on systems without that
    // font too. value(0) gives an empty string for an empty list, where an index would be out of
    // range.
    QCOMPARE(window.HSName(0)->font().families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window.cmdOK()->text(), QStringLiteral("OK"));
    QCOMPARE(window.cmdReset()->text(), QStringLiteral("Reset Scores"));
    // A push button in a QDialog is autoDefault unless told otherwise and would then answer the
    // Enter key, which enterAndEscPressNothing rules out.
    for (QPushButton *button : {window.cmdOK(), window.cmdReset()}) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
    QLineEdit *box = window.NewName();
    QVERIFY(!box->hasFrame());
    QCOMPARE(box->alignment(), Qt::AlignCenter);
    QCOMPARE(box->palette().color(QPalette::Base), window.palette().color(QPalette::Window));
    // isVisible would be false for any child of a window not yet shown; isVisibleTo tells whether
    // the box itself is hidden.
    QVERIFY(!box->isVisibleTo(&window));
    QCOMPARE(window.focusWidget(), window.cmdOK());
}

void TestHighWindow::controlGeometry_data()
{
    // Positions are relative to the parent named beside them. Rows follow at 24 pixels from 8, so
    // row 3 is at 8 + 3 * 24 = 80 and row 9 at 224. At 96 dpi a pixel is 15 twips: 640 / 15 =
    // 42.67, hence 43.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Frame2") << "Frame2" << "frmHigh" << QRect(8, 8, 233, 33);
    QTest::newRow("Label1") << "Label1" << "Frame2" << QRect(8, 8, 105, 20);
    QTest::newRow("Label2") << "Label2" << "Frame2" << QRect(128, 8, 97, 20);
    QTest::newRow("Frame1, 640 twips rounded") << "Frame1" << "frmHigh" << QRect(8, 43, 233, 249);
    QTest::newRow("first name") << "HSName(0)" << "Frame1" << QRect(8, 8, 105, 20);
    QTest::newRow("fourth score") << "Score(3)" << "Frame1" << QRect(128, 80, 97, 20);
    QTest::newRow("last name") << "HSName(9)" << "Frame1" << QRect(8, 224, 105, 20);
    QTest::newRow("last score") << "Score(9)" << "Frame1" << QRect(128, 224, 97, 20);
    QTest::newRow("name box where it is created") << "NewName" << "Frame1" << QRect(64, 128, 105, 20);
    QTest::newRow("cmdOK") << "cmdOK" << "frmHigh" << QRect(32, 304, 81, 33);
    QTest::newRow("cmdReset") << "cmdReset" << "frmHigh" << QRect(136, 304, 81, 33);
}

void TestHighWindow::controlGeometry()
{
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QRect, pixels);
    Fixture f;
    HighScoreWindow window(f.table, nullptr);
    // Controls are looked up by object name, so renaming one in the window makes its rows here
    // fail.
    auto *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), pixels);
    // A resize moves nothing.
    window.resize(400, 500);
    // Makes sure the resize took effect; otherwise the next check would pass without having tested
    // anything.
    QCOMPARE(window.size(), QSize(400, 500));
    QCOMPARE(widget->geometry(), pixels);
}

void TestHighWindow::viewingEmptyStoreWritesNothing()
{
    Fixture f;
    HighScoreWindow window(f.table, nullptr);
    QCOMPARE(rowNames(window), anons());
    QCOMPARE(rowScores(window), defaultScores());
    window.show();
    QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(!QFileInfo::exists(f.filePath()));
    // Looking at the table may not leave a lock or temporary file behind either.
    QVERIFY(QDir(f.root.path()).isEmpty());
}

void TestHighWindow::showHighScoresIsModalAndGoneAfterOK()
{
    Fixture f;
    QWidget owner;
    owner.show();
    QPointer<HighScoreWindow> opened;
    bool modal = false;
    bool owned = false;
    bool boxHidden = false;
    bool openAfterEsc = false;
    // The answers are noted here and checked after the window has closed: a failing QVERIFY inside
    // would return from the lambda and leave the modal window open, and the test waiting.
    whenModalOpens([&](HighScoreWindow *window) {
        opened = window;
        modal = window->isModal();
        owned = window->parentWidget() == &owner;
        boxHidden = !window->NewName()->isVisible();
        // QDialog closes on Esc by default, so staying open is something the window has to see to.
        QTest::keyClick(window, Qt::Key_Escape);
        openAfterEsc = window->isVisible();
        QTest::mouseClick(window->cmdOK(), Qt::LeftButton);
    });
    ShowHighScores(&owner, f.table);
    QVERIFY(modal);
    QVERIFY(owned);
    QVERIFY(boxHidden);
    QVERIFY(openAfterEsc);
    QVERIFY(opened.isNull());
    QVERIFY(!QFileInfo::exists(f.filePath()));
}

void TestHighWindow::newEntryBoxCoversItsRow_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("top");
    QTest::newRow("slot 1") << 2000 << 1 << 8;
    // 850 lies between the defaults 900 and 800, so it takes slot 3, which is row 2 with its top
    // at 8 + 2 * 24 = 56.
    QTest::newRow("slot 3") << 850 << 3 << 56;
    QTest::newRow("slot 10") << 150 << 10 << 224;
}

void TestHighWindow::newEntryBoxCoversItsRow()
{
    QFETCH(int, score);
    QFETCH(int, slot);
    QFETCH(int, top);
    Fixture f;
    QCOMPARE(f.table.AddHighScore(score), slot);
    HighScoreWindow window(f.table, nullptr);
    prepareNewEntry(window, slot, f.prompts);
    window.show();
    // Keyboard focus needs an active window, and the window system grants it in its own time;
    // hence this wait, and QTRY_COMPARE for the focus checks below.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QLineEdit *box = window.NewName();
    QVERIFY(box->isVisible());
    QCOMPARE(box->parentWidget(), window.Frame1());
    QCOMPARE(box->geometry(), QRect(8, top, 105, 20));
    QCOMPARE(box->geometry(), window.HSName(slot - 1)->geometry());
    QCOMPARE(box->text(), QString());
    // The label under the box is blank, so no other text can show around what is being typed.
    QCOMPARE(window.HSName(slot - 1)->text(), QString());
    QCOMPARE(window.Score(slot - 1)->text(), QString::number(score));
    QTRY_COMPARE(QApplication::focusWidget(), box);

    // Focus order: the box, OK, Reset Scores, and round again.
    QTest::keyClick(box, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), window.cmdOK());
    QTest::keyClick(window.cmdOK(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), window.cmdReset());
    QTest::keyClick(window.cmdReset(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), box);

    QTest::keyClicks(box, "Max");
    QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
    QCOMPARE(f.stored(QStringLiteral("Name%1").arg(slot)), QStringLiteral("Max"));
    QCOMPARE(f.stored(QStringLiteral("Score%1").arg(slot)), QString::number(score));
}

void TestHighWindow::showNewHighScoreStoresTheTypedName()
{
    Fixture f;
    QWidget owner;
    owner.show();
    const int k = f.table.AddHighScore(850);
    QCOMPARE(k, 3);
    QPointer<HighScoreWindow> opened;
    QString focus;
    bool boxShown = false;
    whenModalOpens([&](HighScoreWindow *window) {
        opened = window;
        // The name only: the widget is gone once the window has closed.
        focus = window->focusWidget() ? window->focusWidget()->objectName() : QString();
        boxShown = window->NewName()->isVisible();
        QTest::keyClicks(window->NewName(), "Zoe");
        QTest::mouseClick(window->cmdOK(), Qt::LeftButton);
    });
    ShowNewHighScore(&owner, f.table, k, f.prompts);
    QVERIFY(opened.isNull());
    QVERIFY(boxShown);
    QCOMPARE(focus, QStringLiteral("NewName"));
    QCOMPARE(f.stored("Name3"), QStringLiteral("Zoe"));
    QCOMPARE(f.stored("Score3"), QStringLiteral("850"));
}

void TestHighWindow::showNewHighScoreWithoutASlotOnlyViews()
{
    Fixture f;
    bool boxHidden = false;
    whenModalOpens([&](HighScoreWindow *window) {
        boxHidden = !window->NewName()->isVisible();
        QTest::mouseClick(window->cmdOK(), Qt::LeftButton);
    });
    // With NoSlot the window opens for looking alone: no box appears, and OK has no name to store.
    ShowNewHighScore(nullptr, f.table, HighScoreTable::NoSlot, f.prompts);
    QVERIFY(boxHidden);
    QVERIFY(!QFileInfo::exists(f.filePath()));
}

void TestHighWindow::okStoresTheNameUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("nothing typed stores the empty name") << "";
    QTest::newRow("equals and semicolon") << "=;a=b";
    QTest::newRow("quotes") << "\"Bob\" 'the'";
    QTest::newRow("blanks kept") << "  Max  ";
    QTest::newRow("non-ASCII") << QString::fromUtf8("名前 🙂");
    // QLineEdit cuts its text at 32767 characters unless its maximum length is raised, so 40000
    // would not come through by default.
    QTest::newRow("longer than a line edit's usual limit") << QString(40000, u'n');
}

void TestHighWindow::okStoresTheNameUnchanged()
{
    QFETCH(QString, name);
    Fixture f;
    // An old name in slot 10 gives the test something that must be gone afterwards, even when the
    // name typed is empty.
    f.writeSettings("Name10=Old\n");
    QCOMPARE(f.table.AddHighScore(150), 10);
    {
        HighScoreWindow window(f.table, nullptr);
        prepareNewEntry(window, 10, f.prompts);
        window.show();
        window.NewName()->insert(name);
        QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
    }
    QCOMPARE(f.stored("Name10"), name);
    HighScoreWindow later(f.table, nullptr);
    compareShown(later.HSName(9), name);
}

void TestHighWindow::resetDuringNewEntryKeepsTheBox()
{
    Fixture f;
    f.writeSettings("Name1=Ann\nScore1=5000\nName2=Bob\nScore2=abc\n");
    // 5000 keeps slot 1, while abc counts as 0, so 4000 takes slot 2.
    QCOMPARE(f.table.AddHighScore(4000), 2);
    HighScoreWindow window(f.table, nullptr);
    prepareNewEntry(window, 2, f.prompts);
    window.show();
    QTest::keyClicks(window.NewName(), "Max");
    const QRect boxPlace = window.NewName()->geometry();

    QTest::mouseClick(window.cmdReset(), Qt::LeftButton);
    QCOMPARE(rowNames(window), anons());
    QCOMPARE(rowScores(window), defaultScores());
    QVERIFY(window.isVisible());
    QVERIFY(window.NewName()->isVisible());
    QCOMPARE(window.NewName()->text(), QStringLiteral("Max"));
    QCOMPARE(window.NewName()->geometry(), boxPlace);
    for (int k = 1; k <= HighScoreTable::SlotCount; ++k)
        QCOMPARE(f.table.ReadSlot(k).score, QString::number(HighScoreTable::DefaultScore(k)));

    // The reset has replaced the 4000 by the default 900, yet the name still goes to slot 2. A
    // reset made in the player's own window does not count as the entry having left the table,
    // unlike a better score from another copy that pushes it out.
    QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
    QCOMPARE(f.stored("Name2"), QStringLiteral("Max"));
    QCOMPARE(f.stored("Score2"), QStringLiteral("900"));
    QCOMPARE(f.stored("Name1"), QStringLiteral("Anon"));
}

void TestHighWindow::resetDuringNewEntryThenAnEmptyNameIsStored()
{
    Fixture f;
    QCOMPARE(f.table.AddHighScore(2000), 1);
    HighScoreWindow window(f.table, nullptr);
    prepareNewEntry(window, 1, f.prompts);
    window.show();
    QTest::mouseClick(window.cmdReset(), Qt::LeftButton);
    QCOMPARE(f.stored("Name1"), QStringLiteral("Anon"));
    QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
    // An empty box is a name like any other: it is stored over Anon, not taken as a sign to skip
    // the write.
    QCOMPARE(f.stored("Name1"), QString());
    QCOMPARE(f.stored("Score1"), QStringLiteral("1000"));
    QVERIFY(f.prompts.messages.isEmpty());
}

void TestHighWindow::loadReadsTheTableOnce()
{
    Fixture f;
    f.writeSettings("Name1=Ann\nScore1=2000\n");
    OtherCopy other(f);
    HighScoreTable table(f.store);
    ChangingTable changing(f.filePath(), other.table);
    HighScoreWindow window(table, nullptr);
    // Ten names and ten scores come from a single read. Reading slot by slot could mix rows from
    // before and after another copy's change and show a table that never existed.
    QCOMPARE(changing.reads, 1);
    // Every row as the file held it at that one read, none from the later ones.
    QStringList names = anons();
    names[0] = "Ann";
    QStringList scores = defaultScores();
    scores[0] = "2000";
    QCOMPARE(rowNames(window), names);
    QCOMPARE(rowScores(window), scores);

    // Reset Scores shows the table from one read after its change, too.
    changing.reads = 0;
    QTest::mouseClick(window.cmdReset(), Qt::LeftButton);
    // The change's own read, under the lock, then the one read the rows show.
    QCOMPARE(changing.reads, 2);
    QCOMPARE(rowNames(window), anons());
    QCOMPARE(rowScores(window), defaultScores());
}

void TestHighWindow::bigFileWithAnUnusableLockIsShownAndTheResetRefusedAtOnce()
{
    Fixture f;
    QByteArray notes = "[Notes]\n";
    // About 9 MB of lines in another section come before the table, so needless passes over the
    // file would cost time.
    for (int i = 0; i < 200000; ++i)
        notes += "note" + QByteArray::number(i) + "=a line kept by hand, number " + QByteArray::number(i) + "\n";
    f.writeFile(notes + "[Settings]\nName1=Ann\nScore1=2000\n");
    QVERIFY(QDir().mkpath(f.filePath() + ".lock"));
    const QByteArray before = f.fileBytes();
    QStringList reports;
    f.store.setFailureReporter([&](const QString &message) { reports.append(message); });
    HighScoreWindow window(f.table, nullptr);
    QCOMPARE(window.HSName(0)->text(), QStringLiteral("Ann"));
    QCOMPARE(window.Score(0)->text(), QStringLiteral("2000"));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window.cmdReset(), Qt::LeftButton);
    // Waiting does not turn a folder into a lock file, so the refusal has to come at once and not
    // after trying for the lock again and again.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains("the lock file " + f.filePath() + ".lock is a folder"), qPrintable(reports[0]));
    // The rows go on showing what the file holds; default scores here would claim a reset that did
    // not happen.
    QCOMPARE(window.HSName(0)->text(), QStringLiteral("Ann"));
    QCOMPARE(f.fileBytes(), before);
}

void TestHighWindow::twoCopiesNameTheirOwnEntries_data()
{
    QTest::addColumn<bool>("laterNamesFirst");
    QTest::newRow("the copy that entered first names first") << false;
    QTest::newRow("the copy that entered later names first") << true;
}

void TestHighWindow::twoCopiesNameTheirOwnEntries()
{
    QFETCH(bool, laterNamesFirst);
    Fixture a;
    OtherCopy b(a);
    ScriptedPrompts prompts;

    // 550 falls between the defaults 600 and 500, hence slot 6.
    QCOMPARE(a.table.AddHighScore(550), 6);
    HighScoreWindow windowA(a.table, nullptr);
    prepareNewEntry(windowA, 6, prompts);
    // B's better score pushes A's entry down to slot 7 while A's box covers row 6.
    QCOMPARE(b.table.AddHighScore(950), 2);
    HighScoreWindow windowB(b.table, nullptr);
    prepareNewEntry(windowB, 2, prompts);
    windowA.NewName()->setText("AAA");
    windowB.NewName()->setText("BBB");
    // The outcome below is the same whichever copy clicks OK first. A's window was prepared for
    // slot 6, but the name has to follow the entry to slot 7; written to slot 6, it would land on
    // the default score 600.
    if (laterNamesFirst) {
        windowB.cmdOK()->click();
        windowA.cmdOK()->click();
    } else {
        windowA.cmdOK()->click();
        windowB.cmdOK()->click();
    }

    HighScoreWindow later(a.table, nullptr);
    QCOMPARE(rowNames(later), (QStringList {"Anon", "BBB", "Anon", "Anon", "Anon", "Anon", "AAA", "Anon", "Anon", "Anon"}));
    QCOMPARE(rowScores(later), (QStringList {"1000", "950", "900", "800", "700", "600", "550", "500", "400", "300"}));
    QVERIFY(prompts.messages.isEmpty());
}

void TestHighWindow::entryGoneMeanwhileStoresNothingAndSaysSo()
{
    Fixture f;
    OtherCopy other(f);
    ScriptedPrompts prompts;
    // 150 takes the last slot, so a single better score is enough to push it out.
    QCOMPARE(f.table.AddHighScore(150), 10);
    HighScoreWindow window(f.table, nullptr);
    prepareNewEntry(window, 10, prompts);
    // Another copy's better score pushes it out of the table.
    QCOMPARE(other.table.AddHighScore(5000), 1);
    const QByteArray before = f.fileBytes();
    window.NewName()->setText("Max");
    window.cmdOK()->click();

    QCOMPARE(f.fileBytes(), before);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages[0].text, EntryGoneText);
    // The window closes just as it does after a stored name; the message is what tells the player
    // the difference.
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

// A name the store refuses to write is told once, by the store, with its reason:
// the entry has not left the table, and the player is not told it has.
void TestHighWindow::refusedNameIsToldByTheStoreAlone()
{
    Fixture f;
    QCOMPARE(f.table.AddHighScore(850), 3);
    HighScoreWindow window(f.table, nullptr);
    prepareNewEntry(window, 3, f.prompts);
    window.NewName()->setText("Max");
    // A folder at the lock's path: no change can be stored.
    const QString lock = f.filePath() + ".lock";
    // Made after AddHighScore, which has a change of its own to store; this way the name is the
    // first change to be refused.
    QVERIFY(QDir().mkpath(lock));
    window.cmdOK()->click();
    QCOMPARE(f.reports.size(), 1);
    QVERIFY2(f.reports[0].contains("the lock file " + lock + " is a folder"), qPrintable(f.reports[0]));
    QCOMPARE(f.prompts.messages.size(), 0);
    QVERIFY(QDir(lock).removeRecursively());
    // The new entry was stored without a name, and that is how it stays.
    QCOMPARE(f.stored("Name3"), QString());
}

void TestHighWindow::copiesNameTheirEntriesInTheirWindows_data()
{
    // The rows and their columns come from a shared helper, so the QFETCH lines of the test must
    // match the names and types set there.
    AddNamingRows();
}

// The scores tests' copies played by their players at the windows: what each is
// told, and what a window opened afterwards shows.
void TestHighWindow::copiesNameTheirEntriesInTheirWindows()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);
    QFETCH(QStringList, scores);
    QFETCH(QString, resets);
    QFETCH(QByteArray, file);
    Fixture f;
    ScoreSteps players(f);
    {
        // The block ends the life of hands, so windows still open are gone before the outcome is
        // compared.
        WindowHands hands;
        players.play(steps, hands);
    }
    CompareNamingOutcome(f, names, scores, resets, file);
    HighScoreWindow later(f.table, nullptr);
    QCOMPARE(rowNames(later), names);
    QCOMPARE(rowScores(later), scores);
}

void TestHighWindow::resetIsOneChangeShownInEveryRow()
{
    Fixture f;
    QByteArray lines;
    for (int k = 1; k <= HighScoreTable::SlotCount; ++k)
        lines += "Score" + QByteArray::number(k) + "=7\n";
    f.writeSettings(lines);
    HighScoreTable table(f.store);
    HighScoreWindow window(table, nullptr);
    // Made after the window, so the reading that first filled the rows is not counted. A reset
    // that changed slot after slot would open the file more than twice.
    OpeningCount count(f.filePath());
    QTest::mouseClick(window.cmdReset(), Qt::LeftButton);
    // One change, then one read for the rows.
    QCOMPARE(count.openings, 2);
    QCOMPARE(rowNames(window), anons());
    QCOMPARE(rowScores(window), defaultScores());
}

void TestHighWindow::enterAndEscPressNothing_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // Three controls by three keys give nine rows, with names such as Esc on cmdOK.
    for (const char *control : {"NewName", "cmdOK", "cmdReset"}) {
        for (const auto &[keyName, key] : {std::pair {"Esc", Qt::Key_Escape}, std::pair {"Enter", Qt::Key_Return},
                                            std::pair {"keypad Enter", Qt::Key_Enter}}) {
            QTest::addRow("%s on %s", keyName, control) << QString::fromLatin1(control) << int(key);
        }
    }
}

void TestHighWindow::enterAndEscPressNothing()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    Fixture f;
    f.writeSettings("Name1=Ann\n");
    QCOMPARE(f.table.AddHighScore(850), 3);
    const QByteArray before = f.fileBytes();
    HighScoreWindow window(f.table, nullptr);
    prepareNewEntry(window, 3, f.prompts);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(window.NewName(), "Max");
    auto *target = window.findChild<QWidget *>(focus);
    // The focus decides which control handles a key first, so the keys are tried on the box and on
    // both buttons.
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key(key));
    QVERIFY(window.isVisible());
    // Ann in row 0 shows that Reset Scores was not pressed, as the open window shows for OK; the
    // file's bytes confirm that nothing was written.
    QCOMPARE(window.HSName(0)->text(), QStringLiteral("Ann"));
    QCOMPARE(window.NewName()->text(), QStringLiteral("Max"));
    QCOMPARE(f.fileBytes(), before);
}

void TestHighWindow::closingOtherwiseStoresNothing()
{
    Fixture f;
    QCOMPARE(f.table.AddHighScore(850), 3);
    const QByteArray before = f.fileBytes();
    QPointer<HighScoreWindow> opened;
    whenModalOpens([&](HighScoreWindow *window) {
        opened = window;
        QTest::keyClicks(window->NewName(), "Max");
        window->close();
    });
    ShowNewHighScore(nullptr, f.table, 3, f.prompts);
    QVERIFY(opened.isNull());
    // AddHighScore had stored the score before the window opened, so closing it without OK loses
    // the typed name alone.
    QCOMPARE(f.stored("Name3"), QString());
    QCOMPARE(f.fileBytes(), before);
}

void TestHighWindow::textsShownAsStored()
{
    Fixture f;
    f.writeSettings("Score1=abc\n"
                "Score2=\"  42xyz\"\n"
                "Score3=-5\n"
                "Score4=1e9\n"
                "Score5=123456789012345678901234567890\n"
                "Score6=\n");
    // The first eight go in through SetSlotName, the last two are the defaults. The seventh has
    // exactly 1000 characters, the longest text that compareShown expects to see whole.
    const QStringList names {"<b>bold</b>", "", "a=b;c \"q\"", "one\ntwo", "Tom & Jerry",
                             QString::fromUtf8("Zoë 名前 🙂"), QString(1000, u'n'), "  x  ",
                             "Anon", "Anon"};
    for (int k = 1; k <= 8; ++k)
        QVERIFY(f.table.SetSlotName(k, names[k - 1]));

    HighScoreWindow window(f.table, nullptr);
    QCOMPARE(rowNames(window), names);
    // A score stored as empty shows as empty, while slots 7 to 10, which have no stored score,
    // show their defaults.
    QCOMPARE(rowScores(window), (QStringList {"abc", "  42xyz", "-5", "1e9", "123456789012345678901234567890",
                                              "", "400", "300", "200", "100"}));
    // With QLabel's automatic format the first name would be taken for rich text and shown in bold
    // without its tags.
    QCOMPARE(window.HSName(0)->textFormat(), Qt::PlainText);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
}

void TestHighWindow::longTextsLookAsStored_data()
{
    QTest::addColumn<QString>("text");
    // Whether the text's two ends that the box cannot show are alike, as in a
    // name made of one part again and again: then every pixel is as it was.
    QTest::addColumn<bool>("endsAlike");
    const auto repeated = [](const QString &part, qsizetype size) {
        QString text;
        while (text.size() < size)
            text += part;
        return text.left(size);
    };
    QTest::newRow("ten thousand letters") << QString(10000, u'n') << true;
    QTest::newRow("a megabyte of a name, an odd length") << repeated("Ann Smith ", 1000 * 1000 + 1) << true;
    QTest::newRow("the middle of many words") << repeated(QString::fromUtf8("Zoë, Li Wei, Ola "), 300001) << true;
    // Each part is three UTF-16 units, two of which make one character, so a cut near the middle
    // can fall inside a character. The ends count as not alike here, so the pixels are not
    // compared.
    QTest::newRow("characters of two halves") << repeated(QString::fromUtf8("🙂a"), 200001) << false;
}

// A text far wider than its box shows its middle, clipped, in the name's row and the score's.
void TestHighWindow::longTextsLookAsStored()
{
    QFETCH(QString, text);
    QFETCH(bool, endsAlike);
    Fixture f;
    // The text is escaped and written straight into the file, so the window meets it as stored
    // data, and the same text serves for the name and the score.
    f.writeSettings("Name3=" + IniCodec::escapedText(text) + "\nScore3=" + IniCodec::escapedText(text) + '\n');
    HighScoreWindow window(f.table, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    compareShown(window.HSName(2), text, endsAlike);
    compareShown(window.Score(2), text, endsAlike);
}

void TestHighWindow::handEditedFileShownAndKeptByANewEntry()
{
    Fixture f;
    // Every key by hand, oddly: the lines above the new entry are never written.
    const QByteArray above = "; edited by hand\n"
                             "Theme=/themes/Zo\xeb.bmp\n"
                             "Name1=Zo\xeb\xff\n"
                             "Score1=" + QByteArray(40, '9') + "\n"
                             "Name2=\"  \"\n"
                             "Score2=20e9xyz\n"
                             "Name3=two\\nlines\n"
                             "Score3=14.5\n";
    const QByteArray below = "Name4=a,b\nScore4=abc\n"
                             "Name5=\nScore5=-5\n"
                             "Name6=  spaced  \nScore6=\n"
                             "Name7=Ann\nScore7=\"  7\"\n"
                             "Name8=Bo\nScore8=8\n"
                             "Name9=Cy\nScore9=6\n"
                             "Name10=Di\nScore10=3\n";
    f.writeSettings(above + below);
    HighScoreWindow view(f.table, nullptr);
    // The bytes eb and ff are not valid UTF-8 here and show as one replacement character each.
    // Blanks survive inside quotes and are trimmed without them, and the escaped line break
    // becomes a real one.
    QCOMPARE(rowNames(view), (QStringList {QString::fromUtf8("Zo\uFFFD\uFFFD"), "  ", "two\nlines", "a,b", "",
                                           "spaced", "Ann", "Bo", "Cy", "Di"}));
    QCOMPARE(rowScores(view), (QStringList {QString(40, u'9'), "20e9xyz", "14.5", "abc", "-5", "", "  7", "8", "6", "3"}));

    // 13 beats "abc" (0) in slot 4 first: slots 4 to 10 move down, 1 to 3 stay.
    whenModalOpens([](HighScoreWindow *window) {
        window->NewName()->setText("Eve");
        window->cmdOK()->click();
    });
    QCOMPARE(f.table.AddHighScore(13), 4);
    ShowNewHighScore(nullptr, f.table, 4, f.prompts);
    // The bytes have to match, not just their meaning: writing slots 1 to 3 again could turn the
    // invalid bytes into replacement characters and lose the odd spellings.
    QVERIFY(f.fileBytes().startsWith("[Settings]\n" + above));
    HighScoreWindow after(f.table, nullptr);
    // Rows from slot 4 on. The entry with score 3 stood last and drops out as the others move
    // down.
    QCOMPARE(rowNames(after).mid(3), (QStringList {"Eve", "a,b", "", "spaced", "Ann", "Bo", "Cy"}));
    QCOMPARE(rowScores(after).mid(3), (QStringList {"13", "abc", "-5", "", "  7", "8", "6"}));
}

// Unlike an appless test, this one works with widgets and needs the QApplication that QTEST_MAIN
// creates.
QTEST_MAIN(TestHighWindow)
#include "tst_highwindow.moc"

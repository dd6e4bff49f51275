// Starts the real program in a real X server and looks at it from outside.
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QtTest>

namespace {

constexpr int Cols = 15;
constexpr int Rows = 10;

QString run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Which sheet row each board cell shows, or -1 for a cell that matches no tile.
using Colors = std::array<std::array<int, Rows>, Cols>;

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowShowsFullBoard();
    void noOtherWindowIsOpen();
    void keysWorkFromTheStart();
    void pointingAnimatesAndClickRemoves();
    void restsWhenNothingMoves();
    void unusableScaleFactorIsLeftOut_data();
    void unusableScaleFactorIsLeftOut();
    void ordinaryRunPrintsNothing();

private:
    QImage grabBoard() const;
    Colors colorsOf(const QImage &board) const;
    int tileCount(const Colors &colors) const;
    qint64 wakeUps() const;
    QPoint groupCell() const;

    QTemporaryDir m_home;
    QString m_executable;
    QProcess m_game;
    QImage m_sheet;
    QString m_window;
    QRect m_geometry;
    int m_menuHeight = 0;
};

void TestDesktop::initTestCase()
{
    // The package test points this at an installed copy.
    const QString executable = m_executable = qEnvironmentVariableIsSet("MARBELLAN_EXECUTABLE")
                                                  ? qEnvironmentVariable("MARBELLAN_EXECUTABLE")
                                                  : QStringLiteral(MARBELLAN_EXECUTABLE);
    m_sheet = QImage(QFileInfo(executable).canonicalPath() + "/planets.bmp").convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!m_sheet.isNull(), "planets.bmp lies beside the executable");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home.path());
    environment.insert("XDG_CONFIG_HOME", m_home.path() + "/config");
    m_game.setProcessEnvironment(environment);
    m_game.start(executable, {});
    QVERIFY(m_game.waitForStarted());

    QTRY_VERIFY_WITH_TIMEOUT(!(m_window = run({"search", "--onlyvisible", "--name", "^Marbellan$"})).isEmpty(), 15000);
    m_window = m_window.section(u'\n', 0, 0);
    const QString geometry = run({"getwindowgeometry", "--shell", m_window});
    QMap<QString, int> values;
    for (const QString &line : geometry.split(u'\n'))
        values[line.section(u'=', 0, 0)] = line.section(u'=', 1).toInt();
    m_geometry = QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
    m_menuHeight = m_geometry.height() - 427;
}

void TestDesktop::cleanupTestCase()
{
    m_game.kill();
    m_game.waitForFinished();
    // Nothing was stored: no theme chosen, no score made.
    QVERIFY(!QFileInfo::exists(m_home.path() + "/config/Marbellan/Marbellan.conf"));
}

QImage TestDesktop::grabBoard() const
{
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(m_window.toULongLong());
    return shot.toImage().convertToFormat(QImage::Format_RGB32).copy(0, m_menuHeight, 600, 400);
}

Colors TestDesktop::colorsOf(const QImage &board) const
{
    Colors colors{};
    for (int col = 0; col < Cols; ++col) {
        for (int row = 0; row < Rows; ++row) {
            const QImage cell = board.copy(40 * col, 40 * row, 40, 40);
            colors[col][row] = -1;
            for (int k = 0; k < 3 && colors[col][row] < 0; ++k) {
                for (int p = 0; p < m_sheet.width() / 40; ++p) {
                    if (cell == m_sheet.copy(40 * p, 40 * k, 40, 40)) {
                        colors[col][row] = k;
                        break;
                    }
                }
            }
        }
    }
    return colors;
}

int TestDesktop::tileCount(const Colors &colors) const
{
    int count = 0;
    for (const auto &column : colors)
        count += int(std::count_if(column.begin(), column.end(), [](int k) { return k >= 0; }));
    return count;
}

void TestDesktop::windowShowsFullBoard()
{
    QCOMPARE(m_geometry.width(), 600);
    QVERIFY2(m_menuHeight > 10 && m_menuHeight < 60, qPrintable(QString::number(m_menuHeight)));
    QCOMPARE(m_geometry.x(), 199);
    QCOMPARE(m_geometry.y() + m_menuHeight, 179);
    QTRY_COMPARE_WITH_TIMEOUT(tileCount(colorsOf(grabBoard())), 150, 10000);
}

void TestDesktop::noOtherWindowIsOpen()
{
    // The board is fully drawn, so the theme has been loaded: a failure would have
    // left its message box open in front, before any tile was drawn. The server is
    // ours alone, so every named window on it is the program's.
    const QStringList windows = run({"search", "--onlyvisible", "--name", "."}).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(windows, QStringList{m_window});
}

void TestDesktop::keysWorkFromTheStart()
{
    // Sent to whatever has the input focus, as a player's keys are: with no
    // window manager, only the program itself can have made its window active.
    run({"key", "alt+h"});
    run({"key", "a"});
    QString about;
    QTRY_VERIFY_WITH_TIMEOUT(!(about = run({"search", "--onlyvisible", "--name", "^About Marbellan$"})).isEmpty(),
                             5000);
    run({"key", "Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(run({"search", "--onlyvisible", "--name", "^About Marbellan$"}).isEmpty(), 5000);
}

void TestDesktop::pointingAnimatesAndClickRemoves()
{
    const Colors colors = colorsOf(grabBoard());
    // A tile with a neighbour of its colour: its group can be removed.
    QPoint target(-1, -1);
    for (int col = 0; col < Cols - 1 && target.x() < 0; ++col) {
        for (int row = 0; row < Rows; ++row) {
            if (colors[col][row] == colors[col + 1][row]) {
                target = QPoint(col, row);
                break;
            }
        }
    }
    QVERIFY(target.x() >= 0);
    const QPoint pixel(40 * target.x() + 20, 40 * target.y() + 20);
    run({"mousemove", "--window", m_window, QString::number(pixel.x()),
         QString::number(m_menuHeight + pixel.y())});
    const QImage before = grabBoard().copy(40 * target.x(), 40 * target.y(), 40, 40);
    QTRY_VERIFY_WITH_TIMEOUT(grabBoard().copy(40 * target.x(), 40 * target.y(), 40, 40) != before, 5000);

    run({"click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(tileCount(colorsOf(grabBoard())) <= 148, 5000);
}

// How often the game's main thread has been switched in so far: every wake-up
// from its sleep counts.
qint64 TestDesktop::wakeUps() const
{
    const QString pid = QString::number(m_game.processId());
    QFile status("/proc/" + pid + "/task/" + pid + "/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    qint64 switches = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.contains("ctxt_switches:"))
            switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return switches;
}

// A tile with a neighbour of its colour.
QPoint TestDesktop::groupCell() const
{
    const Colors colors = colorsOf(grabBoard());
    for (int col = 0; col < Cols - 1; ++col) {
        for (int row = 0; row < Rows; ++row) {
            if (colors[col][row] >= 0 && colors[col][row] == colors[col + 1][row])
                return {col, row};
        }
    }
    return {-1, -1};
}

// Nothing animates after a move, and nothing is drawn while the window is
// unmapped: the process sleeps. Shown again, the group animates on.
void TestDesktop::restsWhenNothingMoves()
{
    // Generous: each wake-up of a running animation timer would count on its own.
    constexpr qint64 MostWakeUps = 6;
    // A signal cuts a single sleep short: sleep again until the time is up.
    const auto sleepFor = [](int milliseconds) {
        QElapsedTimer slept;
        slept.start();
        while (slept.elapsed() < milliseconds)
            QTest::qSleep(int(milliseconds - slept.elapsed()) + 1);
    };
    const auto wakeUpsOver = [&](int milliseconds) {
        const qint64 before = wakeUps();
        sleepFor(milliseconds);
        return wakeUps() - before;
    };
    // The game animates the tile's group: its picture changes within a few ticks.
    const auto animates = [&](QPoint cell) {
        const auto tile = [&] { return grabBoard().copy(40 * cell.x(), 40 * cell.y(), 40, 40); };
        const QImage before = tile();
        const qint64 wokeBefore = wakeUps();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            if (tile() != before)
                return QString();
            QTest::qWait(50);
        }
        return QStringLiteral("no change in 5 s; the game woke %1 times").arg(wakeUps() - wokeBefore);
    };
    QVERIFY(wakeUps() >= 0);
    sleepFor(500); // what the move before asked to repaint
    const qint64 idle = wakeUpsOver(3000);
    QVERIFY2(idle <= MostWakeUps, qPrintable(QString::number(idle)));

    const QPoint cell = groupCell();
    QVERIFY(cell.x() >= 0);
    run({"mousemove", "--window", m_window, QString::number(40 * cell.x() + 10),
         QString::number(m_menuHeight + 40 * cell.y() + 10)});
    QString fault = animates(cell);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    run({"windowunmap", "--sync", m_window});
    sleepFor(500);
    const qint64 hidden = wakeUpsOver(3000);
    run({"windowmap", "--sync", m_window});
    QVERIFY2(hidden <= MostWakeUps, qPrintable(QString::number(hidden)));
    fault = animates(cell);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestDesktop::unusableScaleFactorIsLeftOut_data()
{
    QTest::addColumn<QString>("factor");
    for (const char *factor : {"0", "nan", "inf", "1e308"})
        QTest::newRow(factor) << QString::fromLatin1(factor);
}

// The toolkit shows no window at these; the game leaves the factor out and comes
// up at its normal size and place.
void TestDesktop::unusableScaleFactorIsLeftOut()
{
    QFETCH(QString, factor);
    QProcessEnvironment environment = m_game.processEnvironment();
    environment.insert("QT_SCALE_FACTOR", factor);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(m_executable, {});
    QVERIFY(game.waitForStarted());
    QString window;
    const auto findWindow = [&] {
        const QStringList windows = run({"search", "--onlyvisible", "--name", "^Marbellan$"}).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &candidate : windows) {
            if (candidate != m_window)
                window = candidate;
        }
        return !window.isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(findWindow(), 15000);
    const QString geometry = run({"getwindowgeometry", "--shell", window});
    game.kill();
    game.waitForFinished();
    QVERIFY2(geometry.contains("WIDTH=600") && geometry.contains("X=199"), qPrintable(geometry));
    QVERIFY(QString::fromLocal8Bit(game.readAllStandardError()).contains("QT_SCALE_FACTOR=" + factor));
}

// Started as a player starts it, and played by pointer and keys, the program has
// nothing to say on standard error. Last, as it ends the program: once it has
// ended, all it printed is in the pipe.
void TestDesktop::ordinaryRunPrintsNothing()
{
    m_game.terminate();
    QVERIFY(m_game.waitForFinished(10000));
    QCOMPARE(QString::fromLocal8Bit(m_game.readAllStandardError()), QString());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

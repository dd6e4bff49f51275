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

private:
    QImage grabBoard() const;
    Colors colorsOf(const QImage &board) const;
    int tileCount(const Colors &colors) const;

    QTemporaryDir m_home;
    QProcess m_game;
    QImage m_sheet;
    QString m_window;
    QRect m_geometry;
    int m_menuHeight = 0;
};

void TestDesktop::initTestCase()
{
    // The package test points this at an installed copy.
    const QString executable = qEnvironmentVariableIsSet("MARBELLAN_EXECUTABLE")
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

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

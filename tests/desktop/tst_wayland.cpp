// Starts the real program on Qt's Wayland platform, in a headless Weston of its
// own, and looks at the compositor's output.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>

namespace {

constexpr int Cols = 15;
constexpr int Rows = 10;
constexpr int Cell = 40;
const QString SocketName = QStringLiteral("marbellan-test");

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowShowsFullBoard();
    void programPrintsNothing();

private:
    QImage screenshot();
    QPoint boardOrigin(const QImage &screen) const;
    bool isTile(const QImage &screen, QPoint topLeft) const;
    int tileCount(const QImage &screen) const;

    QTemporaryDir m_folder;
    QProcess m_compositor;
    QProcess m_game;
    QList<QImage> m_cells;
};

void TestWayland::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString executable = QStringLiteral(MARBELLAN_EXECUTABLE);
    const QImage sheet = QImage(QFileInfo(executable).canonicalPath() + "/planets.bmp").convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!sheet.isNull(), "planets.bmp lies beside the executable");
    for (int k = 0; k < 3; ++k)
        for (int p = 0; p < sheet.width() / Cell; ++p)
            m_cells.append(sheet.copy(Cell * p, Cell * k, Cell, Cell));

    // Everything the compositor and the program make goes into the temporary folder:
    // the socket, the lock file, the log, the settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("XDG_RUNTIME_DIR", m_folder.path());
    environment.insert("HOME", m_folder.path());
    environment.insert("XDG_CONFIG_HOME", m_folder.path() + "/config");
    m_compositor.setProcessEnvironment(environment);
    m_compositor.setProcessChannelMode(QProcess::MergedChannels);
    // --debug offers the screenshot interface.
    m_compositor.start(QStringLiteral("weston"),
                       {"--backend=headless-backend.so", "--use-pixman", "--width=1024", "--height=768",
                        "--socket=" + SocketName, "--no-config", "--idle-time=0", "--debug",
                        "--log=" + m_folder.filePath("weston.log")});
    QVERIFY2(m_compositor.waitForStarted(), "weston is installed (./test installs it)");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_folder.filePath(SocketName)), 20000);

    environment.insert("WAYLAND_DISPLAY", SocketName);
    environment.insert("QT_QPA_PLATFORM", "wayland");
    m_game.setProcessEnvironment(environment);
    m_game.setProcessChannelMode(QProcess::MergedChannels);
    m_game.start(executable, {});
    QVERIFY(m_game.waitForStarted());
}

void TestWayland::cleanupTestCase()
{
    m_game.kill();
    m_game.waitForFinished();
    m_compositor.terminate();
    if (!m_compositor.waitForFinished(5000)) {
        m_compositor.kill();
        m_compositor.waitForFinished();
    }
    if (QTest::currentTestFailed() || m_compositor.exitCode() != 0)
        qDebug().noquote() << "weston:" << m_compositor.readAll();
}

// The compositor's whole output, through weston-screenshooter.
QImage TestWayland::screenshot()
{
    QDir shots(m_folder.filePath("shots"));
    shots.removeRecursively();
    shots.mkpath(".");
    QProcess shooter;
    shooter.setProcessEnvironment(m_game.processEnvironment());
    shooter.setWorkingDirectory(shots.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList files = shots.entryList({"*.png"}, QDir::Files);
    if (files.size() != 1)
        return {};
    return QImage(shots.filePath(files.first())).convertToFormat(QImage::Format_RGB32);
}

bool TestWayland::isTile(const QImage &screen, QPoint topLeft) const
{
    if (!screen.rect().contains(QRect(topLeft, QSize(Cell, Cell))))
        return false;
    const QImage block = screen.copy(QRect(topLeft, QSize(Cell, Cell)));
    return std::any_of(m_cells.begin(), m_cells.end(), [&](const QImage &cell) { return cell == block; });
}

// Where the first tile of the topmost row lies: on a full board, the top left cell.
QPoint TestWayland::boardOrigin(const QImage &screen) const
{
    for (int y = 0; y + Cell <= screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x + Cell <= screen.width(); ++x) {
            for (const QImage &cell : m_cells) {
                // The first line of a cell rules out nearly every place at once.
                if (std::equal(line + x, line + x + Cell, reinterpret_cast<const QRgb *>(cell.constScanLine(0)))
                    && isTile(screen, {x, y}))
                    return {x, y};
            }
        }
    }
    return {-1, -1};
}

int TestWayland::tileCount(const QImage &screen) const
{
    const QPoint origin = boardOrigin(screen);
    if (origin.x() < 0)
        return 0;
    int count = 0;
    for (int col = 0; col < Cols; ++col)
        for (int row = 0; row < Rows; ++row)
            count += isTile(screen, origin + QPoint(Cell * col, Cell * row)) ? 1 : 0;
    return count;
}

void TestWayland::windowShowsFullBoard()
{
    int tiles = 0;
    QTRY_VERIFY_WITH_TIMEOUT(m_game.state() != QProcess::Running || (tiles = tileCount(screenshot())) == 150, 30000);
    QVERIFY2(m_game.state() == QProcess::Running, m_game.readAll().constData());
    QCOMPARE(tiles, 150);
}

void TestWayland::programPrintsNothing()
{
    // Qt's Wayland platform warns of whatever it cannot do (placing, activating,
    // a missing protocol); the program should ask for nothing of that kind. Once
    // it has ended, all it printed is in the pipe.
    m_game.terminate();
    QVERIFY(m_game.waitForFinished(10000));
    QCOMPARE(QString::fromLocal8Bit(m_game.readAll()), QString());
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"

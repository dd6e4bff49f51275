// The least a Qt program can do that the game's start-up also does: show a main
// window of the game's size and paint it once. With --menu it also has a menu bar
// with one entry, which brings in the fonts, as the game's menus and panels do.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstring>

namespace {

// The game's window on the offscreen platform: 600 x 427 below a 19-pixel menu bar.
constexpr int Width = 600;
constexpr int Height = 446;

class BareWindow : public QMainWindow
{
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMainWindow::paintEvent(event);
        painted = true;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const bool withMenu = argc > 1 && std::strcmp(argv[1], "--menu") == 0;
    QApplication app(argc, argv);
    BareWindow window;
    if (withMenu)
        window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setFixedSize(Width, Height);
    window.show();
    while (!window.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

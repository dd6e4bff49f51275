// The game's own start-up, as src/app/main.cpp runs it, ending as soon as the
// first board is fully drawn instead of entering the event loop.
#include "clockrandom.h"
#include "mainwindow.h"
#include "programfacts.h"
#include "prompts.h"
#include "settingsstore.h"
#include "showabout.h"

#include <QApplication>
#include <QIcon>

using namespace Marbellan;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramTitle());
    QApplication::setDesktopFileName(QStringLiteral("org.example.Marbellan"));
    // With their sizes given, the pictures are decoded only when a size is asked for.
    QIcon icon;
    for (int size : {16, 32, 256})
        icon.addFile(QStringLiteral(":/marbellan/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    SettingsStore store;
    QtPrompts prompts;
    ClockRandom random;
    MainServices services{store, prompts, random};
    services.showAbout = [&prompts](QWidget *owner) { ShowAbout(owner, prompts); };
    MainWindow window(services);
    store.setFailureReporter([&](const QString &message) { prompts.messageBox(&window, message); });

    window.Load();
    return window.isUnloaded() ? 1 : 0;
}

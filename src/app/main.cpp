#include "clockrandom.h"
#include "showabout.h"
#include "mainwindow.h"
#include "programfacts.h"
#include "prompts.h"
#include "settingsstore.h"

#include <QApplication>
#include <QIcon>

using namespace Marbellan;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramTitle());
    // Lets the desktop match the window to its installed entry and icon.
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
    // A close taken inside the start-up pumps came before the event loop could see it.
    if (window.isUnloaded())
        return 0;
    return app.exec();
}

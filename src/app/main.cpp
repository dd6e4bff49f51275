#include "assetresources.h"
#include "clockrandom.h"
#include "highscoretable.h"
#include "highscorewindow.h"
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
    QIcon icon;
    for (int size : {16, 32, 256})
        icon.addFile(IconResource(size));
    QApplication::setWindowIcon(icon);

    SettingsStore store;
    QtPrompts prompts;
    ClockRandom random;
    HighScoreTable scores(store);
    MainServices services{store, prompts, random, scores};
    services.showHighScores = [&scores](QWidget *owner) { ShowHighScores(owner, scores); };
    services.showNewHighScore = [&scores](QWidget *owner, int k) { ShowNewHighScore(owner, scores, k); };
    services.showAbout = [&prompts](QWidget *owner) { ShowAbout(owner, prompts); };
    MainWindow window(services);
    store.setFailureReporter([&](const QString &message) { prompts.messageBox(&window, message); });

    window.Load();
    // A close taken inside the start-up pumps came before the event loop could see it.
    if (window.isUnloaded())
        return 0;
    return app.exec();
}

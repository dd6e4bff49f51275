#include "program.h"

#include "assetresources.h"
#include "highscorewindow.h"
#include "programfacts.h"
#include "showabout.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

namespace Marbellan {

void SetUpApplication()
{
    QApplication::setApplicationName(ProgramTitle());
    // Lets the desktop match the window to its installed entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.example.Marbellan"));
    // The title-bar sizes only, in the About box's sixteen colours: every picture
    // added is decoded at once, and a large one costs a noticeable share of the
    // start-up. Launchers take theirs from the installed icon theme.
    QIcon icon;
    for (int size : {16, 32})
        icon.addFile(WindowIconResource(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

Program::Program()
    : m_translations(QLocale::system().uiLanguages())
    , m_scores(m_store)
    , m_window(services())
{
    m_store.setFailureReporter([this](const QString &message) { m_prompts.messageBox(&m_window, message); });
}

MainServices Program::services()
{
    MainServices services{m_store, m_prompts, m_random, m_scores};
    services.showHighScores = [this](QWidget *owner) { ShowHighScores(owner, m_scores); };
    services.showNewHighScore = [this](QWidget *owner, int k) { ShowNewHighScore(owner, m_scores, k, m_prompts); };
    services.showAbout = [this](QWidget *owner) { ShowAbout(owner, m_prompts); };
    return services;
}

} // namespace Marbellan

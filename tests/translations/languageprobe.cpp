// Prints the catalogue the game would load for the environment it is started in,
// then the main window's "&New Game" in that language.
#include "translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

using namespace Marbellan;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Translations translations(QLocale::system().uiLanguages());
    QTextStream(stdout) << translations.language() << '\n'
                        << QCoreApplication::translate("Marbellan::MainWindow", "&New Game") << '\n';
    return 0;
}

#include "program.h"

#include <QApplication>

using namespace Marbellan;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    Program program;
    program.window().Load();
    // A close taken inside the start-up pumps came before the event loop could see it.
    if (program.window().isUnloaded())
        return 0;
    return app.exec();
}

// The game's own start-up, as main() runs it, ending as soon as the first board
// is fully drawn instead of entering the event loop.
#include "program.h"

#include <QApplication>

using namespace Marbellan;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    Program program;
    program.window().Load();
    return program.window().isUnloaded() ? 1 : 0;
}

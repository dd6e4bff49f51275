#include "program.h"
#include "screenplace.h"

#include <QApplication>

using namespace Marbellan;

namespace {

// The toolkit takes any number for QT_SCALE_FACTOR and then shows no window at
// all; without the factor the game comes up at its normal size.
void dropUnusableScaleFactor()
{
    const QByteArray text = qgetenv("QT_SCALE_FACTOR");
    bool isNumber = false;
    const double factor = text.toDouble(&isNumber);
    if (!isNumber || IsUsableScaleFactor(factor))
        return;
    qWarning("QT_SCALE_FACTOR=%s cannot scale a window; it is left out.", text.constData());
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace

int main(int argc, char *argv[])
{
    dropUnusableScaleFactor();
    QApplication app(argc, argv);
    SetUpApplication();
    Program program;
    program.window().Load();
    // A close taken inside the start-up pumps came before the event loop could see it.
    if (program.window().isUnloaded())
        return 0;
    return app.exec();
}

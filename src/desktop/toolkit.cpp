/*
 * Hands the calling thread's pending events to Qt without waiting for more.
 */
#include "toolkit.h"

#include <QCoreApplication>

namespace Marbellan {

void PumpEvents()
{
    QCoreApplication::processEvents();
}

} // namespace Marbellan

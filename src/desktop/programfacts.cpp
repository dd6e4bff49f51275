/*
 * Answers from fixed text, the version header's constants and the application object, which must
 * exist before the folder is asked for.
 */
#include "programfacts.h"

#include "version.h"

#include <QCoreApplication>

namespace Marbellan {

QString ProgramTitle()
{
    return QStringLiteral("Marbellan");
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

ProgramVersion CurrentVersion()
{
    return {MarbellanVersionMajor, MarbellanVersionMinor, MarbellanVersionRevision};
}

} // namespace Marbellan

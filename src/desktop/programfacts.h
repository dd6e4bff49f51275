#pragma once

#include <QString>

namespace Marbellan {

struct ProgramVersion
{
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The settings application name and the default title of message boxes.
QString ProgramTitle();
// The running executable's folder, without a trailing separator.
QString ProgramFolder();
ProgramVersion CurrentVersion();

} // namespace Marbellan

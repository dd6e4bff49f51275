#pragma once

#include "programlauncher.h"

#include <QStringList>

namespace Marbellan {

// Starts nothing: records each path asked for, and succeeds only for the paths
// listed in startable.
class RecordingLauncher : public ProgramLauncher
{
public:
    [[nodiscard]] bool launch(const QString &path) override;

    QStringList startable;
    QStringList attempted;
    QStringList started;
};

} // namespace Marbellan

#pragma once

#include "programlauncher.h"

namespace Marbellan {

// Starts the program as a detached process; it runs on after we end.
class DesktopLauncher : public ProgramLauncher
{
public:
    [[nodiscard]] bool launch(const QString &path) override;
};

} // namespace Marbellan

#pragma once

#include <QString>

namespace Marbellan {

// Starts a program by its path and returns at once, without waiting for it.
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;

    // The whole path is the program: no shell, no splitting into arguments, no
    // arguments. False when the program cannot be started.
    [[nodiscard]] virtual bool launch(const QString &path) = 0;
};

} // namespace Marbellan

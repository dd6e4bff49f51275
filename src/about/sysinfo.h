#pragma once

#include "registryview.h"

#include <QString>

class QWidget;

namespace Marbellan {

struct AboutServices;

inline constexpr QLatin1String SysInfoUnavailable{
    QT_TRANSLATE_NOOP("Marbellan::AboutBox", "System Information Is Unavailable At This Time")};
inline constexpr QLatin1String SysInfoKey{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"};
inline constexpr QLatin1String SysInfoValue{"PATH"};
inline constexpr QLatin1String SysInfoLocationKey{"SOFTWARE\\Microsoft\\Shared Tools Location"};
inline constexpr QLatin1String SysInfoLocationValue{"MSINFO"};
inline constexpr QLatin1String SysInfoProgram{"/MSINFO32.EXE"};

enum class KeyLookup {
    Found,
    Missing,
    // The value was read but holds no data at all; nothing sensible can follow.
    Failed,
};

// Reads one value as text into KeyVal. Missing keys and values, and values too
// large to read, empty KeyVal. A value of a type other than text or a 32-bit
// number leaves KeyVal as it was.
KeyLookup GetKeyValue(RegistryView &registry, RegistryKeyRoot KeyRoot, const QString &KeyName,
                      const QString &SubKeyRef, QString &KeyVal);

// Starts the system-information program found through the registry, or says it
// is unavailable in a message box owned by owner.
void StartSysInfo(QWidget *owner, const AboutServices &services);

} // namespace Marbellan

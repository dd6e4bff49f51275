#pragma once

#include <QString>

namespace Marbellan {

// The user's configuration folder by the base-directory rules: $XDG_CONFIG_HOME
// when it is an absolute path (a relative one is to be ignored), else ~/.config,
// the home folder coming from the password database when $HOME is not absolute.
QString ConfigFolder();

// Where the settings file of application lies below root.
QString SettingsFilePath(const QString &root, const QString &application);

} // namespace Marbellan

#pragma once

#include <QByteArrayView>
#include <QVariant>

namespace Marbellan {

// The value of a settings line (the bytes after its "="), read as QSettings
// reads it: escapes, quotes, UTF-8, a list at an unquoted comma, and the @
// forms of typed values.
class IniValue
{
public:
    static QVariant read(QByteArrayView value);
};

} // namespace Marbellan

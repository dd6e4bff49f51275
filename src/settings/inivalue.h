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
    // False when the value holds an @Variant or @DateTime stream that read would
    // not decode, because decoding it could reserve more than its bytes.
    static bool fitsItsBytes(QByteArrayView value);
};

} // namespace Marbellan

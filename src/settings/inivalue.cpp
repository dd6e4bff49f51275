/*
 * Passes the bytes after a line's equals sign to IniCodec, which tells a list from a single string
 * and then decodes or checks it.
 */
#include "inivalue.h"

#include "inicodec.h"

#include <QStringList>

#include <algorithm>

namespace Marbellan {

bool IniValue::fitsItsBytes(QByteArrayView value)
{
    QString text;
    QStringList parts;
    // A single string leaves its result in text, so it is wrapped as a one-part list.
    if (!IniCodec::unescapedStringList(value, text, parts))
        parts = {text};
    return std::all_of(parts.cbegin(), parts.cend(), IniCodec::decodesWithinItsBytes);
}

QVariant IniValue::read(QByteArrayView value)
{
    QString text;
    QStringList parts;
    return IniCodec::unescapedStringList(value, text, parts) ? IniCodec::stringListToVariant(parts)
                                                             : IniCodec::stringToVariant(text);
}

} // namespace Marbellan

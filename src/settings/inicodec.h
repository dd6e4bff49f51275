#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>
#include <QStringList>

#include <optional>

namespace Marbellan {

// The text of a settings file as QSettings writes and reads it, each escape
// beside its unescape: keys and strings, around one table of the escapes a
// backslash makes.
class IniCodec
{
public:
    // A key as a line or a header holds it: '/' as '\', and any character but a
    // letter, a digit, '_', '-' and '.' as %XX (Latin-1) or %UXXXX.
    static QByteArray escapedKey(const QString &key);
    // Into a buffer, which holds a short key without a string being made: for the
    // many lines a reader only looks at.
    using KeyBuffer = QVarLengthArray<QChar, 64>;
    static void unescapeKey(QByteArrayView key, KeyBuffer &out);

    // A string after "=": control characters, '"' and '\' escaped, quoted where
    // blanks at its ends, ';', ',' or '=' would otherwise be lost.
    static QByteArray escapedString(const QString &text);
    // The bytes after "=" unescaped and unquoted, UTF-8 decoded: text, or, when an
    // unquoted comma makes them a list (then true), parts.
    static bool unescapedStringList(QByteArrayView value, QString &text, QStringList &parts);

    // A string marked where it could be taken for a typed value: "@" first is
    // doubled, a NUL inside makes it @String(...).
    static QString markedString(const QString &text);
    // The text a value's unescaped string stands for: "@@" first is a plain "@";
    // any other "@" first marks a typed value, no text of ours (nothing).
    static std::optional<QString> unmarkedString(const QString &text);
};

} // namespace Marbellan

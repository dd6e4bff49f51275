#pragma once

// Our reader's value of a key against QSettings' own, through the reader's public
// calls: the tests and the fuzz target that compare the two.
#include "inireader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Marbellan::Testing {

// What our reader gives for key ("section/name", or a name at the top of the
// file) as QSettings would give it: a string, or a list's parts; an invalid value
// when the key is absent; nothing when the value is typed (an @ form), which
// QSettings decodes and we read as absent.
inline std::optional<QVariant> ReadAsQSettings(const QByteArray &bytes, const QString &key)
{
    const qsizetype slash = key.lastIndexOf(u'/');
    const QString section = slash < 0 ? QString() : key.first(slash);
    const QString name = key.sliced(slash + 1);
    const IniReader reader(bytes, section, {name});
    const std::optional<IniLine> line = reader.line(name);
    if (!line)
        return QVariant();
    const QByteArrayView value = QByteArrayView(bytes).sliced(line->equals + 1, line->end - line->equals - 1);
    QString text;
    QStringList parts;
    if (!IniCodec::unescapedStringList(value, text, parts)) {
        const std::optional<QString> unmarked = IniCodec::unmarkedString(text);
        if (!unmarked)
            return std::nullopt;
        return QVariant(*unmarked);
    }
    for (QString &part : parts) {
        const std::optional<QString> unmarked = IniCodec::unmarkedString(part);
        if (!unmarked)
            return std::nullopt;
        part = *unmarked;
    }
    return QVariant(parts);
}

// Keys that are empty or have an empty part are listed by QSettings but cannot be read by it.
inline bool ReadableByQSettings(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QStringLiteral("//"));
}

} // namespace Marbellan::Testing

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

// The text the program should read of a value that QSettings reads as reference
// (a string, or a list's parts) where the bytes after "=" are value: a list
// written plain by hand as it stands, any other as its parts joined by ", ".
inline QString ProgramText(const QVariant &reference, QByteArrayView value)
{
    if (reference.typeId() != QMetaType::QStringList)
        return reference.toString();
    const QByteArrayView trimmed = value.trimmed();
    const bool plain = !trimmed.contains('"') && !trimmed.contains('\\') && !trimmed.contains(';')
                       && !trimmed.startsWith('@');
    return plain ? QString::fromUtf8(trimmed) : reference.toStringList().join(QStringLiteral(", "));
}

// Reads into ours what our reader gives for key ("section/name", or a name at the
// top of the file) through the calls the program makes, nothing when the value is
// typed (an @ form), which QSettings decodes and we read as absent; and into
// expected what it should be, from QSettings' value reference. False when our
// reader finds no line for the key.
inline bool ReadAsProgram(const QByteArray &bytes, const QString &key, const QVariant &reference,
                          std::optional<QString> &ours, QString &expected)
{
    const qsizetype slash = key.lastIndexOf(u'/');
    const QString section = slash < 0 ? QString() : key.first(slash);
    const QString name = key.sliced(slash + 1);
    const IniReader reader(bytes, section, {name});
    const std::optional<IniLine> line = reader.line(name);
    if (!line)
        return false;
    expected = ProgramText(reference, QByteArrayView(bytes).sliced(line->equals + 1, line->end - line->equals - 1));
    ours = reader.text(name);
    return true;
}

// Keys that are empty or have an empty part are listed by QSettings but cannot be read by it.
inline bool ReadableByQSettings(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QStringLiteral("//"));
}

} // namespace Marbellan::Testing

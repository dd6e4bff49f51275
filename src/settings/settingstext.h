#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace Marbellan {

// Every value of a settings file as the program reads it, by "section/key".
using SettingsValues = QHash<QString, QString>;

// Reads settings file content the way QSettings reads its INI files. Nothing
// when the content cannot be parsed at all: no temporary file could be made, and
// failure then says why.
std::optional<SettingsValues> ParseSettingsText(const QByteArray &bytes, QString *failure = nullptr);

// ParseSettingsText, part by part where the file's sections are sure to read the
// same alone, keeping each part's values: a change to one section of a large
// file then reads only that part again.
class SettingsReader
{
public:
    std::optional<SettingsValues> parse(const QByteArray &bytes, QString *failure = nullptr);

private:
    QHash<QByteArray, SettingsValues> m_parts; // those of the last parse
};

// The one line, without its line break, that stores text under key, escaped
// the way QSettings escapes it. Nothing when no temporary file could be made
// (failure says why) or the text cannot be stored (failure stays as it was).
std::optional<QByteArray> SettingLine(const QString &section, const QString &key, const QString &text,
                                      QString *failure = nullptr);

// bytes with key's line in section replaced by line (or added to the section,
// or a new section at the end). Every other byte stays as it was.
QByteArray WithSettingLine(const QByteArray &bytes, const QString &section, const QString &key,
                           const QByteArray &line);

} // namespace Marbellan

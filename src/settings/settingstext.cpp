#include "settingstext.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringList>
#include <QSet>
#include <QTemporaryFile>

namespace Marbellan {

static bool isSectionHeader(QByteArrayView trimmed)
{
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

// Calls use(start, next) for each line, next being the start of the one after.
template<typename Use>
static void forEachLine(const QByteArray &bytes, Use use)
{
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype found = bytes.indexOf('\n', start);
        const qsizetype next = found < 0 ? bytes.size() : found + 1;
        use(QByteArrayView(bytes).sliced(start, next - start), start, found);
        start = next;
    }
}

// The text after "=" of every "section/key" line, as the file has it.
static QHash<QString, QByteArray> rawValues(const QByteArray &bytes)
{
    QHash<QString, QByteArray> values;
    QString section;
    forEachLine(bytes, [&](QByteArrayView line, qsizetype, qsizetype) {
        const QByteArrayView trimmed = line.trimmed();
        const qsizetype equals = trimmed.indexOf('=');
        if (isSectionHeader(trimmed))
            section = QString::fromUtf8(trimmed.sliced(1, trimmed.size() - 2));
        else if (equals > 0)
            values.insert(section + u'/' + QString::fromUtf8(trimmed.first(equals).trimmed()),
                          trimmed.sliced(equals + 1).trimmed().toByteArray());
    });
    return values;
}

// A value with a comma reads back as a list, which no longer knows the blanks
// around its commas. The program writes such values quoted, so an unquoted one
// was written by hand: shown as it stands, unless it holds escapes or a comment.
static QString textOf(const QVariant &value, const QByteArray &raw)
{
    if (value.typeId() != QMetaType::QStringList)
        return value.toString();
    const bool plain = !raw.contains('"') && !raw.contains('\\') && !raw.contains(';') && !raw.startsWith('@');
    return plain ? QString::fromUtf8(raw) : value.toStringList().join(QStringLiteral(", "));
}

// QSettings keeps one parsed copy per file name for the whole process and trusts
// it while size and modification time look unchanged, so another instance's
// write of the same length within one timestamp tick would go unseen. Each parse
// therefore reads a private copy under a name of its own, in the temporary folder
// or else the runtime folder. use gives back what went wrong there, or nothing.
template<typename Use>
static bool withPrivateCopy(const QByteArray &bytes, QString *failure, Use use)
{
    QString reasons;
    for (const auto place : {QStandardPaths::TempLocation, QStandardPaths::RuntimeLocation}) {
        const QString folder = QStandardPaths::writableLocation(place);
        if (folder.isEmpty())
            continue;
        QString reason;
        QTemporaryFile copy(folder + QStringLiteral("/marbellan-settings-XXXXXX.conf"));
        if (copy.open() && copy.write(bytes) == bytes.size() && copy.flush()) {
            const std::optional<QString> trouble = use(copy.fileName());
            if (!trouble)
                return true;
            reason = *trouble;
        } else {
            reason = copy.errorString();
        }
        if (QStorageInfo(folder).bytesAvailable() == 0)
            reason = QCoreApplication::translate("Marbellan::SettingsStore", "the folder is full");
        reasons += (reasons.isEmpty() ? QString() : QStringLiteral(", "))
                   + QStringLiteral("%1: %2").arg(folder, reason);
    }
    if (failure)
        *failure = QCoreApplication::translate("Marbellan::SettingsStore",
                                               "no working copy of the settings could be made (%1)").arg(reasons);
    return false;
}

std::optional<SettingsValues> ParseSettingsText(const QByteArray &bytes, QString *failure)
{
    SettingsValues values;
    const bool parsed = withPrivateCopy(bytes, failure, [&](const QString &name) -> std::optional<QString> {
        const QSettings settings(name, QSettings::NativeFormat);
        const QHash<QString, QByteArray> raw = rawValues(bytes);
        for (const QString &key : settings.allKeys())
            values.insert(key, textOf(settings.value(key), raw.value(key)));
        return std::nullopt;
    });
    return parsed ? std::optional(values) : std::nullopt;
}

// Where QSettings surely starts a new line at a section header: no line of the
// file goes on into the next (a quote left open, a backslash at the end, a lone
// carriage return), and no section appears twice. The offsets of those headers,
// or nothing when the file is not that plain.
static std::optional<QList<qsizetype>> sectionStarts(const QByteArray &bytes)
{
    if (bytes.contains('\r') && bytes.count('\r') != bytes.count("\r\n"))
        return std::nullopt;
    QList<qsizetype> starts;
    QSet<QByteArrayView> names;
    bool plain = true;
    forEachLine(bytes, [&](QByteArrayView line, qsizetype start, qsizetype) {
        if (!plain)
            return;
        const QByteArrayView trimmed = line.trimmed();
        if (isSectionHeader(trimmed)) {
            const QByteArrayView name = trimmed.sliced(1, trimmed.size() - 2);
            // Escapes and the name General could make two headers one section.
            if (name.contains('%') || name.compare("general", Qt::CaseInsensitive) == 0 || names.contains(name)) {
                plain = false;
                return;
            }
            names.insert(name);
            starts.append(start);
        }
        if (trimmed.startsWith(';'))
            return;
        bool quoted = false;
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            const char c = trimmed[i];
            if (c == '\\' && ++i >= trimmed.size())
                plain = false;
            else if (c == '"')
                quoted = !quoted;
            else if (c == ';' && !quoted)
                break;
        }
        plain = plain && !quoted;
    });
    if (!plain)
        return std::nullopt;
    return starts;
}

std::optional<SettingsValues> SettingsReader::parse(const QByteArray &bytes, QString *failure)
{
    // Parts of a few sections each, so a file of many sections costs few copies.
    constexpr qsizetype MostParts = 8;
    QList<QByteArray> parts;
    if (const std::optional<QList<qsizetype>> starts = sectionStarts(bytes); starts && !starts->isEmpty()) {
        const qsizetype perPart = (starts->size() + MostParts - 1) / MostParts;
        qsizetype from = 0;
        for (qsizetype i = perPart; i < starts->size(); i += perPart) {
            parts.append(bytes.sliced(from, starts->at(i) - from));
            from = starts->at(i);
        }
        parts.append(bytes.sliced(from));
    } else {
        parts.append(bytes);
    }
    QHash<QByteArray, SettingsValues> kept;
    SettingsValues values;
    for (const QByteArray &part : std::as_const(parts)) {
        auto known = m_parts.constFind(part);
        std::optional<SettingsValues> partValues =
            known != m_parts.cend() ? std::optional(*known) : ParseSettingsText(part, failure);
        if (!partValues)
            return std::nullopt;
        if (values.isEmpty())
            values = *partValues;
        else
            values.insert(*partValues);
        kept.insert(part, *partValues);
    }
    m_parts = std::move(kept);
    return values;
}

std::optional<QByteArray> SettingLine(const QString &section, const QString &key, const QString &text,
                                      QString *failure)
{
    QByteArray written;
    const bool made = withPrivateCopy({}, failure, [&](const QString &name) -> std::optional<QString> {
        {
            QSettings settings(name, QSettings::NativeFormat);
            settings.setValue(section + u'/' + key, text);
            settings.sync();
            if (settings.status() != QSettings::NoError)
                return QCoreApplication::translate("Marbellan::SettingsStore", "the copy could not be written");
        }
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        written = file.readAll();
        return std::nullopt;
    });
    // The file is the section header, then the one line.
    const QList<QByteArray> lines = written.split('\n');
    if (!made || lines.size() < 2 || !lines[0].startsWith('['))
        return std::nullopt;
    return lines[1];
}

static bool isKeyLine(QByteArrayView trimmed, QByteArrayView key)
{
    const qsizetype equals = trimmed.indexOf('=');
    return equals > 0 && trimmed.first(equals).trimmed() == key;
}

QByteArray WithSettingLine(const QByteArray &bytes, const QString &section, const QString &key,
                           const QByteArray &line)
{
    const QByteArray header = '[' + section.toUtf8() + ']';
    const QByteArray keyBytes = key.toUtf8();
    // Line positions only, so a large file is scanned without being copied.
    qsizetype keyStart = -1;   // the last line of key in the section: that one counts
    qsizetype keyEnd = -1;     // ... up to its line break, which stays; -1: none
    qsizetype sectionEnd = -1; // after the last non-blank line of the section
    bool inSection = false;
    forEachLine(bytes, [&](QByteArrayView line, qsizetype start, qsizetype found) {
        const QByteArrayView trimmed = line.trimmed();
        const qsizetype next = start + line.size();
        if (isSectionHeader(trimmed)) {
            inSection = trimmed == header;
            if (inSection)
                sectionEnd = next;
        } else if (inSection && !trimmed.isEmpty()) {
            sectionEnd = next;
            if (isKeyLine(trimmed, keyBytes)) {
                keyStart = start;
                keyEnd = found > start && bytes[found - 1] == '\r' ? found - 1 : found;
            }
        }
    });
    QByteArray after = bytes;
    // The key's line break stays; a last line without one gets one.
    if (keyStart >= 0 && keyEnd < 0)
        return after.replace(keyStart, after.size() - keyStart, line + '\n');
    if (keyStart >= 0)
        return after.replace(keyStart, keyEnd - keyStart, line);
    if (sectionEnd >= 0) {
        const bool hasBreak = after[sectionEnd - 1] == '\n';
        return after.insert(sectionEnd, (hasBreak ? QByteArray() : QByteArray("\n")) + line + '\n');
    }
    if (!after.isEmpty())
        after += after.endsWith('\n') ? "\n" : "\n\n";
    return after + header + '\n' + line + '\n';
}

} // namespace Marbellan

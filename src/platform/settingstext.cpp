#include "settingstext.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringList>
#include <QTemporaryFile>

namespace Marbellan {

static QByteArray trimmedLine(const QByteArray &line)
{
    return line.trimmed();
}

static bool isSectionHeader(const QByteArray &trimmed)
{
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

// The text after "=" of every "section/key" line, as the file has it.
static QHash<QString, QByteArray> rawValues(const QByteArray &bytes)
{
    QHash<QString, QByteArray> values;
    QString section;
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray trimmed = trimmedLine(line);
        const qsizetype equals = trimmed.indexOf('=');
        if (isSectionHeader(trimmed))
            section = QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2));
        else if (equals > 0)
            values.insert(section + u'/' + QString::fromUtf8(trimmed.left(equals).trimmed()),
                          trimmed.mid(equals + 1).trimmed());
    }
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
            reason = QStringLiteral("the folder is full");
        reasons += (reasons.isEmpty() ? QString() : QStringLiteral(", "))
                   + QStringLiteral("%1: %2").arg(folder, reason);
    }
    if (failure)
        *failure = QStringLiteral("no working copy of the settings could be made (%1)").arg(reasons);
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
                return QStringLiteral("the copy could not be written");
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

static bool isKeyLine(const QByteArray &trimmed, const QByteArray &key)
{
    const qsizetype equals = trimmed.indexOf('=');
    return equals > 0 && trimmed.left(equals).trimmed() == key;
}

QByteArray WithSettingLine(const QByteArray &bytes, const QString &section, const QString &key,
                           const QByteArray &line)
{
    // Split after each line break, so joining the pieces gives the bytes back.
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        lines.append(bytes.mid(start, next - start));
        start = next;
    }
    const QByteArray header = '[' + section.toUtf8() + ']';
    const QByteArray keyBytes = key.toUtf8();
    qsizetype keyAt = -1;      // the last line of key in the section: that one counts
    qsizetype sectionEnd = -1; // after the last non-blank line of the section
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = trimmedLine(lines[i]);
        if (isSectionHeader(trimmed)) {
            inSection = trimmed == header;
            if (inSection)
                sectionEnd = i + 1;
        } else if (inSection && !trimmed.isEmpty()) {
            sectionEnd = i + 1;
            if (isKeyLine(trimmed, keyBytes))
                keyAt = i;
        }
    }
    const auto lineBreakOf = [](const QByteArray &old) {
        return old.endsWith("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    };
    if (keyAt >= 0) {
        lines[keyAt] = line + lineBreakOf(lines[keyAt]);
    } else if (sectionEnd >= 0) {
        if (!lines[sectionEnd - 1].endsWith('\n'))
            lines[sectionEnd - 1] += '\n';
        lines.insert(sectionEnd, line + '\n');
    } else {
        if (!lines.isEmpty() && !lines.last().endsWith('\n'))
            lines.last() += '\n';
        if (!lines.isEmpty())
            lines.append("\n");
        lines.append(header + '\n' + line + '\n');
    }
    return lines.join();
}

} // namespace Marbellan

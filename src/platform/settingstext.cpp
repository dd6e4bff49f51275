#include "settingstext.h"

#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

namespace Marbellan {

static QString textOf(const QVariant &value)
{
    // A hand-edited value with commas reads back as a list; show it as written.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// QSettings keeps one parsed copy per file name for the whole process and trusts
// it while size and modification time look unchanged, so another instance's
// write of the same length within one timestamp tick would go unseen. Each parse
// therefore reads a private copy under a name of its own.
template<typename Use>
static bool withPrivateCopy(const QByteArray &bytes, Use use)
{
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/marbellan-settings-XXXXXX.conf"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return false;
    use(copy.fileName());
    return true;
}

std::optional<SettingsValues> ParseSettingsText(const QByteArray &bytes)
{
    SettingsValues values;
    const bool parsed = withPrivateCopy(bytes, [&](const QString &name) {
        const QSettings settings(name, QSettings::NativeFormat);
        for (const QString &key : settings.allKeys())
            values.insert(key, textOf(settings.value(key)));
    });
    return parsed ? std::optional(values) : std::nullopt;
}

std::optional<QByteArray> SettingLine(const QString &section, const QString &key, const QString &text)
{
    QByteArray written;
    const bool made = withPrivateCopy({}, [&](const QString &name) {
        {
            QSettings settings(name, QSettings::NativeFormat);
            settings.setValue(section + u'/' + key, text);
        }
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            written = file.readAll();
    });
    // The file is the section header, then the one line.
    const QList<QByteArray> lines = written.split('\n');
    if (!made || lines.size() < 2 || !lines[0].startsWith('['))
        return std::nullopt;
    return lines[1];
}

static QByteArray trimmedLine(const QByteArray &line)
{
    return line.trimmed();
}

static bool isSectionHeader(const QByteArray &trimmed)
{
    return trimmed.startsWith('[') && trimmed.endsWith(']');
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

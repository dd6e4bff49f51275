#pragma once

// QSettings as the settings targets' reference, in a Gui application as the
// game runs. It decodes every @Variant it reads and trusts the counts inside,
// so it is asked only about texts of text values, which are all ours reads.
#include "inireader.h"

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace Reference {

inline std::unique_ptr<QTemporaryDir> folder;
inline int files = 0;

inline void start(const char *target)
{
    static int argc = 3;
    static QByteArray name = target;
    static char option[] = "-platform", platform[] = "offscreen";
    static char *argv[] = {name.data(), option, platform, nullptr};
    static QGuiApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    folder = std::make_unique<QTemporaryDir>();
}

// A new name each time: QSettings keeps what it read of a name and trusts it
// while the size and time look the same.
inline QString freshPath()
{
    return folder->filePath(QStringLiteral("f%1.conf").arg(++files));
}

inline QString freshFile(const QByteArray &bytes)
{
    const QString path = freshPath();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

// Values compared as their streamed bytes, so that a NaN equals itself.
inline QByteArray streamed(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Keys that are empty or have an empty part are listed by QSettings but cannot be read by it.
inline bool readable(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QStringLiteral("//"));
}

// Whether QSettings may be asked about bytes: no value in them is typed.
inline bool safe(const QByteArray &bytes)
{
    Marbellan::IniLines lines(bytes);
    Marbellan::IniLine line;
    while (lines.next(line)) {
        if (line.equals < 0)
            continue;
        if (!Marbellan::IniCodec::unescapedText(QByteArrayView(bytes).sliced(line.equals + 1, line.end - line.equals - 1)))
            return false;
    }
    return true;
}

// What QSettings reads of bytes that are safe: each readable key with its value.
inline QMap<QString, QVariant> values(const QByteArray &bytes)
{
    const QString path = freshFile(bytes);
    QMap<QString, QVariant> values;
    {
        QSettings reference(path, QSettings::NativeFormat);
        for (const QString &key : reference.allKeys()) {
            if (readable(key))
                values.insert(key, reference.value(key));
        }
    }
    QFile::remove(path);
    return values;
}

} // namespace Reference

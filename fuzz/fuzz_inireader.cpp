// Our settings reader and writer against QSettings on any text: the same keys
// with the same values, and the same line for any value written.
#include "inilines.h"
#include "inireader.h"
#include "inivalue.h"
#include "iniwriter.h"

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> folder;
int files = 0;

// A new name each time: QSettings keeps what it read of a name and trusts it
// while the size and time look the same.
QString freshFile(const QByteArray &bytes)
{
    const QString path = folder->filePath(QStringLiteral("f%1.conf").arg(++files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

// Values compared as their streamed bytes, so that a NaN equals itself.
QByteArray streamed(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Keys that are empty or have an empty part are listed by QSettings but cannot be read by it.
bool readable(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QStringLiteral("//"));
}

// QSettings decodes every @Variant it reads and trusts the counts inside, so it
// is asked only about texts whose streams our reader would decode too.
bool safeForReference(const QByteArray &bytes)
{
    Marbellan::IniLines lines(bytes);
    Marbellan::IniLine line;
    while (lines.next(line)) {
        if (line.equals >= 0
            && !Marbellan::IniValue::fitsItsBytes(QByteArrayView(bytes).sliced(line.equals + 1, line.end - line.equals - 1)))
            return false;
    }
    return true;
}

void compareReaders(const QByteArray &bytes)
{
    if (!safeForReference(bytes)) {
        Marbellan::IniReader::allValues(bytes);
        return;
    }
    const QString path = freshFile(bytes);
    QMap<QString, QVariant> expected;
    {
        QSettings reference(path, QSettings::NativeFormat);
        for (const QString &key : reference.allKeys()) {
            if (readable(key))
                expected.insert(key, reference.value(key));
        }
    }
    QFile::remove(path);
    QMap<QString, QVariant> read = Marbellan::IniReader::allValues(bytes);
    read.removeIf([](const auto &value) { return !readable(value.key()); });
    if (read.keys() != expected.keys())
        std::abort();
    for (auto value = read.cbegin(); value != read.cend(); ++value) {
        if (streamed(value.value()) != streamed(expected.value(value.key())))
            std::abort();
    }
}

void compareWriters(const QString &text)
{
    const QString path = folder->filePath(QStringLiteral("w%1.conf").arg(++files));
    {
        QSettings written(path, QSettings::NativeFormat);
        written.setValue(QStringLiteral("Settings/Name1"), text);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray line = "[Settings]\nName1=" + Marbellan::IniWriter::escapedText(text) + '\n';
    if (file.readAll() != line)
        std::abort();
    QFile::remove(path);
    // What the store agrees to write, it reads back.
    if (Marbellan::IniWriter::readsBack(text)
        && Marbellan::IniReader(line, QStringLiteral("Settings")).text(QStringLiteral("Name1")) != text)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A value may hold a picture, which only a GUI application can make.
    static int argc = 3;
    static char name[] = "fuzz_inireader", option[] = "-platform", platform[] = "offscreen";
    static char *argv[] = {name, option, platform, nullptr};
    static QGuiApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    folder = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    compareReaders(bytes);
    compareWriters(QString::fromUtf8(bytes));
    return 0;
}

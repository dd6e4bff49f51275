// Our settings reader and writer against QSettings on any text: the same keys
// with the same values, and the same line for any value written.
#include "inireader.h"
#include "iniwriter.h"
#include "qsettingsreference.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Text that the reference does not deem safe still goes through our reader, so a crash there is
// caught, but nothing is compared.
void compareReaders(const QByteArray &bytes)
{
    if (!Reference::safe(bytes)) {
        Marbellan::IniReader::allValues(bytes);
        return;
    }
    const QMap<QString, QVariant> expected = Reference::values(bytes);
    QMap<QString, QVariant> read = Marbellan::IniReader::allValues(bytes);
    // Keys the reference does not call readable are dropped from our side only, before the key
    // lists must match exactly. Both maps are sorted by key, so the lists compare in order.
    read.removeIf([](const auto &value) { return !Reference::readable(value.key()); });
    if (read.keys() != expected.keys())
        std::abort();
    for (auto value = read.cbegin(); value != read.cend(); ++value) {
        if (Reference::streamed(value.value()) != Reference::streamed(expected.value(value.key())))
            std::abort();
    }
}

// Checks the escaping against the bytes QSettings puts on disk, then checks that our own writer
// and reader agree on the same text.
void compareWriters(const QString &text)
{
    const QString path = Reference::freshPath();
    {
        // The inner scope matters: QSettings writes its pending changes when destroyed, so the
        // file is complete before it is opened below.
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
    // What the writer agrees to write is that line, and it reads back.
    const QStringList keys {QStringLiteral("Name1")};
    // Starting from empty text, the result must be the section header and this one line, nothing
    // more.
    const Marbellan::IniChange change = Marbellan::IniWriter::withWrites(
        Marbellan::IniReader(QByteArray(), QStringLiteral("Settings"), keys), {{QStringLiteral("Name1"), text}});
    // A refused write is accepted as an outcome; only a change without a refusal has its text
    // checked.
    if (change.refusal.isEmpty()
        && (change.text != line
            || Marbellan::IniReader(change.text, QStringLiteral("Settings"), keys).text(QStringLiteral("Name1")) != text))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Reference::start("fuzz_inireader");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The same input serves both checks: raw bytes for the readers, and decoded text for the
    // writers, where invalid UTF-8 becomes replacement characters.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    compareReaders(bytes);
    compareWriters(QString::fromUtf8(bytes));
    return 0;
}

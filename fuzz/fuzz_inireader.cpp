// Our settings reader and writer against QSettings on any text: the same keys
// with the same values, and the same line for any value written.
#include "inireader.h"
#include "iniwriter.h"
#include "qsettingsreference.h"
#include "settingstext.h"

#include <cstdint>
#include <cstdlib>

namespace {

const QStringList Keys = [] {
    QStringList keys {"Theme", "Resets"};
    for (int k = 1; k <= 10; ++k)
        keys << "Name" + QString::number(k) << "Score" + QString::number(k);
    return keys;
}();

// Every key QSettings reads, by a pass of its own, and the game's keys in the one
// pass made for them: the same values, and no key QSettings lacks.
void compareReaders(const QByteArray &bytes)
{
    const Marbellan::IniReader section(bytes, QStringLiteral("Settings"), Keys);
    if (!Reference::safe(bytes)) {
        for (const QString &key : Keys)
            section.text(key);
        return;
    }
    const QMap<QString, QVariant> expected = Reference::values(bytes);
    for (auto value = expected.cbegin(); value != expected.cend(); ++value) {
        std::optional<QString> ours;
        QString expected;
        if (!Marbellan::Testing::ReadAsProgram(bytes, value.key(), value.value(), ours, expected) || ours != expected)
            std::abort();
    }
    for (const QString &key : Keys) {
        const std::optional<Marbellan::IniLine> line = section.line(key);
        if (line.has_value() != expected.contains(QStringLiteral("Settings/") + key))
            std::abort();
        if (line && line != Marbellan::IniReader(bytes, QStringLiteral("Settings"), {key}).line(key))
            std::abort();
    }
}

void compareWriters(const QString &text)
{
    const QStringList keys {QStringLiteral("Name1")};
    QByteArray after;
    const QString refusal = Marbellan::IniWriter::withWrites(
        Marbellan::IniReader(QByteArray(), QStringLiteral("Settings"), keys), {{QStringLiteral("Name1"), text}}, after);
    // QSettings keeps a text holding a NUL as a typed value, no text of ours: the
    // writer refuses it.
    if (text.contains(QChar::Null)) {
        if (refusal.isEmpty())
            std::abort();
        return;
    }
    const QString path = Reference::freshPath();
    {
        QSettings written(path, QSettings::NativeFormat);
        written.setValue(QStringLiteral("Settings/Name1"), text);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray line = "[Settings]\nName1=" + Marbellan::IniCodec::escapedText(text) + '\n';
    if (file.readAll() != line)
        std::abort();
    QFile::remove(path);
    // What the writer agrees to write is that line, and it reads back.
    if (refusal.isEmpty()
        && (after != line || Marbellan::IniReader(after, QStringLiteral("Settings"), keys).text(QStringLiteral("Name1")) != text))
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

// Our settings writer on any text and any writes, against QSettings: after a
// write QSettings reads every other key as before and the written ones as
// written, and every line but the written keys' own stays byte for byte.
#include "inireader.h"
#include "iniwriter.h"
#include "qsettingsreference.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// The keys the rooms name to the store.
const QStringList Keys = [] {
    QStringList keys {"Theme", "Resets"};
    for (int k = 1; k <= 10; ++k)
        keys << "Name" + QString::number(k) << "Score" + QString::number(k);
    return keys;
}();

// The texts a write may take, beside random ones: each one that an escape, a quote
// or a mark must keep.
const QStringList Texts {"", "Ann", "Ann\t", "  x  ", "a,b", "@Variant(x)", "x;y=z", "\\", "\"", "one\ntwo",
                         QString(QChar(0)) + "1", QString::fromUtf8("Zo\u00eb")};

// What QSettings reads of bytes, each value streamed.
QMap<QString, QByteArray> referenceValues(const QByteArray &bytes)
{
    QMap<QString, QByteArray> values;
    const QMap<QString, QVariant> read = Reference::values(bytes);
    for (auto value = read.cbegin(); value != read.cend(); ++value)
        values.insert(value.key(), Reference::streamed(value.value()));
    return values;
}

struct Line
{
    QByteArrayView content;
    QByteArrayView end; // its line break, empty for a last line without one
};

QList<Line> physicalLines(QByteArrayView text)
{
    QList<Line> lines;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        const qsizetype breakSize = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        lines.append({text.sliced(from, i - from), text.sliced(i, breakSize)});
        i += breakSize - 1;
        from = i + 1;
    }
    if (from < text.size())
        lines.append({text.sliced(from), {}});
    return lines;
}

// Whether made is old with a written key's value replaced: the bytes before its
// "=" and any comment after the value kept.
bool replaces(const Line &made, const Line &old, const QHash<QString, QString> &written)
{
    for (const QString &text : written) {
        const QByteArray value = '=' + Marbellan::IniCodec::escapedText(text);
        for (qsizetype at = made.content.indexOf(value); at >= 0; at = made.content.indexOf(value, at + 1)) {
            const QByteArrayView rest = made.content.sliced(at + value.size());
            if (old.content.startsWith(made.content.first(at + 1)) && old.content.endsWith(rest)
                && (rest.isEmpty() || rest.startsWith(';')) && old.content.size() >= at + 1 + rest.size())
                return true;
        }
    }
    return false;
}

// Whether made is a line the writes added in the text's own line ending (an LF
// for a CR before an LF, a CR for an LF after a CR): a written key's, the
// section's header, or the blank before it.
bool isAdded(const Line &made, QByteArrayView eol, const QHash<QString, QString> &written)
{
    if (made.content.isEmpty() && (made.end == eol || made.end == "\r"))
        return true;
    if (made.end != eol && !(eol == "\r" && made.end == "\n"))
        return false;
    if (made.content == "[Settings]")
        return true;
    for (auto write = written.cbegin(); write != written.cend(); ++write) {
        if (made.content == Marbellan::IniCodec::escapedKey(write.key()) + '='
                                + Marbellan::IniCodec::escapedText(write.value()))
            return true;
    }
    return false;
}

// Whether after holds every line of before byte for byte, in order, but the
// written keys' own, and nothing else but added lines in the text's own line ending.
bool keepsEveryOtherLine(const QByteArray &before, const QByteArray &after, const QHash<QString, QString> &written)
{
    const QList<Line> old = physicalLines(before);
    const QList<Line> made = physicalLines(after);
    // The text's own line ending: its first line break, "\n" when it has none.
    const qsizetype lf = before.indexOf('\n');
    const qsizetype cr = before.indexOf('\r');
    const QByteArrayView eol = cr >= 0 && (lf < 0 || cr < lf) ? (cr + 1 == lf ? "\r\n" : "\r") : "\n";
    qsizetype j = 0;
    for (qsizetype i = 0; i < old.size();) {
        if (j == made.size())
            return false;
        const bool sameEnd = made[j].end == old[i].end || (old[i].end.isEmpty() && made[j].end == eol);
        if (sameEnd && (made[j].content == old[i].content || replaces(made[j], old[i], written))) {
            ++i;
            ++j;
        } else if (isAdded(made[j], eol, written)) {
            ++j;
        } else {
            return false;
        }
    }
    for (; j < made.size(); ++j) {
        if (!isAdded(made[j], eol, written))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Reference::start("fuzz_iniwriter");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The writes come from the input's last bytes, the text from the rest.
    FuzzedDataProvider input(data, size);
    QList<Marbellan::SettingWrite> writes;
    const int count = input.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < count; ++i) {
        // Mostly the game's own keys, the ones the reader looks for; now and then any
        // other that QSettings can read.
        const qsizetype pick = input.ConsumeIntegralInRange<qsizetype>(0, Keys.size());
        QString key = pick < Keys.size() ? Keys[pick] : QString::fromStdString(input.ConsumeRandomLengthString(8));
        if (!Reference::readable(QStringLiteral("Settings/") + key))
            key = Keys.constFirst();
        const qsizetype choice = input.ConsumeIntegralInRange<qsizetype>(0, Texts.size());
        const QString text = choice < Texts.size() ? Texts[choice]
                                                   : QString::fromStdString(input.ConsumeRandomLengthString(16));
        // No caller writes a key twice in one change.
        if (std::none_of(writes.cbegin(), writes.cend(), [&](const auto &write) { return write.key == key; }))
            writes.append({key, text});
    }
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray before(rest.data(), qsizetype(rest.size()));

    if (!Reference::safe(before))
        return 0;
    // The store reads with the keys its rooms name and those it writes.
    QStringList keys = Keys;
    QHash<QString, QString> written;
    for (const Marbellan::SettingWrite &write : std::as_const(writes)) {
        written.insert(write.key, write.text);
        if (!keys.contains(write.key))
            keys.append(write.key);
    }
    const Marbellan::IniReader now(before, QStringLiteral("Settings"), keys);
    QByteArray after;
    if (!Marbellan::IniWriter::withWrites(now, writes, after).isEmpty())
        return 0;
    if (!after.endsWith('\n') && !after.endsWith('\r'))
        std::abort();
    if (!keepsEveryOtherLine(before, after, written))
        std::abort();

    QMap<QString, QByteArray> expected = referenceValues(before);
    const QMap<QString, QByteArray> read = referenceValues(after);
    const Marbellan::IniReader back(after, QStringLiteral("Settings"), keys);
    for (auto write = written.cbegin(); write != written.cend(); ++write) {
        expected.insert(QStringLiteral("Settings/") + write.key(), Reference::streamed(write.value()));
        if (back.text(write.key()) != write.value())
            std::abort();
    }
    if (read != expected)
        std::abort();
    return 0;
}

#include "iniwriter.h"

#include "blank.h"
#include "inireader.h"

#include <algorithm>

namespace Marbellan {

/* TRANSLATOR Marbellan::IniWriter
   The reasons complete "Marbellan could not save its settings: <reason>, so <file> was
   left unchanged."; a line is counted from 1 at the top of the file. */

// The number, from 1, of the line of text that holds the byte at: CR LF is one
// line break, a CR or an LF alone another.
static qsizetype lineNumber(QByteArrayView text, qsizetype at)
{
    qsizetype number = 1;
    for (qsizetype i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++number;
    }
    return number;
}

// The first line break of text ("\r\n", "\r" or "\n"), "\n" when it has none.
static QByteArrayView lineEnding(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            return i + 1 < text.size() && text[i + 1] == '\n' ? "\r\n" : "\r";
        if (text[i] == '\n')
            return "\n";
    }
    return "\n";
}

namespace {

// A part of the text replaced by other bytes.
struct Edit
{
    qsizetype at;
    qsizetype removed;
    QByteArray bytes;
};

bool endsWithBreak(QByteArrayView text)
{
    return text.endsWith('\n') || text.endsWith('\r');
}

// Where a line added to the section goes: after the physical line that holds the
// last text of the section's last header, comments included; -1 when there is no
// such header. needsBreak when the text ends there without a line break.
qsizetype insertionPoint(const IniReader &now, bool &needsBreak)
{
    const QByteArrayView text = now.bytes();
    const qsizetype start = now.lastHeaderStart();
    if (start < 0)
        return -1;
    qsizetype last = now.lastSectionEnd() - 1;
    while (last > start && (IsBlank(text[last]) || IsLineBreak(text[last])))
        --last;
    for (qsizetype i = last; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            return i + 2;
        if (text[i] == '\n' || text[i] == '\r')
            return i + 1;
    }
    needsBreak = true;
    return text.size();
}

// The lines added for keys the section lacks, at its end or in a new section,
// each ended with eol. Never a CR just before an LF, or an LF just after a CR:
// the two would make one line break of two.
Edit addition(const IniReader &now, const QByteArrayList &added, const QByteArray &eol)
{
    const QByteArray &text = now.bytes();
    bool needsBreak = false;
    const qsizetype at = insertionPoint(now, needsBreak);
    if (at >= 0) {
        const QByteArray end = eol == "\r" && at < text.size() && text[at] == '\n' ? QByteArray("\n") : eol;
        return {at, 0, (needsBreak ? end : QByteArray()) + added.join(end) + end};
    }
    QByteArray gap = text.isEmpty() ? QByteArray() : endsWithBreak(text) ? eol : eol + eol;
    if (text.endsWith('\r') && eol == "\n")
        gap = "\r";
    return {text.size(), 0, gap + '[' + IniCodec::escapedKey(now.section()) + ']' + eol + added.join(eol) + eol};
}

// The edits that make the writes, in the order of the text; or why there are none.
QString plan(const IniReader &now, const QList<SettingWrite> &writes, QList<Edit> &edits)
{
    const QByteArray &text = now.bytes();
    const QByteArray eol = lineEnding(text).toByteArray();
    QByteArrayList added;
    for (const auto &[key, written] : writes) {
        const QByteArray value = IniCodec::escapedText(written);
        // QSettings keeps a text holding a NUL as a typed value, which reads as no text.
        if (written.contains(QChar::Null) || IniCodec::unescapedText(value) != written)
            return IniWriter::tr("the text for %1 cannot be stored").arg(key);
        const std::optional<IniLine> line = now.line(key);
        if (!line) {
            added.append(IniCodec::escapedKey(key) + '=' + value);
            continue;
        }
        // Only the key's own line is replaced; a value that goes on over the lines
        // after it would take them with it.
        const QByteArrayView own = QByteArrayView(text).sliced(line->start, line->end - line->start);
        if (own.contains('\n') || own.contains('\r'))
            return IniWriter::tr("the value on line %1 runs on into the lines after it")
                .arg(lineNumber(text, line->start));
        // The key stays as written there, so it keeps its place in its section.
        edits.append({line->start, line->end - line->start,
                      text.sliced(line->start, line->equals - line->start) + '=' + value});
    }
    if (!added.isEmpty())
        edits.append(addition(now, added, eol));
    const bool endAdded = !edits.isEmpty() && edits.constLast().at == text.size() && !added.isEmpty();
    if (!text.isEmpty() && !endsWithBreak(text) && !endAdded)
        edits.append({text.size(), 0, eol});
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.at < b.at; });
    return QString();
}

QByteArray applied(QByteArrayView text, const QList<Edit> &edits)
{
    qsizetype size = text.size();
    for (const Edit &edit : edits)
        size += edit.bytes.size() - edit.removed;
    QByteArray after;
    after.reserve(size);
    qsizetype from = 0;
    for (const Edit &edit : edits) {
        after.append(text.sliced(from, edit.at - from));
        after.append(edit.bytes);
        from = edit.at + edit.removed;
    }
    after.append(text.sliced(from));
    return after;
}

// Where the first line of before starts that after, before with the edits made,
// does not split into as before did outside the edits (or into the edits' own
// lines inside them); -1 when every other line reads as it did, in the section
// it was in. A line reads by its bytes alone. A line of an edit gone astray
// blames the line before it.
qsizetype changedLine(QByteArrayView before, QByteArrayView after, const QList<Edit> &edits)
{
    IniLines oldLines(before);
    IniLines newLines(after);
    IniLine old;
    IniLine made;
    bool haveOld = oldLines.next(old);
    qsizetype passed = 0;
    const auto expect = [&](QByteArrayView text, const IniLine &line) {
        return newLines.next(made)
               && after.sliced(made.start, made.end - made.start) == text.sliced(line.start, line.end - line.start);
    };
    for (const Edit &edit : edits) {
        for (; haveOld && old.start < edit.at; haveOld = oldLines.next(old)) {
            if (old.end > edit.at || !expect(before, old))
                return old.start;
            passed = old.start;
        }
        IniLines own(edit.bytes);
        for (IniLine line; own.next(line);) {
            if (!expect(edit.bytes, line))
                return passed;
        }
        while (haveOld && old.start < edit.at + edit.removed)
            haveOld = oldLines.next(old);
    }
    for (; haveOld; haveOld = oldLines.next(old)) {
        if (!expect(before, old))
            return old.start;
        passed = old.start;
    }
    return newLines.next(made) ? passed : -1;
}

} // namespace

QString IniWriter::withWrites(const IniReader &now, const QList<SettingWrite> &writes, QByteArray &after)
{
    after.clear();
    QList<Edit> edits;
    if (const QString refusal = plan(now, writes, edits); !refusal.isEmpty())
        return refusal;
    after = applied(now.bytes(), edits);
    if (const qsizetype changed = changedLine(now.bytes(), after, edits); changed >= 0) {
        after.clear();
        return tr("line %1 would read differently after the change").arg(lineNumber(now.bytes(), changed));
    }
    return QString();
}

} // namespace Marbellan

// The settings text as our reader and writer read and write it, against QSettings.
#include "inireader.h"
#include "iniwriter.h"
#include "settingstext.h"

#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

// Tests the INI reader and writer, partly against QSettings and partly against texts spelled out
// in the tables. Raw bytes go into a reader built for the section Settings and the game's keys.
// The reading tests look at what it finds, and the writing tests hand that reader to the writer,
// compare the bytes that come out and read them back. A change ends either in a new text with an
// empty refusal or in a refusal with an empty text. Files are made only where QSettings needs one,
// in a temporary directory of the row's own, so rows share nothing but the constant key list.
class TestIniCodec : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row made there, so both names must stay in step and both must be private slots.
    void readerReadsAsQSettings_data();
    void readerReadsAsQSettings();
    void typedValuesReadAsAbsent_data();
    void typedValuesReadAsAbsent();
    void oddTextsReadAsWritten_data();
    void oddTextsReadAsWritten();
    void writtenLineReadsBackByBoth_data();
    void writtenLineReadsBackByBoth();
    void writeKeepsEveryOtherByte_data();
    void writeKeepsEveryOtherByte();
    void lineThatRunsOnIsRefused_data();
    void lineThatRunsOnIsRefused();
};

namespace {

// The keys the rooms name to the store.
const QStringList GameKeys = [] {
    QStringList keys {"Theme", "Resets"};
    // Gives Name1, Score1 and so on up to Name10, Score10, which with the two keys above makes 22.
    for (int k = 1; k <= 10; ++k)
        keys << "Name" + QString::number(k) << "Score" + QString::number(k);
    return keys;
}();

// The text a change makes of a settings text, or why it is refused.
struct Written
{
    // Stays empty when the change is refused; lineThatRunsOnIsRefused holds the writer to that.
    QByteArray text;
    // Empty means the change was accepted. Tests that expect success check this first, so a
    // failure prints the reason instead of a puzzling difference in bytes.
    QString refusal;
};

// Makes the change in memory, with no file involved: a fresh reader parses the text, and the
// writer works from that reader, returns the refusal and fills the new text through its last
// argument.
Written written(const QByteArray &text, const QList<SettingWrite> &writes)
{
    Written change;
    change.refusal = IniWriter::withWrites(IniReader(text, "Settings", GameKeys), writes, change.text);
    return change;
}

// An empty optional means the key has no text, which is not the same as an empty text: a typed
// value gives the first, the line Name1= gives the second.
std::optional<QString> readText(const QByteArray &text, const QString &key)
{
    return IniReader(text, "Settings", GameKeys).text(key);
}

// A failure ends the whole test program through qFatal, because QVERIFY returns without a value
// and so cannot be used in a function that returns one. The file closes as the function returns,
// so the bytes are on disk before the caller opens the path.
QString writeFile(const QTemporaryDir &root, const QString &name, const QByteArray &bytes)
{
    const QString path = root.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("%s cannot be written", qPrintable(path));
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

} // namespace

void TestIniCodec::readerReadsAsQSettings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // An ordinary section that several rows put after something odd, to see whether it is still
    // found or is swallowed by what comes before it.
    const QByteArray settings = "[Settings]\nName1=Ann\nScore1=5\n";
    QTest::newRow("quotes, kept blanks, quoted ; and =") << QByteArray("[Settings]\nName1=\"  a;b=c  \"\nName2=\"x\"  y  \n");
    QTest::newRow("a quote left open runs over a header") << "[A]\nx=\"open\n" + settings + "[B]\ny=1\n";
    QTest::newRow("escapes") << QByteArray("[Settings]\nName1=a\\tb\\n\\x41\\101\\\"\\\\\\?\\'\\q\\x\nName2=\\x4142z\\0\n");
    // The backslash makes the [Settings] header part of x's value, so Name1 and Score1 fall into
    // section A and the reader must find neither in Settings.
    QTest::newRow("a backslash at a line's end joins the next") << "[A]\nx=1\\\n" + settings;
    QTest::newRow("continued with CRLF") << QByteArray("[Settings]\r\nName1=a\\\r\n  b\r\nName2=c\r\n");
    QTest::newRow("commas make lists") << QByteArray("[Settings]\nName1=a, b ,c\nName2=\"a,b\", c\nName3=,\nName4=a,\n");
    QTest::newRow("@ values") << QByteArray("[Settings]\nName1=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nName2=@ByteArray(x y)\n"
                                            "Name3=@@at\nName4=@Invalid()\nName5=@Rect(1 2 3 4)\nName6=@Size(1)\n"
                                            "Name7=@String(a\\0b)\nName8=@x,@@y\nName9=@@x,y\n");
    QTest::newRow("a stream cut short reads the closing parenthesis")
        << QByteArray("[Settings]\nScore1=@Variant(\\0\\0\\0\\x2\\0\\0\\x5)\nScore2=@Variant(\\0\\0\\0\\x2\\0)\n");
    QTest::newRow("comments") << QByteArray("; top\n[Settings] ; after a header\nName1=a ;b,c\n  ; indented\nName2=\"a;b\";c\n");
    QTest::newRow("CR, LF and CRLF mixed") << QByteArray("[Settings]\rName1=a\r\nName2=b\n\rName3=c\r\r[A]\nx=1");
    QTest::newRow("UTF-8 names and %-escaped keys")
        << QByteArray("[Sett%69ngs]\nZo\xc3\xab=1\n%U540D=2\n%E9=3\nName%=4\n%ZZ=5\n%U12=6\na\\b=7\n");
    // A key matches by its decoded name: N%61me1 is Name1, since 0x61 is the letter a, and
    // Name%U0032 is Name2. A reader that compared raw bytes would miss both.
    QTest::newRow("the game's own keys %-escaped, in sections %-escaped")
        << QByteArray("[Settings]\nN%61me1=a\nScore%31=5\n%54heme=t\nName%U0032=u\n%4Eame5=e\n%U0053core5=w\n"
                      "%6Bey=k\n%4=short\n%U00=short\n[Sett%69ngs]\nName4=b\n"
                      "[%53ettings\\Sub]\nk=1\n[General]\nSettings\\N%61me3=g\nSett%69ngs/Score2=7\n");
    QTest::newRow("UTF-8 split by an escape or a quote") << QByteArray("[Settings]\nName1=\xc3\"\xab\"\nName2=a\xc3\\n\xab\nName3=a\xe5\n");
    QTest::newRow("not UTF-8") << QByteArray("[Settings]\nName1=Zo\xeb\xff\nThe\xff=1\n");
    QTest::newRow("duplicate keys and a section twice") << "[Settings]\nName1=Old\nName1=Mid\nName2=Bo\n[A]\nx=1\n" + settings;
    QTest::newRow("General is the top, %General a section") << QByteArray("top=1\n[A]\nx=1\n[General]\ntop=2\n[%General]\ng=3\n");
    // A backslash in a key separates sections, so Settings\Name1 under General is the same key as
    // Name1 under Settings. Two lines in different sections then compete for one key, and the
    // reader must settle on the value QSettings gives.
    QTest::newRow("a key with a slash meets a section")
        << QByteArray("[Settings]\nName1=mine\n[General]\nSettings\\Name1=top\nSettings/Name2=slash\n[Settings\\Sub]\nk=1\n");
    QTest::newRow("odd headers") << QByteArray("[ Settings ]\nName1=a\n[Settings\nName2=b\n[]\nName3=c\n[Settings]junk\nName4=d\n");
    QTest::newRow("lines without = and keys with blanks") << QByteArray("[Settings]\nhello\n = \n Name1 = a \n=x\n\"a=b\"=c\n");
    QTest::newRow("byte-order mark") << "\xef\xbb\xbf" + settings;
    QTest::newRow("byte-order mark and a tab before the first key")
        << QByteArray("\xef\xbb\xbf\tSettings/Name1=x\n[Settings]\nName2=y\n");
    QTest::newRow("byte-order mark and a blank before a key with a backslash")
        << QByteArray("\xef\xbb\xbf \\\nSettings\\Name1=x\n");
    QTest::newRow("byte-order mark, blanks and a line break") << QByteArray("\xef\xbb\xbf \t\nName1=x\n");
    QTest::newRow("byte-order mark, a blank and a comment") << QByteArray("\xef\xbb\xbf\t;c\nName1=x\n");
    QTest::newRow("byte-order mark, a blank and a header") << QByteArray("\xef\xbb\xbf\t[Settings]\nName1=x\n");
    QTest::newRow("two byte-order marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf\tName1=x\n");
    QTest::newRow("a backslash continued across LF CR")
        << QByteArray("[Settings]\nName1=a\\\n\rName2=b\nName3=c\\\n\r\n\rName4=d\n");
    QTest::newRow("not settings at all") << QByteArray("hello world");
    QTest::newRow("empty") << QByteArray();
    QByteArray many;
    // Puts the sections S0 to S39 in front of the one wanted, each with a key k of its own.
    for (int i = 0; i < 40; ++i)
        many += "[S" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i) + "\n";
    QTest::newRow("many sections") << many + settings;
}


// Goes through the file twice with different aims. The first loop starts from the keys QSettings
// found and checks that their values agree; the second starts from the game's keys and checks that
// the reader finds a line exactly where QSettings has a key, which also catches keys the reader
// makes up.
void TestIniCodec::readerReadsAsQSettings()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir root;
    QSettings reference(writeFile(root, "reference.conf", bytes), QSettings::NativeFormat);
    // Every key QSettings reads, each by a pass of its own: the same text, or the
    // same parts as the program reads a list, unless the value is typed.
    QStringList keys = reference.allKeys();
    // Keys dropped here are out of the second loop too: there, a game key that is no longer in the
    // list must have no line in the reader either.
    keys.removeIf([](const QString &key) { return !ReadableByQSettings(key); });
    for (const QString &key : std::as_const(keys)) {
        // Stays empty for a key whose value is not compared as text, and the comparison below is
        // then skipped. The check itself can still fail through the return value of ReadAsProgram.
        std::optional<QString> ours;
        QString expected;
        QVERIFY2(ReadAsProgram(bytes, key, reference.value(key), ours, expected), qPrintable(key));
        if (ours)
            QCOMPARE(*ours, expected);
    }
    // The one pass for the game's keys finds the same lines, and no key that QSettings lacks.
    const IniReader section(bytes, "Settings", GameKeys);
    // Missing is not among the keys the reader was built for and no row defines it, so asking for
    // it must give no line.
    for (const QString &key : GameKeys + QStringList {"Missing"}) {
        const std::optional<IniLine> line = section.line(key);
        QCOMPARE(line.has_value(), keys.contains("Settings/" + key));
        // A reader built for one key must come to the same line as the one built for all 22, so
        // looking for several keys in one pass cannot let one disturb another.
        if (line)
            QCOMPARE(*line, *IniReader(bytes, "Settings", {key}).line(key));
    }
}

void TestIniCodec::typedValuesReadAsAbsent_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text"); // null: absent
    // QString() is null and stands for an absent value. An empty literal would not do, since it is
    // not null and would ask for a value that is present and empty.
    QTest::newRow("@Variant") << QByteArray(R"(@Variant(\0\0\0\x2\0\0\0\x5))") << QString();
    // Decoded, this one asked QDataStream for 64.5 GB.
    QTest::newRow("@DateTime whose list asks for 64.5 GB")
        << QByteArray(R"(@DateTime(\x00\x00\x00\x09\x00\x00\x00\x00\x02\x00\x00\x00\x10\x00\x00\x00\x00\x00)"
                      R"(\x00\x25\x84\xe3\x00\xa8\x75\x00\x03\x00\x00\x00\x0a\x00\x00\x00\x0c\x00\x7f\xff\xff)"
                      R"(\xff\x00\x00\x00\x00\x09\x00\x78\x32\x00\x00))")
        << QString();
    QTest::newRow("a list of two billion, found by the fuzzer") << QByteArray(R"(@Variant(\0\0\0\tx2\0\0\0\x5))")
                                                               << QString();
    QTest::newRow("@ByteArray") << QByteArray("@ByteArray(x y)") << QString();
    QTest::newRow("@String") << QByteArray(R"(@String(a\0b))") << QString();
    QTest::newRow("@Size") << QByteArray("@Size(1 2)") << QString();
    QTest::newRow("@Rect") << QByteArray("@Rect(1 2 3 4)") << QString();
    QTest::newRow("@Invalid") << QByteArray("@Invalid()") << QString();
    QTest::newRow("an @ form of no kind") << QByteArray("@x") << QString();
    QTest::newRow("a list with a typed part") << QByteArray("a, @Variant(x)") << QString();
    // The doubled @ is the escape for a text that starts with @, so @@at reads as @at. Without
    // this row a reader that rejected anything starting with @ would pass.
    QTest::newRow("@@ is a plain @") << QByteArray("@@at") << "@at";
    QTest::newRow("@@ in a list's parts") << QByteArray("@@x,y") << "@x, y";
    QTest::newRow("@ after the start is text") << QByteArray("a@b") << "a@b";
}

// The game's values are text: a typed value is no value of ours, and is never decoded.
void TestIniCodec::typedValuesReadAsAbsent()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, text);
    const std::optional<QString> read = readText("[Settings]\nScore2=" + value + "\n", "Score2");
    // Presence is checked before the text, so a typed value fails here if the reader gives any
    // text for it, even an empty one.
    QCOMPARE(read.has_value(), !text.isNull());
    if (read)
        QCOMPARE(*read, text);
}

void TestIniCodec::oddTextsReadAsWritten_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray("Name1=") << "";
    QTest::newRow("spaces only, quoted") << QByteArray("Name1=\"   \"") << "   ";
    QTest::newRow("letters") << QByteArray("Score1=abc") << "abc";
    QTest::newRow("negative") << QByteArray("Score1=-5") << "-5";
    QTest::newRow("fraction") << QByteArray("Score1=12.5") << "12.5";
    QTest::newRow("exponent") << QByteArray("Score1=1e9") << "1e9";
    // Far more digits than a 64-bit integer holds, so the row passes only if the value stays text
    // and is never turned into a number on the way.
    QTest::newRow("forty digits") << QByteArray("Score1=" + QByteArray(40, '9')) << QString(40, u'9');
    QTest::newRow("escaped line break") << QByteArray("Name1=a\\nb") << "a\nb";
    QTest::newRow("not UTF-8: replacement characters") << QByteArray("Name1=a\xff") << QString::fromUtf8("a\uFFFD");
    // A list without quotes comes back exactly as typed, so 1,500 gains no blank. With quotes in
    // it, as in the row of "a",b further down, the parts are decoded and joined by a comma and one
    // blank, giving a, b.
    QTest::newRow("a hand-written comma stays as written") << QByteArray("Score3=1,500") << "1,500";
    QTest::newRow("and so do its blanks") << QByteArray("Name1=Smith,  Ann") << "Smith,  Ann";
    QTest::newRow("a quoted comma") << QByteArray("Name2=\"/a,b.bmp\"") << "/a,b.bmp";
    QTest::newRow("a comma list with quotes joins its parts") << QByteArray("Name1=\"a\",b") << "a, b";
    // The comment starts at the semicolon, so the comma after it does not make the value a list.
    QTest::newRow("text after a semicolon is a comment") << QByteArray("Name1=a;b,c") << "a";
}


// Reads the line, then writes a different key and reads the line again, so an odd value is shown
// to survive a change made elsewhere in its section.
void TestIniCodec::oddTextsReadAsWritten()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    const QByteArray before = "[Settings]\n" + line + "\n";
    // The key is whatever stands before the first equals sign, so a row here needs a plain key
    // with no escapes and no blanks around it.
    const QString key = QString::fromUtf8(line.left(line.indexOf('=')));
    QCOMPARE(readText(before, key), text);
    // Another key's write leaves the line exactly as it was.
    const Written change = written(before, {{"Theme", "/t.bmp"}});
    QVERIFY2(change.refusal.isEmpty(), qPrintable(change.refusal));
    // Holds because no row has a Theme line: the new one goes to the end of the only section,
    // after everything that was there. A row that used Theme itself would be replaced and break
    // this check.
    QVERIFY(change.text.startsWith(before));
    QCOMPARE(readText(change.text, key), text);
}

void TestIniCodec::writtenLineReadsBackByBoth_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("path") << "/home/ann/themes/my theme.bmp";
    QTest::newRow("blanks at both ends") << "  x  ";
    // This row and the ones for a lone equals sign or semicolon give the writer a single reason to
    // quote. In the punctuation row, several reasons stand together and a forgotten one would not
    // show.
    QTest::newRow("a blank at the end alone, quoted") << "Ann ";
    QTest::newRow("INI punctuation") << "a=b;c,d \"q\" [s] #h \\ %";
    QTest::newRow("line breaks") << "one\ntwo\r\nthree";
    // The literal is split so that C++ does not take the 1a and the F as part of the hex escapes
    // before them. The settings text has the same trap: a control character written as \x1 and
    // followed by a bare 1 would read back as \x11.
    QTest::newRow("control characters and a hex digit after one") << QString("\a\b\f\n\r\t\v\x01" "1a\x1f" "F");
    QTest::newRow("an equals sign alone, quoted") << "a=b";
    QTest::newRow("a semicolon alone, quoted") << "a;b";
    QTest::newRow("at sign") << "@Variant(junk)";
    QTest::newRow("at sign and an escape") << "@Variant(\\0)";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë 名前 🙂 \u0085 \u007f");
    // Needs quotes for the sake of QSettings, which would otherwise read a list of two parts, and
    // toString() gives an empty text for such a list.
    QTest::newRow("a list as text") << "a, b";
    QTest::newRow("a trailing escaped blank") << "Ann\t";
    QTest::newRow("very long") << QString(10000, u'n');
}

// Starts from an empty text, so the writer also makes the section header. The result is checked
// three ways: our reader gets the text back, the bytes equal those QSettings writes, and QSettings
// gets the text back from our bytes.
void TestIniCodec::writtenLineReadsBackByBoth()
{
    QFETCH(QString, text);
    const Written change = written(QByteArray(), {{"Name1", text}});
    QVERIFY2(change.refusal.isEmpty(), qPrintable(change.refusal));
    QCOMPARE(readText(change.text, "Name1"), text);

    // The same bytes as QSettings writes for it, and QSettings reads the text back.
    QTemporaryDir root;
    const QString reference = root.filePath("reference.conf");
    {
        // The block matters: QSettings writes its file at the latest when it is destroyed, so it
        // must be gone before the file is read below. Inside the block this name hides the helper
        // function written().
        QSettings written(reference, QSettings::NativeFormat);
        written.setValue("Settings/Name1", text);
    }
    QCOMPARE(change.text, readFile(reference));
    // A second path, so that QSettings reads our bytes and not the file it wrote itself.
    QSettings read(writeFile(root, "ours.conf", change.text), QSettings::NativeFormat);
    QCOMPARE(read.value("Settings/Name1").toString(), text);
}

void TestIniCodec::writeKeepsEveryOtherByte_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // after writing "77" to Score3
    QTest::newRow("comments and blank lines")
        << QByteArray("; mine\n\n[Settings]\n# scores\nScore3=5\n\n")
        << QByteArray("; mine\n\n[Settings]\n# scores\nScore3=77\n\n");
    QTest::newRow("bytes that are not UTF-8 in another key")
        << QByteArray("[Settings]\nName1=Zo\xeb\xff\nScore3=5\n")
        << QByteArray("[Settings]\nName1=Zo\xeb\xff\nScore3=77\n");
    // Score3 is missing, so its line goes after the last one of the section. The uneven blanks
    // around Name1 and Score1 show that the other lines are copied and not written anew.
    QTest::newRow("hand-spaced lines and a comma list")
        << QByteArray("[Settings]\n Name1 =  Ann  \nName2=a,b\nScore1=  42xyz\n")
        << QByteArray("[Settings]\n Name1 =  Ann  \nName2=a,b\nScore1=  42xyz\nScore3=77\n");
    QTest::newRow("CRLF line breaks, no break at the end: the file gets one")
        << QByteArray("[Settings]\r\nScore3=5\r\nName1=x")
        << QByteArray("[Settings]\r\nScore3=77\r\nName1=x\r\n");
    // The new line goes after the last line with content, so the blank line still separates the
    // section from [Other].
    QTest::newRow("a key added to a CRLF file: CRLF, before the blank line")
        << QByteArray("[Settings]\r\nName1=a\r\n\r\n[Other]\r\nk=v\r\n")
        << QByteArray("[Settings]\r\nName1=a\r\nScore3=77\r\n\r\n[Other]\r\nk=v\r\n");
    QTest::newRow("a key added after a lone CR in a CRLF file")
        << QByteArray("[Settings]\r\nName1=a\r[Other]\r\nk=v\r\n")
        << QByteArray("[Settings]\r\nName1=a\rScore3=77\r\n[Other]\r\nk=v\r\n");
    QTest::newRow("a section added to a CRLF file with no break at the end")
        << QByteArray("[Other]\r\nk=v")
        << QByteArray("[Other]\r\nk=v\r\n\r\n[Settings]\r\nScore3=77\r\n");
    // The blank line before the header is made with a second CR. An LF after the CR that ends k=v
    // would merge with it into one CRLF break, and the blank line would be lost.
    QTest::newRow("a section added after a lone CR: no LF to join it")
        << QByteArray("[Other]\nk=v\r") << QByteArray("[Other]\nk=v\r\r[Settings]\nScore3=77\n");
    // The reverse case: the new line ends in LF although the file starts with CR. A CR there would
    // join the LF of the blank line after it into one CRLF break.
    QTest::newRow("a key added before an LF in a CR file: no CR to join it")
        << QByteArray("[Settings]\rName1=a\n\n[Other]\r") << QByteArray("[Settings]\rName1=a\nScore3=77\n\n[Other]\r");
    QTest::newRow("the last line replaced gets a break")
        << QByteArray("[Settings]\nScore3=5") << QByteArray("[Settings]\nScore3=77\n");
    QTest::newRow("a comment at the end with no break gets one")
        << QByteArray("[Settings]\nScore3=5\n; end") << QByteArray("[Settings]\nScore3=77\n; end\n");
    // The first Score3 stands above any header, so it is a top-level key and not the one in
    // Settings; only the second line may change.
    QTest::newRow("a byte-order mark and a tab before another key")
        << QByteArray("\xef\xbb\xbf\tScore3=5\n[Settings]\nScore3=6\n")
        << QByteArray("\xef\xbb\xbf\tScore3=5\n[Settings]\nScore3=77\n");
    // Here the top-level line does name the key, as Settings\Score3, so it is replaced where it
    // stands, with the mark kept and no section added.
    QTest::newRow("a byte-order mark right before the key")
        << QByteArray("\xef\xbb\xbfSettings\\Score3=5\n") << QByteArray("\xef\xbb\xbfSettings\\Score3=77\n");
    // The later line wins when reading, so changing the first one would leave the old value 2 in
    // force.
    QTest::newRow("the last of two lines for the key is the one read")
        << QByteArray("[Settings]\nScore3=1\nScore3=2\n")
        << QByteArray("[Settings]\nScore3=1\nScore3=77\n");
    QTest::newRow("other sections stay, the key joins its own")
        << QByteArray("[Other]\nk=v\n\n[Settings]\nName1=x\n\n[More]\nz=1\n")
        << QByteArray("[Other]\nk=v\n\n[Settings]\nName1=x\nScore3=77\n\n[More]\nz=1\n");
    QTest::newRow("not settings at all: kept, the section follows")
        << QByteArray("hello world")
        << QByteArray("hello world\n\n[Settings]\nScore3=77\n");
    QTest::newRow("empty file") << QByteArray("") << QByteArray("[Settings]\nScore3=77\n");
    // Half a million on each side: the shape of a file of a million keys.
    QByteArray many;
    // The block k0=0 to k499999=499999 is used twice in the row, before and after Score3, so its
    // keys are also duplicates of one another. The row differs only in 5 becoming 77, which also
    // changes the length of the text.
    for (int i = 0; i < 500000; ++i)
        many += "k" + QByteArray::number(i) + '=' + QByteArray::number(i) + '\n';
    QTest::newRow("a million keys of the player's around the game's, in its section")
        << "[Settings]\nName1=x\n" + many + "Score3=5\n" + many + "Theme=/t.bmp\n[Other]\nk=v\n"
        << "[Settings]\nName1=x\n" + many + "Score3=77\n" + many + "Theme=/t.bmp\n[Other]\nk=v\n";
}


// Compares the whole text, so a single byte moved or changed anywhere fails the row, and then
// reads the key back to show that the new line is also the one in force.
void TestIniCodec::writeKeepsEveryOtherByte()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const Written change = written(before, {{"Score3", "77"}});
    QVERIFY2(change.refusal.isEmpty(), qPrintable(change.refusal));
    QCOMPARE(change.text, after);
    QCOMPARE(readText(change.text, "Score3"), QStringLiteral("77"));
}

void TestIniCodec::lineThatRunsOnIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    // A line that goes on into the next one: a line added after it would become
    // part of Name1's text.
    QTest::newRow("a line added after a backslash at the end")
        << QByteArray("[Settings]\nName1=x\\\n") << "Score3" << "77" << "line 2 would read differently after the change";
    // The file has no final break, so adding one is itself the harm: the backslash would then
    // carry Name1 on into the line added after it.
    QTest::newRow("a break added after a backslash at the very end")
        << QByteArray("[Settings]\nName1=x \\") << "Score3" << "77" << "line 2 would read differently after the change";
    QTest::newRow("a backslash carries the key's value over a header")
        << QByteArray("[Settings]\nName1=a\nName3=joined \\\n[Other]\nk=v\n") << "Name3" << "Anon"
        << "the value on line 3 runs on into the lines after it";
    QTest::newRow("a backslash carries the key's value over a lone CR")
        << QByteArray("[Settings]\nName1=a\nName3=joined \\\r[Other]\nk=v\n") << "Name3" << "Anon"
        << "the value on line 3 runs on into the lines after it";
    QTest::newRow("a quote that never closes carries it over the lines after it")
        << QByteArray("[Settings]\nName1=a\r\nTheme=\"/old\nName2=b\nScore1=5\n") << "Theme" << "/new/b.bmp"
        << "the value on line 3 runs on into the lines after it";
    QTest::newRow("a quote that never closes takes in the key written")
        << QByteArray("[Settings]\nName3=\"open\nScore1=5\n") << "Score1" << "100" << "line 2 would read differently after the change";
    // Half of a surrogate pair has no UTF-8 form, so the text could not come back as it went in.
    QTest::newRow("a text that cannot be written as it reads")
        << QByteArray("[Settings]\nName1=a\n") << "Name1" << QString(QChar(0xD800)) << "the text for Name1 cannot be stored";
    // QSettings writes it as a typed value, which reads as no text.
    QTest::newRow("a text holding a NUL") << QByteArray("[Settings]\nName1=a\n") << "Name1" << QString(QChar(0)) + "0x"
                                          << "the text for Name1 cannot be stored";
}


// A refusal must also leave the text empty, so a caller cannot take a half-made change for a
// result.
void TestIniCodec::lineThatRunsOnIsRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, said);
    const Written change = written(content, {{key, text}});
    QCOMPARE(change.refusal, said);
    QCOMPARE(change.text, QByteArray());
}

// Runs with a QCoreApplication and so needs no display. The class is declared in a .cpp file,
// which is why its moc output has to be included below.
QTEST_GUILESS_MAIN(TestIniCodec)
#include "tst_inicodec.moc"

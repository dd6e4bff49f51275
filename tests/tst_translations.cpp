#include "aboutbox.h"
#include "aboutservices.h"
#include "highscoretable.h"
#include "highscorewindow.h"
#include "memorymail.h"
#include "memoryregistry.h"
#include "recordinglauncher.h"
#include "scriptedprompts.h"
#include "translations.h"
#include "windowfixture.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <memory>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// Every catalogue's translations by context and source text, read from the .ts
// files themselves, so the test sees what the translator wrote.
using Catalogue = std::map<std::pair<QString, QString>, QString>;

Catalogue ReadCatalogue(const QString &language)
{
    Catalogue catalogue;
    if (language.isEmpty())
        return catalogue;
    QFile file(QStringLiteral(MARBELLAN_CATALOGUE_DIR "/marbellan_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation")
            catalogue[{context, source}] = xml.readElementText();
    }
    return catalogue;
}

// What the player should read for source in context: the catalogue's words, or
// the source itself in English.
QString Expected(const Catalogue &catalogue, const char *context, const char *source)
{
    const auto found = catalogue.find({QLatin1String(context), QLatin1String(source)});
    return found == catalogue.end() ? QString::fromUtf8(source) : found->second;
}

// The letter after "&", lower-cased, or a null character when there is none.
QChar AccessKey(const QString &caption)
{
    for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size(); i = caption.indexOf(u'&', i + 2)) {
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
    }
    return QChar();
}

// Types below this are too small to read comfortably on a 96 dpi screen.
constexpr qreal ReadablePointSize = 7.5;

// The room a control gives its text, and how wide and high the text is in font.
struct Room
{
    QRect box;
    int textFlags;
};

Room RoomOf(const QLabel *label, const QFont &font)
{
    QRect box = label->contentsRect();
    // A label with a frame indents its text by half an "x", on the side it leans to.
    const int indent = label->indent() >= 0 ? label->indent()
                       : label->frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(u'x') / 2
                                                 : 0;
    box.adjust(indent, 0, 0, 0);
    box.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
    return {box, label->wordWrap() ? int(Qt::TextWordWrap) : 0};
}

Room RoomOf(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
            int(Qt::TextShowMnemonic)};
}

bool FitsIn(const Room &room, const QFont &font, const QString &text)
{
    const QRect needed = QFontMetrics(font).boundingRect(room.box, room.textFlags | Qt::AlignLeft | Qt::AlignTop, text);
    return needed.width() <= room.box.width() && needed.height() <= room.box.height();
}

// Whether text fits its control's box in the control's font, or in the same face
// made smaller but still readable.
bool FitsReadably(const QWidget *control, const QString &text, std::function<Room(const QFont &)> room)
{
    QFont font = control->font();
    for (qreal size = font.pointSizeF(); size >= ReadablePointSize; size -= 0.25) {
        font.setPointSizeF(size);
        if (FitsIn(room(font), font, text))
            return true;
    }
    return false;
}

struct Text
{
    QString shown;
    QString expected;
    QWidget *control = nullptr; // set for a text in a box of fixed size
};

QString ScoreCaptionOf(MainWindow &window, QLabel **label)
{
    for (QLabel *panel : window.statusBar()->findChildren<QLabel *>()) {
        if (panel->text() == window.scoreCaption()) {
            *label = panel;
            return panel->text();
        }
    }
    *label = nullptr;
    return {};
}

// The English captions the table checks, as the windows show them.
QString English(const QString &where)
{
    static const std::map<QString, QString> captions = {
        {"mnuFile", "&File"}, {"mnuNewGame", "&New Game"}, {"mnuLoad", "&Load Theme..."}, {"mnuHint", "&Hint"},
        {"mnuExit", "E&xit"}, {"mnuScores", "&Scores"}, {"mnuHighScores", "&High Scores..."},
        {"mnuHelp", "&Help"}, {"mnuAbout", "&About Marbellan..."}, {"StatusBar1 panel 1", "Score"},
        {"frmHigh", "High Score Table"}, {"frmHigh Label1", "Name"}, {"frmHigh Label2", "Score"},
        {"frmHigh cmdOK", "OK"}, {"frmHigh cmdReset", "Reset Scores"}, {"frmAbout", "About Marbellan"},
        {"frmAbout lblVersion", "Version 1.0.0"}, {"frmAbout lblNotice", "By the Marbellan team"},
        {"frmAbout cmdOK", "OK"}, {"frmAbout cmdSysInfo", "&System Info..."},
    };
    const auto found = captions.find(where);
    return found == captions.end() ? QString() : found->second;
}

// Where a language says it as English does.
const QSet<std::pair<QString, QString>> SameWords = {
    {"de", "OK"}, {"de", "Name"}, {"de", "Version 1.0.0"},
    {"fr", "OK"}, {"fr", "&Scores"}, {"fr", "Score"}, {"fr", "Version 1.0.0"},
    {"it", "OK"}, {"it", "&File"},
    {"nl", "OK"}, {"nl", "&Scores"}, {"nl", "Score"}, {"nl", "&Help"}, {"nl", "&Hint"},
    {"pl", "OK"},
    {"pt_BR", "OK"},
};

struct AboutSystem
{
    ScriptedPrompts prompts;
    MemoryRegistry registry;
    RecordingLauncher launcher;
    MemoryMail mail;
    AboutServices services() { return {prompts, registry, launcher, mail, mail}; }
};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void catalogueLanguage_data();
    void catalogueLanguage();
    void firstLanguageWithCatalogueWins_data();
    void firstLanguageWithCatalogueWins();
    void qtTextsFollowTheGame();
    void everyWindowSpeaksTheLanguage_data();
    void everyWindowSpeaksTheLanguage();
    void storedNamesStayData();
};

void TestTranslations::catalogueLanguage_data()
{
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<bool>("served");
    QTest::addColumn<QString>("language");
    QTest::newRow("German of Germany") << "de-DE" << true << "de";
    QTest::newRow("German of Austria, by its language") << "de-AT" << true << "de";
    QTest::newRow("Brazilian Portuguese") << "pt-BR" << true << "pt_BR";
    QTest::newRow("Portuguese alone means Brazil's") << "pt" << true << "pt_BR";
    QTest::newRow("Portuguese of Portugal has none") << "pt-PT" << false << "";
    QTest::newRow("Canadian French") << "fr-CA" << true << "fr";
    QTest::newRow("Polish") << "pl" << true << "pl";
    QTest::newRow("English is the sources'") << "en-GB" << true << "";
    QTest::newRow("C is English") << "C" << true << "";
    QTest::newRow("Japanese has none") << "ja-JP" << false << "";
}

void TestTranslations::catalogueLanguage()
{
    QFETCH(QString, uiLanguage);
    QFETCH(bool, served);
    QFETCH(QString, language);
    const std::optional<QString> found = CatalogueLanguage(uiLanguage);
    QCOMPARE(found.has_value(), served);
    if (served)
        QCOMPARE(*found, language);
}

void TestTranslations::firstLanguageWithCatalogueWins_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("none") << QStringList() << "";
    QTest::newRow("one without a catalogue, then Dutch") << QStringList{"ja-JP", "nl-NL"} << "nl";
    QTest::newRow("English before German") << QStringList{"en-US", "de-DE"} << "";
    QTest::newRow("Italian before English") << QStringList{"it-IT", "en-US"} << "it";
    QTest::newRow("none served") << QStringList{"ja-JP", "ko-KR"} << "";
}

void TestTranslations::firstLanguageWithCatalogueWins()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    {
        const Translations translations(uiLanguages);
        QCOMPARE(translations.language(), language);
        const QString newGame = QCoreApplication::translate("Marbellan::MainWindow", "&New Game");
        QCOMPARE(newGame == QLatin1String("&New Game"), language.isEmpty());
    }
    // Gone with the object.
    QCOMPARE(QCoreApplication::translate("Marbellan::MainWindow", "&New Game"), QLatin1String("&New Game"));
}

// Qt's own buttons and file dialog come from Qt's catalogue for the same language.
void TestTranslations::qtTextsFollowTheGame()
{
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Cancel"));
    {
        const Translations german(QStringList{"de-DE"});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QString::fromUtf8("Öffnen"));
    }
    {
        const Translations english(QStringList{"en-US", "de-DE"});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Cancel"));
    }
    const Translations french(QStringList{"fr-FR"});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Annuler"));
}

void TestTranslations::everyWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"", "de", "es", "fr", "it", "nl", "pl", "pt_BR"})
        QTest::newRow(*language ? language : "en") << QString::fromLatin1(language);
}

// Captions as the catalogue has them, access keys that never clash, and each
// text of a fixed-size box whole inside it.
void TestTranslations::everyWindowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    const Translations translations(language.isEmpty() ? QStringList{"en-US"} : QStringList{language});
    QCOMPARE(translations.language(), language);
    const Catalogue catalogue = ReadCatalogue(language);
    QCOMPARE(catalogue.empty(), language.isEmpty());

    std::map<QString, Text> texts;
    Fixture main;
    const char *const Main = "Marbellan::MainWindow";
    QList<QChar> menuKeys;
    const std::pair<const char *, std::vector<std::pair<const char *, const char *>>> menus[] = {
        {"mnuFile",
         {{"mnuNewGame", "&New Game"}, {"mnuLoad", "&Load Theme..."}, {"mnuHint", "&Hint"}, {"mnuExit", "E&xit"}}},
        {"mnuScores", {{"mnuHighScores", "&High Scores..."}}},
        {"mnuHelp", {{"mnuAbout", "&About Marbellan..."}}},
    };
    const std::map<QString, const char *> menuCaptions = {
        {"mnuFile", "&File"}, {"mnuScores", "&Scores"}, {"mnuHelp", "&Help"}};
    for (const auto &[menuName, entries] : menus) {
        auto *menu = main.window.findChild<QMenu *>(menuName);
        QVERIFY2(menu, menuName);
        texts[menuName] = {menu->title(), Expected(catalogue, Main, menuCaptions.at(menuName))};
        menuKeys.append(AccessKey(menu->title()));
        QList<QChar> entryKeys;
        for (const auto &[entryName, source] : entries) {
            auto *entry = main.window.findChild<QAction *>(entryName);
            QVERIFY2(entry, entryName);
            texts[entryName] = {entry->text(), Expected(catalogue, Main, source)};
            const QChar key = AccessKey(entry->text());
            QVERIFY2(!key.isNull(), qPrintable(entry->text()));
            QVERIFY2(!entryKeys.contains(key), qPrintable(entry->text() + " shares its access key in " + menu->title()));
            entryKeys.append(key);
        }
    }
    for (qsizetype i = 0; i < menuKeys.size(); ++i) {
        QVERIFY2(!menuKeys[i].isNull(), "a menu without an access key");
        QVERIFY2(menuKeys.indexOf(menuKeys[i]) == i, "two menus of the menu bar share an access key");
    }
    QLabel *scorePanel = nullptr;
    texts["StatusBar1 panel 1"] = {ScoreCaptionOf(main.window, &scorePanel), Expected(catalogue, Main, "Score")};
    QVERIFY(scorePanel);
    texts["StatusBar1 panel 1"].control = scorePanel;

    const char *const High = "Marbellan::HighScoreWindow";
    HighScoreWindow high(main.scores, &main.window);
    texts["frmHigh"] = {high.windowTitle(), Expected(catalogue, High, "High Score Table")};
    texts["frmHigh Label1"] = {high.Label1()->text(), Expected(catalogue, High, "Name"), high.Label1()};
    texts["frmHigh Label2"] = {high.Label2()->text(), Expected(catalogue, High, "Score"), high.Label2()};
    texts["frmHigh cmdOK"] = {high.cmdOK()->text(), Expected(catalogue, High, "OK"), high.cmdOK()};
    texts["frmHigh cmdReset"] = {high.cmdReset()->text(), Expected(catalogue, High, "Reset Scores"), high.cmdReset()};

    const char *const About = "Marbellan::AboutBox";
    AboutSystem system;
    AboutBox about(system.services(), &main.window);
    const auto aboutLabel = [&about](const char *name) { return about.findChild<QLabel *>(name); };
    const auto aboutButton = [&about](const char *name) { return about.findChild<QPushButton *>(name); };
    const ProgramVersion version = CurrentVersion();
    texts["frmAbout"] = {about.windowTitle(), Expected(catalogue, About, "About %1").arg("Marbellan")};
    texts["frmAbout lblVersion"] = {aboutLabel("lblVersion")->text(),
                                    Expected(catalogue, About, "Version %1.%2.%3")
                                        .arg(version.major)
                                        .arg(version.minor)
                                        .arg(version.revision),
                                    aboutLabel("lblVersion")};
    texts["frmAbout lblNotice"] = {aboutLabel("lblNotice")->text(), Expected(catalogue, About, "By the Marbellan team"),
                                   aboutLabel("lblNotice")};
    texts["frmAbout lblDisclaimer"] = {
        aboutLabel("lblDisclaimer")->text(),
        Expected(catalogue, About,
                 "Warning: this program is protected by copyright law. Copying or distributing it, in whole or "
                 "in part, without the author's permission is not allowed."),
        aboutLabel("lblDisclaimer")};
    texts["frmAbout cmdOK"] = {aboutButton("cmdOK")->text(), Expected(catalogue, About, "OK"), aboutButton("cmdOK")};
    texts["frmAbout cmdSysInfo"] = {aboutButton("cmdSysInfo")->text(), Expected(catalogue, About, "&System Info..."),
                                    aboutButton("cmdSysInfo")};
    QVERIFY(AccessKey(texts["frmAbout cmdSysInfo"].shown) != QChar());

    for (const auto &[where, text] : texts) {
        QVERIFY2(text.shown == text.expected, qPrintable(where + ": " + text.shown + " instead of " + text.expected));
        if (!language.isEmpty() && text.shown == English(where)) {
            QVERIFY2(SameWords.contains({language, text.shown}),
                     qPrintable(where + " is still English: " + text.shown));
        }
        if (!text.control)
            continue;
        const bool fits = qobject_cast<QPushButton *>(text.control)
            ? FitsReadably(text.control, text.shown,
                           [button = qobject_cast<QPushButton *>(text.control)](const QFont &) { return RoomOf(button); })
            : FitsReadably(text.control, text.shown, [label = qobject_cast<QLabel *>(text.control)](const QFont &font) {
                  return RoomOf(label, font);
              });
        QVERIFY2(fits, qPrintable(where + " does not fit its box: " + text.shown));
    }
}

// A slot moved down by a new entry writes the name and score it held, and the
// default name is data: "Anon" and plain digits in every language.
void TestTranslations::storedNamesStayData()
{
    const Translations german(QStringList{"de-DE"});
    QCOMPARE(german.language(), QLatin1String("de"));
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    HighScoreTable table(store);
    QCOMPARE(table.AddHighScore(1500), 1);
    QFile file(store.filePath("Marbellan"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray shifted = file.readAll();
    for (const char *line : {"\nName2=Anon\n", "\nScore2=1000\n", "\nScore1=1500\n"})
        QVERIFY2(shifted.contains(line), shifted.constData());
    file.close();

    HighScoreWindow window(table, nullptr);
    window.cmdReset()->click();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray reset = file.readAll();
    QVERIFY2(reset.contains("\nName1=Anon\n"), reset.constData());
    QCOMPARE(window.HSName(0)->text(), QLatin1String("Anon"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

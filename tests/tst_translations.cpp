/*
 * Checks the translated user interface: which catalogue a list of preferred languages picks, what
 * the windows show under it, and how counted phrases take their plural form. A Translations object
 * puts a language in force while it lives, so the tests that read texts in this process hold one
 * as a local. Expected words come from literal data rows or from the .ts file, read by
 * ReadCatalogue, looked up by Expected and completed by Filled. AccessKey and FitsAsShown judge
 * what a correct translation can still break: access keys that clash and texts too long for a
 * fixed box.
 */
#include "aboutbox.h"
#include "boardaccessible.h"
#include "scorepanel.h"
#include "themesheet.h"
#include "fakesystem.h"
#include "highscoretable.h"
#include "highscorewindow.h"
#include "translations.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <map>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// Every catalogue's translations by context and source text, read from the .ts
// files themselves, so the test sees what the translator wrote.
using Catalogue = std::map<std::pair<QString, QString>, QString>;

// Reads the XML as a stream and remembers the latest context and source until a translation
// element completes the entry, so it relies on the .ts order: name before its messages, source
// before translation. The result is empty for English, for a file that can't be opened and for
// malformed XML; everyWindowSpeaksTheLanguage tells the first case from the others.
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
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation")
            // A text with plural forms holds them as child elements; no caption has any.
            catalogue[{context, source}] = xml.readElementText(QXmlStreamReader::SkipChildElements);
    }
    // The loop ends on a parse error just as it does at the end of the document, so a broken file
    // is recognised only here. The entries read up to the error are dropped, as a partial
    // catalogue would pass for a whole one.
    if (xml.hasError()) {
        qWarning() << file.fileName() << xml.lineNumber() << xml.errorString();
        return {};
    }
    return catalogue;
}

// What the player should read for source in context: the catalogue's words, or
// the source itself in English.
QString Expected(const Catalogue &catalogue, const char *context, const char *source)
{
    // A text the catalogue lacks is expected in English, so this lookup alone doesn't reveal a
    // missing translation; the SameWords check does. Keys are compared whole, context and source,
    // with "&", dots and markers included.
    const auto found = catalogue.find({QLatin1String(context), QLatin1String(source)});
    return found == catalogue.end() ? QString::fromUtf8(source) : found->second;
}

// The letter after "&", lower-cased, or a null character when there is none.
QChar AccessKey(const QString &caption)
{
    // Qt writes a literal ampersand as "&&", so the search resumes two characters on, past the
    // pair. In "A && &B" the "&" at 2 is skipped, the next search starts at 4, finds the one at 5
    // and returns "b". An "&" at the very end marks no letter and ends the loop.
    for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size(); i = caption.indexOf(u'&', i + 2)) {
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
    }
    return QChar();
}

// Type below this is too small to read comfortably on a 96 dpi screen. The
// windows make a text smaller to fit its box; a translation must not need more.
constexpr qreal ReadablePointSize = 7.5;

// The room a control gives its text, and how the text is laid out in it.
struct Room
{
    QRectF box;
    // Flags for QFontMetricsF::boundingRect, so that measuring wraps lines and treats "&" as the
    // control does when it paints.
    int textFlags;
};

// control must be a QPushButton or a QLabel: whatever isn't a button is taken for a label without
// a further check.
Room RoomOf(const QWidget *control, const QFontMetricsF &metrics)
{
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style knows how much of the button is left for its contents once the bevel is taken
        // off. With TextShowMnemonic the "&" of an access key isn't measured as a character of its
        // own.
        return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                int(Qt::TextShowMnemonic)};
    }
    const auto *label = qobject_cast<const QLabel *>(control);
    QRectF box = label->contentsRect();
    // contentsRect() already leaves out the frame but not the label's margin, so the margin comes
    // off each side here.
    box.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
    // A label with a frame indents its text by half an "x", on the side it leans to.
    const qreal indent = label->indent() >= 0     ? label->indent()
                         : label->frameWidth() > 0 ? std::floor(metrics.horizontalAdvance(u'x') / 2) - label->margin()
                                                   : 0;
    // indent() is negative until one is set, and the frame rule above then applies: with an "x" 7
    // wide and a margin of 1 the indent is floor(3.5) - 1 = 2. Only a label aligned to the left
    // loses that width here.
    if (label->alignment() & Qt::AlignLeft)
        box.setLeft(box.left() + indent);
    return {box, label->wordWrap() ? int(Qt::TextWordWrap) : 0};
}

// Whether text, in the font its control shows it in, fits the control's box.
bool FitsAsShown(const QWidget *control, const QString &text)
{
    // Given the control as paint device, the metrics follow its resolution and not that of a
    // default screen.
    const QFontMetricsF metrics(control->font(), control);
    const Room room = RoomOf(control, metrics);
    // The text is laid out as wide as the room but with a height that is practically endless. A
    // wrapping label thus grows downwards and shows the height it needs, while a text that can't
    // wrap grows sideways and fails on its width.
    const QRectF needed =
        metrics.boundingRect(QRectF(QPointF(), QSizeF(room.box.width(), 1e6)), room.textFlags, text);
    return needed.width() <= room.box.width() && needed.height() <= room.box.height();
}

// A text a window shows, and where its words come from.
struct Caption
{
    // Used only in failure messages, to say which caption went wrong.
    QString where;
    QString shown;
    // Together with source the key under which Expected looks the text up.
    const char *context;
    const char *source;
    QStringList arguments = {}; // put in for %1, %2, ...
    // Null for menu texts, window titles and accessible texts, which skip the checks of fit and
    // type size.
    QWidget *box = nullptr;     // a control of fixed size, which the text must fit
};

// Each arg() call replaces the lowest-numbered marker still in the text, so the arguments go in by
// number: "Column %1, row %2" with "15" and "10" becomes "Column 15, row %2", then "Column 15, row
// 10". A translation may therefore put the markers in another order. Without arguments the text
// comes back unchanged.
QString Filled(QString text, const QStringList &arguments)
{
    for (const QString &argument : arguments)
        text = text.arg(argument);
    return text;
}

// Where a language says it as English does.
const QSet<std::pair<QString, QString>> SameWords = {
    {"de", "OK"}, {"de", "Name"}, {"de", "Version %1.%2.%3"},
    {"fr", "OK"}, {"fr", "&Scores"}, {"fr", "Score"}, {"fr", "Version %1.%2.%3"},
    {"it", "OK"}, {"it", "&File"},
    {"nl", "OK"}, {"nl", "&Scores"}, {"nl", "Score"}, {"nl", "&Help"}, {"nl", "&Hint"}, {"nl", "Score: %1"},
    {"pl", "OK"},
    {"pt_BR", "OK"},
};

} // namespace

// QtTest pairs a slot with the one of the same name plus "_data" and runs it once per row; the two
// slots without such a partner run once. The slots share no members, but translators and the
// default locale belong to the whole process, so each slot has to undo its changes before it
// returns.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void catalogueLanguage_data();
    void catalogueLanguage();
    void firstLanguageWithCatalogueWins_data();
    void firstLanguageWithCatalogueWins();
    void qtTextsFollowTheGame();
    void desktopLanguageChooses_data();
    void desktopLanguageChooses();
    void everyWindowSpeaksTheLanguage_data();
    void everyWindowSpeaksTheLanguage();
    void countsTakeTheirPluralForm_data();
    void countsTakeTheirPluralForm();
    void sheetTooLowSaysItsHeight_data();
    void sheetTooLowSaysItsHeight();
    void storedNamesStayData();
};

// served says whether the game can speak the language, and language names the catalogue for it.
// English shows why both are needed: "en-GB" is served with an empty name, while "ja-JP" has an
// empty name because it isn't served.
void TestTranslations::catalogueLanguage_data()
{
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<bool>("served");
    QTest::addColumn<QString>("language");
    QTest::newRow("German of Germany") << "de-DE" << true << "de";
    QTest::newRow("German of Austria, by its language") << "de-AT" << true << "de";
    QTest::newRow("Brazilian Portuguese") << "pt-BR" << true << "pt_BR";
    QTest::newRow("Portuguese alone means Brazil's") << "pt" << true << "pt_BR";
    // The territory can't simply be cut off: "de-AT" falls back to "de", but "pt-PT" must not end
    // up with the Brazilian catalogue that the bare "pt" gets.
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
    // An optional without a value must not be dereferenced, so the name is compared only for a
    // served language.
    if (served)
        QCOMPARE(*found, language);
}

// An empty language means the texts stay English, either because English came first or because
// nothing on the list is served. With "en-US" before "de-DE" the search has to stop at English and
// not go on to the next language that has a catalogue.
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
        // Compares two booleans: the source text must come back unchanged exactly when the
        // language is empty. The Dutch row thus fails if the menu text is still English, and the
        // row with English first fails if it is German.
        QCOMPARE(newGame == QLatin1String("&New Game"), language.isEmpty());
    }
    // Gone with the object.
    QCOMPARE(QCoreApplication::translate("Marbellan::MainWindow", "&New Game"), QLatin1String("&New Game"));
}

// Qt's own buttons and file dialog come from Qt's catalogue for the same language.
void TestTranslations::qtTextsFollowTheGame()
{
    // With no Translations object alive Qt's text must be its English source, which also shows
    // that no earlier test left a translator behind.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Cancel"));
    {
        const Translations german(QStringList{"de-DE"});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QString::fromUtf8("Öffnen"));
    }
    {
        // German is only the second choice here. English needs no catalogue, yet it must still end
        // the search for Qt's own texts, or the dialogs would turn German inside an English game.
        const Translations english(QStringList{"en-US", "de-DE"});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Cancel"));
    }
    const Translations french(QStringList{"fr-FR"});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Annuler"));
}

// Each setting is a NAME=value text. Of the four language variables the probe sees only those its
// row lists, so "nothing set" really means none.
void TestTranslations::desktopLanguageChooses_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("newGame");
    QTest::newRow("LANGUAGE") << QStringList{"LANGUAGE=fr", "LANG=C.UTF-8"} << "fr" << "&Nouvelle partie";
    // LANGUAGE holds a list separated by colons. In "ja:pt_BR:de" Japanese has no catalogue, the
    // Brazilian one is taken, and German is never reached.
    QTest::newRow("LANGUAGE's list, first served") << QStringList{"LANGUAGE=ja:pt_BR:de", "LANG=C.UTF-8"} << "pt_BR"
                                                   << "&Novo jogo";
    QTest::newRow("LANGUAGE with English first") << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << ""
                                                 << "&New Game";
    QTest::newRow("LANG alone") << QStringList{"LANG=de_DE.UTF-8"} << "de" << "&Neues Spiel";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=nl_NL.UTF-8"} << "nl"
                                           << "&Nieuw spel";
    QTest::newRow("LC_ALL over both") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=nl_NL.UTF-8", "LC_ALL=pl_PL.UTF-8"}
                                      << "pl" << "&Nowa gra";
    QTest::newRow("C") << QStringList{"LC_ALL=C"} << "" << "&New Game";
    QTest::newRow("nothing set") << QStringList() << "" << "&New Game";
}

// The real start-up path: the environment, Qt's reading of it, the catalogue.
void TestTranslations::desktopLanguageChooses()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, newGame);
    // The probe inherits the rest of this process's environment, which it may need in order to
    // start. The four language variables are removed first, or the language of the desktop running
    // the test would decide some rows.
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        settings.remove(QLatin1String(name));
    // Splits at the first "=": "LANG=de_DE.UTF-8" gives the name "LANG" and the value
    // "de_DE.UTF-8". A further "=" would stay in the value.
    for (const QString &setting : environment)
        settings.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess probe;
    // The environment counts only for a process started afterwards, so it is set before start().
    probe.setProcessEnvironment(settings);
    probe.start(QStringLiteral(LANGUAGE_PROBE), QStringList());
    // Also false when the probe can't be started or doesn't end within the default time limit.
    QVERIFY(probe.waitForFinished());
    QCOMPARE(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    // The probe prints the language on its first line and the menu text on its second. value()
    // yields an empty text for a line that isn't there, so output cut short fails the second
    // comparison instead of reading out of range.
    QCOMPARE(lines.value(0), language);
    QCOMPARE(lines.value(1), newGame);
}

void TestTranslations::everyWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    const QStringList shipped = QStringLiteral(MARBELLAN_LANGUAGES).split(u' ');
    // The rows below follow the shipped list, so a language dropped from it would simply go
    // untested; this loop makes that a failure. A language added to the list gets its row without
    // a change here.
    for (const char *promised : {"de", "es", "fr", "it", "nl", "pl", "pt_BR"})
        QVERIFY2(shipped.contains(QLatin1String(promised)), promised);
    for (const QString &language : shipped)
        QTest::newRow(qPrintable(language)) << language;
}

// Captions as the catalogue has them, access keys that never clash, and each
// text of a fixed-size box whole inside it, in readable type.
void TestTranslations::everyWindowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    // In force before any window below is built, so that captions set during construction are
    // translated too, and destroyed after them, as locals go in reverse order.
    const Translations translations(language.isEmpty() ? QStringList{"en-US"} : QStringList{language});
    QCOMPARE(translations.language(), language);
    const Catalogue catalogue = ReadCatalogue(language);
    // For a language other than English an empty catalogue means the .ts file wasn't read, and
    // Expected would then answer in English throughout.
    QCOMPARE(catalogue.empty(), language.isEmpty());

    Fixture main;
    // Shown, as the status bar's panels are fitted once the bar is laid out.
    main.window.show();
    // Every menu of the bar and every entry, as the window has them.
    QList<QChar> menuKeys;
    for (const QAction *title : main.window.menuBar()->actions()) {
        const QChar menuKey = AccessKey(title->text());
        QVERIFY2(!menuKey.isNull(), qPrintable(title->text() + " has no access key"));
        QVERIFY2(!menuKeys.contains(menuKey), qPrintable(title->text() + " shares its access key with another menu"));
        menuKeys.append(menuKey);
        // Started afresh for each menu, since keys need to differ only among the titles and within
        // one menu. In English the title "&Help" and the entry "&Hint" both use "h" without a
        // clash.
        QList<QChar> entryKeys;
        for (const QAction *entry : title->menu()->actions()) {
            if (entry->isSeparator())
                continue;
            const QChar key = AccessKey(entry->text());
            QVERIFY2(!key.isNull(), qPrintable(entry->text() + " has no access key"));
            QVERIFY2(!entryKeys.contains(key),
                     qPrintable(entry->text() + " shares its access key in " + title->text()));
            entryKeys.append(key);
        }
    }
    // A bar without menus would pass the loop above unchecked. The number matches the three menu
    // titles in the table of captions.
    QCOMPARE(menuKeys.size(), 3);

    // Looks objects up by object name, so a menu or action renamed in the window has to be renamed
    // in the table below as well.
    const auto menuTitle = [&main](const char *name) { return main.window.findChild<QMenu *>(name)->title(); };
    const auto entry = [&main](const char *name) { return main.window.findChild<QAction *>(name)->text(); };
    QLabel *scorePanel = nullptr;
    // This panel is recognised by the text it shows, as ScoreCaptionOf gives it; if several labels
    // show that text, the last one found is kept.
    for (QLabel *panel : main.window.statusBar()->findChildren<QLabel *>()) {
        if (panel->text() == ScoreCaptionOf(main.window))
            scorePanel = panel;
    }
    QVERIFY(scorePanel);

    // What a screen reader hears of the board and the score.
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(main.surface());
    // 15 columns of 10 rows make 150 cells. The count is checked before the table below asks for
    // child 149, the last, which it expects at column 15, row 10.
    QVERIFY(board && board->childCount() == 150);
    QAccessibleInterface *score =
        QAccessible::queryAccessibleInterface(main.window.statusBar()->findChild<QLabel *>(ScorePanelName));
    QVERIFY(score);

    // The two windows are declared after the main window they are given, so they are destroyed
    // before it; the fake system likewise outlives the about box.
    HighScoreWindow high(main.scores, &main.window);
    FakeSystem system;
    AboutBox about(system.services(), &main.window);
    const auto aboutLabel = [&about](const char *name) { return about.findChild<QLabel *>(name); };
    const auto aboutButton = [&about](const char *name) { return about.findChild<QPushButton *>(name); };
    // Asked of the program instead of written out, so a new version number needs no change in this
    // test.
    const ProgramVersion version = CurrentVersion();

    // The contexts must match the name elements of the .ts files letter for letter, or Expected
    // finds nothing and falls back to English.
    const char *const Main = "Marbellan::MainWindow";
    const char *const Access = "Marbellan::BoardAccessible";
    const char *const High = "Marbellan::HighScoreWindow";
    const char *const About = "Marbellan::AboutBox";
    // The shown texts are read here, once, from the finished windows. The last cell's description
    // is cut to its final four words, in English "Column 15, row 10", so a translation of that
    // text must also have four words to compare equal.
    const QList<Caption> captions = {
        {"mnuFile", menuTitle("mnuFile"), Main, "&File"},
        {"mnuNewGame", entry("mnuNewGame"), Main, "&New Game"},
        {"mnuLoad", entry("mnuLoad"), Main, "&Load Theme..."},
        {"mnuHint", entry("mnuHint"), Main, "&Hint"},
        {"mnuExit", entry("mnuExit"), Main, "E&xit"},
        {"mnuScores", menuTitle("mnuScores"), Main, "&Scores"},
        {"mnuHighScores", entry("mnuHighScores"), Main, "&High Scores..."},
        {"mnuHelp", menuTitle("mnuHelp"), Main, "&Help"},
        {"mnuAbout", entry("mnuAbout"), Main, "&About Marbellan..."},
        {"StatusBar1 panel 1", scorePanel->text(), Main, "Score", {}, scorePanel},
        {"Picture1 for assistive technology", board->text(QAccessible::Description), Access, "Board"},
        {"Picture1's last cell", board->child(149)->text(QAccessible::Description).section(u' ', -4), Access,
         "Column %1, row %2", {"15", "10"}},
        {"score panel for assistive technology", score->text(QAccessible::Name), "Marbellan::ScorePanel", "Score: %1",
         {main.score()}},
        {"frmHigh", high.windowTitle(), High, "High Score Table"},
        {"frmHigh Label1", high.Label1()->text(), High, "Name", {}, high.Label1()},
        {"frmHigh Label2", high.Label2()->text(), High, "Score", {}, high.Label2()},
        {"frmHigh cmdOK", high.cmdOK()->text(), High, "OK", {}, high.cmdOK()},
        {"frmHigh cmdReset", high.cmdReset()->text(), High, "Reset Scores", {}, high.cmdReset()},
        {"frmAbout", about.windowTitle(), About, "About %1", {"Marbellan"}},
        {"frmAbout lblVersion", aboutLabel("lblVersion")->text(), About, "Version %1.%2.%3",
         {QString::number(version.major), QString::number(version.minor), QString::number(version.revision)},
         aboutLabel("lblVersion")},
        {"frmAbout lblNotice", aboutLabel("lblNotice")->text(), About, "By the Marbellan team", {},
         aboutLabel("lblNotice")},
        {"frmAbout lblDisclaimer", aboutLabel("lblDisclaimer")->text(), About,
         "Warning: this program is protected by copyright law and licensed under the MIT License. Every copy, "
         "whole or in substantial part, must keep its copyright notice and licence text.",
         {}, aboutLabel("lblDisclaimer")},
        {"frmAbout cmdOK", aboutButton("cmdOK")->text(), About, "OK", {}, aboutButton("cmdOK")},
        {"frmAbout cmdSysInfo", aboutButton("cmdSysInfo")->text(), About, "&System Info...", {},
         aboutButton("cmdSysInfo")},
    };
    // The loops over the menus don't reach a button in another window, so its access key is
    // checked separately.
    QVERIFY(!AccessKey(aboutButton("cmdSysInfo")->text()).isNull());

    for (const Caption &caption : captions) {
        // The lookup comes before the filling, because the catalogue knows the text only with its
        // markers.
        const QString expected = Filled(Expected(catalogue, caption.context, caption.source), caption.arguments);
        QVERIFY2(caption.shown == expected,
                 qPrintable(caption.where + ": " + caption.shown + " instead of " + expected));
        // A caption equal to the English is either the same word in both languages or was left
        // untranslated, and only SameWords tells these apart. French "&Scores" is listed and
        // passes; a French "&File" isn't and fails. The list is searched by the unfilled source,
        // such as "Score: %1".
        if (!language.isEmpty() && expected == Filled(QString::fromUtf8(caption.source), caption.arguments)) {
            QVERIFY2(SameWords.contains({language, QString::fromUtf8(caption.source)}),
                     qPrintable(caption.where + " is still English: " + caption.shown));
        }
        if (!caption.box)
            continue;
        QVERIFY2(FitsAsShown(caption.box, caption.shown),
                 qPrintable(caption.where + " does not fit its box: " + caption.shown));
        // Fit alone isn't enough, as a window may reach it by shrinking the type. A font sized in
        // pixels reports a point size of -1 and would fail here too.
        QVERIFY2(caption.box->font().pointSizeF() >= ReadablePointSize,
                 qPrintable(caption.where + " fits only in " + QString::number(caption.box->font().pointSizeF())
                            + " point type: " + caption.shown));
    }
}

// source is the text as it is looked up, and group the whole result expected. translate() fills in
// only the count, so %1 is still there in the expected texts.
void TestTranslations::countsTakeTheirPluralForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QString>("group");
    const QString group = "Group of %n, scores %1.";
    const QString removed = "%n removed, plus %1.";
    const QString blue = "%n blue";
    const QString moons = "%n moons";
    // Has no %n, so the count passed with it picks the form but isn't written into the text.
    const QString moon = "1 moon";
    const QString orange = "%n orange";
    const QString numbered = "%n of colour %1";
    const QString empty = "%n empty";
    const QString left = "%n tiles left.";
    const QString closed = "%n columns closed up.";
    QTest::newRow("English") << "en-US" << group << 5 << "Group of 5, scores %1.";
    QTest::newRow("German") << "de" << group << 2 << "Gruppe aus 2, bringt %1.";
    QTest::newRow("French removal") << "fr" << removed << 3 << "3 retirées, plus %1.";
    // A run of one says the word for one in the gender of its noun, where a
    // speech engine would read the digit as a bare or masculine numeral.
    QTest::newRow("French run of one") << "fr" << blue << 1 << "une bleue";
    QTest::newRow("French run of four") << "fr" << blue << 4 << "4 bleues";
    QTest::newRow("French one moon") << "fr" << moon << 1 << "une lune";
    QTest::newRow("French one empty") << "fr" << empty << 1 << "une vide";
    QTest::newRow("German run of one") << "de" << moons << 1 << "ein Mond";
    QTest::newRow("German run of four") << "de" << moons << 4 << "4 Monde";
    QTest::newRow("German one moon") << "de" << moon << 1 << "ein Mond";
    QTest::newRow("German one empty") << "de" << empty << 1 << "ein leeres";
    QTest::newRow("German one of a numbered colour") << "de" << numbered << 1 << "einer in Farbe %1";
    QTest::newRow("Spanish one moon") << "es" << moon << 1 << "una luna";
    QTest::newRow("Spanish one empty") << "es" << empty << 1 << "una vacía";
    QTest::newRow("Italian one orange") << "it" << orange << 1 << "un’arancione";
    QTest::newRow("Italian four orange") << "it" << orange << 4 << "4 arancioni";
    QTest::newRow("Italian one moon") << "it" << moon << 1 << "una luna";
    QTest::newRow("Portuguese run of one") << "pt_BR" << blue << 1 << "uma azul";
    QTest::newRow("Portuguese run of four") << "pt_BR" << blue << 4 << "4 azuis";
    QTest::newRow("Portuguese one moon") << "pt_BR" << moon << 1 << "uma lua";
    QTest::newRow("Dutch four empty") << "nl" << empty << 4 << "4 lege";
    QTest::newRow("Polish one empty") << "pl" << empty << 1 << "jedno puste";
    // Polish has three forms: 2 to 4 but not 12 to 14, and the rest.
    QTest::newRow("Polish, 1") << "pl" << moons << 1 << "1 księżyc";
    QTest::newRow("Polish, 3") << "pl" << moons << 3 << "3 księżyce";
    QTest::newRow("Polish, 5") << "pl" << moons << 5 << "5 księżyców";
    QTest::newRow("Polish, 12") << "pl" << blue << 12 << "12 niebieskich";
    // The form goes by the last digits, not by size: 22 ends in 2 and lies outside 12 to 14, so it
    // takes the form of 3, whereas 12 takes that of 5.
    QTest::newRow("Polish, 22") << "pl" << blue << 22 << "22 niebieskie";
    QTest::newRow("Polish empty, 4") << "pl" << empty << 4 << "4 puste";
    QTest::newRow("Polish empty, 15") << "pl" << empty << 15 << "15 pustych";
    QTest::newRow("Polish tiles left, 23") << "pl" << left << 23 << "Zostały 23 kafelki.";
    QTest::newRow("Polish tiles left, 25") << "pl" << left << 25 << "Zostało 25 kafelków.";
    QTest::newRow("Polish columns closed up, 2") << "pl" << closed << 2 << "Zniknęły 2 puste kolumny.";
    QTest::newRow("Polish columns closed up, 5") << "pl" << closed << 5 << "Zniknęło 5 pustych kolumn.";
    QTest::newRow("German tiles left, 2") << "de" << left << 2 << "Noch 2 Steine übrig.";
    QTest::newRow("Spanish tiles left, 2") << "es" << left << 2 << "Quedan 2 fichas.";
    // Brazilian Portuguese gives 0 the first form: a cleared board's summary.
    QTest::newRow("Portuguese tiles left, 0") << "pt_BR" << left << 0 << "Restam 0 peças.";
    // The groups G tells past the ninth: one more is "eine"/"jedna" group, not the digit.
    QTest::newRow("German one more group") << "de" << "%n more." << 1 << "Eine weitere.";
    QTest::newRow("Polish one more group") << "pl" << "%n more." << 1 << "Jeszcze jedna.";
    QTest::newRow("Polish only 5 groups") << "pl" << "Only %n groups." << 5 << "Tylko 5 grup.";
    QTest::newRow("Polish group of 3") << "pl" << group << 3 << "Grupa: 3 kafelki, daje %1.";
    QTest::newRow("Polish group of 12") << "pl" << group << 12 << "Grupa: 12 kafelków, daje %1.";
}

void TestTranslations::countsTakeTheirPluralForm()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(int, tiles);
    QFETCH(QString, group);
    const Translations translations({language});
    // The null argument is the disambiguation, which these texts do without. The count after it
    // selects the plural form and replaces %n. The temporary UTF-8 bytes live until the whole
    // expression ends, long enough for the call.
    QCOMPARE(QCoreApplication::translate("Marbellan::BoardAccessible", source.toUtf8().constData(), nullptr, tiles),
             group);
}

// The rows cover two reasons: heights up to 22 lack tiles of the second and third colours, while
// 41 and 80 lack only those of the third. The number has to agree with its unit in both.
void TestTranslations::sheetTooLowSaysItsHeight_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("reason");
    const char *const secondAndThird = "so it has no tiles of the second and third colours";
    // One operand must be a QString, since two C strings can't be joined with "+".
    QTest::newRow("English, 1") << "en-US" << 1 << QString("it is only 1 pixel high, ") + secondAndThird;
    QTest::newRow("English, 2") << "en-US" << 2 << QString("it is only 2 pixels high, ") + secondAndThird;
    QTest::newRow("English, 41") << "en-US" << 41
                                 << "it is only 41 pixels high, so it has no tiles of the third colour";
    // Polish declines the unit: 1, then 2 to 4 and 22 to 24, then the rest.
    const QString polishNone = "wysokości, więc brakuje w nim kafelków drugiego i trzeciego koloru";
    QTest::newRow("Polish, 1") << "pl" << 1 << "ma tylko jeden piksel " + polishNone;
    QTest::newRow("Polish, 3") << "pl" << 3 << "ma tylko 3 piksele " + polishNone;
    QTest::newRow("Polish, 12") << "pl" << 12 << "ma tylko 12 pikseli " + polishNone;
    QTest::newRow("Polish, 22") << "pl" << 22 << "ma tylko 22 piksele " + polishNone;
    QTest::newRow("Polish, 80") << "pl" << 80 << "ma tylko 80 pikseli wysokości, więc brakuje w nim kafelków "
                                                 "trzeciego koloru";
    QTest::newRow("French, 1") << "fr" << 1
                               << "il ne fait qu’un pixel de haut et n’a donc aucune tuile des deuxième et "
                                  "troisième couleurs";
}

// The reason a sheet too low for every colour is refused, said with its height.
void TestTranslations::sheetTooLowSaysItsHeight()
{
    QFETCH(QString, language);
    QFETCH(int, height);
    QFETCH(QString, reason);
    // Must be alive before the sheet is loaded, because the load hands back its reason as finished
    // text.
    const Translations translations({language});
    QImage sheet(40, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled; the reason expected speaks of the height
    // alone.
    sheet.fill(Qt::blue);
    QBuffer bmp;
    bmp.open(QIODevice::ReadWrite);
    QVERIFY(sheet.save(&bmp, "BMP"));
    // Saving leaves the position behind the last byte, so the load would otherwise begin at the
    // end of the data.
    bmp.seek(0);
    const ThemeLoad load = LoadThemeSheet(bmp);
    QVERIFY(load.sheet.isNull());
    QCOMPARE(load.error, reason);
}

// A slot moved down by a new entry writes the name and score it held, and the
// default name is data: "Anon" and plain digits in every language.
void TestTranslations::storedNamesStayData()
{
    const Translations german(QStringList{"de-DE"});
    QCOMPARE(german.language(), QLatin1String("de"));
    // A default-constructed QLocale takes on the current default, so this copy has to be made
    // before the default is changed.
    const QLocale before;
    // German groups digits, so a score formatted by the locale would be written as "1.500" and
    // miss the plain "1500" looked for below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A failing QCOMPARE or QVERIFY returns from the function at once; the guard restores the
    // default locale on that path as well.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    HighScoreTable table(store);
    // The new score takes the first place and moves the entry there down a slot, which is why the
    // file must show 1500 as Score1 and the default 1000 with "Anon" in slot 2.
    QCOMPARE(table.AddHighScore(1500), 1);
    QFile file(store.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read while the table and its store are still alive: the entry has to be on disk once
    // AddHighScore has returned, not only after they are destroyed.
    const QByteArray shifted = file.readAll();
    // The line breaks on both sides make each text match a whole line, so "Score2=1000" can't be
    // found inside "Score2=10000".
    for (const char *line : {"\nName2=Anon\n", "\nScore2=1000\n", "\nScore1=1500\n"})
        QVERIFY2(shifted.contains(line), shifted.constData());
    // Closed so that it can be opened again below and read from its start after the reset.
    file.close();

    HighScoreWindow window(table, nullptr);
    // click() emits the button's signal before it returns, so the test needs no event loop between
    // the reset and reading the file.
    window.cmdReset()->click();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray reset = file.readAll();
    QVERIFY2(reset.contains("\nName1=Anon\n"), reset.constData());
    // The window counts its rows from 0 and the file from 1, so this is the entry just checked as
    // Name1.
    QCOMPARE(window.HSName(0)->text(), QLatin1String("Anon"));
}

// Supplies main() with the application object that the widgets need. The .moc file is included
// after it because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

#include "numbertext.h"
#include "settingsstore.h"

#include <QtTest>

using namespace Marbellan;

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void digitsText();
    void readGivesDefaultAndCreatesNothing();
    void writeThenRead_data();
    void writeThenRead();
    void unwritableStoreIsReportedOnceAndKeepsNothing();
    void unreadableFileIsNeverOverwritten();
};

void TestPlatform::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("plain") << "1000" << 1000.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks skipped") << "  \t42" << 42.0;
    QTest::newRow("trailing text ignored") << "  42xyz" << 42.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("fraction") << "12.5" << 12.5;
    QTest::newRow("fraction only") << ".5" << 0.5;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("blank after sign stops") << "- 5" << 0.0;
    QTest::newRow("exponent not part of it") << "1e9" << 1.0;
    QTest::newRow("forty digits") << QString(40, u'9') << 1e40;
    QTest::newRow("too large for a double") << QString(400, u'9') << std::numeric_limits<double>::max();
    QTest::newRow("too small for a double") << "0." + QString(400, u'0') + "1" << 0.0;
    QTest::newRow("line break is not a blank") << "\n5" << 0.0;
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0665") << 0.0;
}

void TestPlatform::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(LeadingNumber(text), number);
}

void TestPlatform::digitsText()
{
    QCOMPARE(DigitsText(0), QStringLiteral("0"));
    QCOMPARE(DigitsText(1000), QStringLiteral("1000"));
    QCOMPARE(DigitsText(22904), QStringLiteral("22904"));
}

void TestPlatform::readGivesDefaultAndCreatesNothing()
{
    QTemporaryDir root;
    SettingsStore store(root.path());
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Theme", "/x/planets.bmp"),
             QStringLiteral("/x/planets.bmp"));
    QVERIFY(QDir(root.path()).isEmpty());
}

void TestPlatform::writeThenRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("path") << "/home/ann/themes/my theme.bmp";
    QTest::newRow("INI punctuation") << "a=b;c,d \"q\" [s] #h";
    QTest::newRow("line breaks") << "one\ntwo\r\nthree";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë 名前 🙂");
    QTest::newRow("leading and trailing blanks") << "  x  ";
    QTest::newRow("at sign") << "@Variant(junk)";
    QTest::newRow("very long") << QString(10000, u'n');
}

void TestPlatform::writeThenRead()
{
    QFETCH(QString, text);
    QTemporaryDir root;
    SettingsStore store(root.path());
    QVERIFY(store.WriteSetting("Marbellan", "Settings", "Name1", text));
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", "Anon"), text);
    QVERIFY(QFileInfo::exists(root.path() + "/Marbellan/Marbellan.conf"));

    QFile file(root.path() + "/Marbellan/Marbellan.conf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("[Settings]"));
}

void TestPlatform::unwritableStoreIsReportedOnceAndKeepsNothing()
{
    QTemporaryDir root;
    // The application folder's place is taken by a file, so nothing can be stored.
    QFile blocker(root.path() + "/Marbellan");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SettingsStore store(root.path());
    QStringList reports;
    store.setFailureReporter([&](const QString &message) { reports.append(message); });
    QVERIFY(!store.WriteSetting("Marbellan", "Settings", "Name1", "a"));
    QVERIFY(!store.WriteSetting("Marbellan", "Settings", "Score1", "5"));
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports.first().contains("Marbellan"));
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", "Anon"), QStringLiteral("Anon"));
}

void TestPlatform::unreadableFileIsNeverOverwritten()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("Marbellan"));
    const QString path = root.path() + "/Marbellan/Marbellan.conf";
    // A folder where the file should be.
    QVERIFY(QDir().mkpath(path));
    SettingsStore store(root.path());
    int reports = 0;
    store.setFailureReporter([&](const QString &) { ++reports; });
    QVERIFY(!store.WriteSetting("Marbellan", "Settings", "Name1", "a"));
    QCOMPARE(reports, 1);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(store.ReadSetting("Marbellan", "Settings", "Name1", "Anon"), QStringLiteral("Anon"));
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"

// Writes settings through the real store, for the tests that kill it midway or
// run two of it at once.
//   settingswriter ROOT scores FIRST says "ready", then over and over: enters an
//                                    ever higher score from FIRST on and names it,
//                                    and now and
//                                    then resets the table, saying "insert S",
//                                    "name S" or "reset" on a line before each
//                                    (a kill may come between a line and its change)
//   settingswriter ROOT enter FIRST STEP COUNT PREFIX
//                                    enters COUNT scores FIRST, FIRST + STEP, ...,
//                                    each named PREFIX and its score at once
//   settingswriter ROOT wait SCORE [PROGRAM ARGUMENT...]
//                                    enters SCORE, starts PROGRAM on its own,
//                                    says "waiting" and the program's process id,
//                                    and waits for its name until killed
//   settingswriter ROOT count KEY N  writes 1 to N to KEY, one write each
//   settingswriter ROOT read KEY     reads KEY over and over, saying "reading" first
//   settingswriter ROOT hold [SUFFIX [MS]]
//                                    takes the settings file's lock (or the lock
//                                    file's name and SUFFIX), says "locked" and
//                                    waits to be killed, or MS milliseconds
#include "highscoretable.h"
#include "numbertext.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QProcess>
#include <QThread>

#include <climits>
#include <cstdio>

using namespace Marbellan;

static void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

static int enterForever(HighScoreTable &table, int first)
{
    say("ready");
    for (int score = first;; ++score) {
        if (score % 5 == 0) {
            say("reset");
            if (!table.ResetTable())
                return 1;
            continue;
        }
        say(QStringLiteral("insert %1").arg(score));
        const int k = table.AddHighScore(score);
        if (k == HighScoreTable::NoSlot)
            return 1;
        say(QStringLiteral("name %1").arg(score));
        if (table.NameNewEntry(k, QStringLiteral("N%1").arg(score)) != Naming::Stored)
            return 1;
    }
}

static int enter(HighScoreTable &table, int first, int step, int count, const QString &prefix)
{
    for (int i = 0; i < count; ++i) {
        const int score = first + i * step;
        if (!table.IsHighScore(score))
            continue;
        const int k = table.AddHighScore(score);
        // Pushed out before it was named: another copy's scores were all better.
        if (k != HighScoreTable::NoSlot && table.NameNewEntry(k, prefix + DigitsText(score)) == Naming::Refused)
            return 1;
    }
    return 0;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    SettingsStore store(args[1]);
    // A refused write ends the run; its reason is what the test shows.
    store.setFailureReporter([](const QString &message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
    HighScoreTable table(store);
    if (args[2] == QLatin1String("scores") && args.size() == 4)
        return enterForever(table, args[3].toInt());
    if (args[2] == QLatin1String("enter") && args.size() == 7)
        return enter(table, args[3].toInt(), args[4].toInt(), args[5].toInt(), args[6]);
    if (args[2] == QLatin1String("wait") && args.size() >= 4) {
        if (table.AddHighScore(args[3].toInt()) == HighScoreTable::NoSlot)
            return 1;
        qint64 started = 0;
        if (args.size() > 4 && !QProcess::startDetached(args[4], args.mid(5), QString(), &started))
            return 1;
        say(QStringLiteral("waiting %1").arg(started));
        QThread::msleep(ULONG_MAX);
        return 0;
    }
    if (args[2] == QLatin1String("count") && args.size() == 5) {
        const int n = args[4].toInt();
        for (int i = 1; i <= n; ++i) {
            if (!store.WriteSetting(args[3], DigitsText(i)))
                return 1;
        }
        return 0;
    }
    if (args[2] == QLatin1String("read") && args.size() == 4) {
        say("reading");
        for (;;)
            store.ReadSetting(args[3], QString());
    }
    if (args[2] == QLatin1String("hold") && args.size() <= 5) {
        QLockFile lock(store.filePath() + QStringLiteral(".lock") + args.value(3));
        if (!lock.tryLock(10000))
            return 1;
        say("locked");
        QThread::msleep(args.size() == 5 ? args[4].toULong() : ULONG_MAX);
        return 0;
    }
    return 2;
}

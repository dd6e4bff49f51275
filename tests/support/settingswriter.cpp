// Writes settings through the real store, for the tests that kill it midway or
// run two of it at once.
//   settingswriter ROOT scores       resets the table, says "ready", then enters
//                                    ever higher scores, naming each one on a line
//                                    before it enters it (a kill may come between
//                                    the entry and any line after it)
//   settingswriter ROOT count KEY N  writes 1 to N to KEY, one write each
#include "highscoretable.h"
#include "numbertext.h"
#include "settingsstore.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Marbellan;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    SettingsStore store(args[1]);
    HighScoreTable table(store);
    if (args[2] == QLatin1String("scores")) {
        for (int k = 1; k <= HighScoreTable::SlotCount; ++k)
            table.ResetSlot(k);
        std::puts("ready");
        std::fflush(stdout);
        for (int score = 1001;; ++score) {
            std::printf("%d\n", score);
            std::fflush(stdout);
            if (table.AddHighScore(score) == HighScoreTable::NoSlot)
                return 1;
        }
    }
    if (args[2] == QLatin1String("count") && args.size() == 5) {
        const int n = args[4].toInt();
        for (int i = 1; i <= n; ++i) {
            if (!store.WriteSetting("Marbellan", "Settings", args[3], DigitsText(i)))
                return 1;
        }
        return 0;
    }
    return 2;
}

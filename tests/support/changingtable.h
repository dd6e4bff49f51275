#pragma once

#include "highscoretable.h"
#include "readhook.h"

#include <QFileInfo>
#include <QString>

namespace Marbellan::Testing {

// Counts the openings of the settings file at path while it lives, and after
// each one made outside a change (no lock beside the file) lets another copy of
// the game enter a score, so a view made of two reads would show a table that no
// file ever held. Needs readhook.cpp.
class ChangingTable
{
public:
    ChangingTable(const QString &path, HighScoreTable &other) : m_path(path)
    {
        SetAfterEachOpen(m_path, [this, &other] {
            ++reads;
            if (!QFileInfo::exists(m_path + QStringLiteral(".lock")))
                other.AddHighScore(5000 + reads);
        });
    }
    ~ChangingTable() { SetAfterEachOpen(m_path, {}); }
    ChangingTable(const ChangingTable &) = delete;
    ChangingTable &operator=(const ChangingTable &) = delete;

    int reads = 0;

private:
    QString m_path;
};

// Counts the openings of the settings file at path while it lives: each change
// and each read of the store opens it once.
class OpeningCount
{
public:
    explicit OpeningCount(const QString &path) : m_path(path)
    {
        SetAfterEachOpen(m_path, [this] { ++openings; });
    }
    ~OpeningCount() { SetAfterEachOpen(m_path, {}); }
    OpeningCount(const OpeningCount &) = delete;
    OpeningCount &operator=(const OpeningCount &) = delete;

    int openings = 0;

private:
    QString m_path;
};

} // namespace Marbellan::Testing

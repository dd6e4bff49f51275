#pragma once

// A settings store on a temporary folder of its own, and its file as a person or
// another program would touch it, for the tests of the store and of the table.
#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace Marbellan::Testing {

// Writes bytes as the whole file at path, making its folder.
inline void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadWholeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

struct SettingsFixture
{
    SettingsFixture() : SettingsFixture(QString()) {}
    // A store on storeRoot in place of root itself: a folder below root, or a path of the test's own.
    explicit SettingsFixture(const QString &storeRoot)
        : store(storeRoot.isEmpty() ? root.path() : QDir(root.path()).filePath(storeRoot))
    {
        store.setFailureReporter([this](const QString &message) { reports.append(message); });
    }

    QTemporaryDir root;
    SettingsStore store {root.path()};
    // What the store reported, in order.
    QStringList reports;

    QString filePath() const { return store.filePath(); }
    QString folder() const { return QFileInfo(filePath()).path(); }
    QByteArray fileBytes() const { return ReadWholeFile(filePath()); }
    void writeFile(const QByteArray &bytes) const { WriteWholeFile(filePath(), bytes); }
    // The file as a person might have edited it.
    void writeSettings(const QByteArray &settingsLines) const { writeFile("[Settings]\n" + settingsLines); }
    QString stored(const QString &key) const { return store.ReadSetting(key, QStringLiteral("(missing)")); }

    // Where the writers' temporary and runtime folders are: anything a killed one
    // left there would show, and goes with the fixture.
    QString tempFolder() const { return root.filePath(QStringLiteral("tmp")); }
    // Starts program, a writer through the real store, on the fixture's folder.
    void startWriter(QProcess &writer, const QString &program, const QStringList &arguments) const
    {
        QVERIFY(QDir().mkpath(tempFolder()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), tempFolder());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tempFolder());
        writer.setProcessEnvironment(environment);
        writer.start(program, QStringList {root.path()} + arguments);
        QVERIFY(writer.waitForStarted());
    }
};

} // namespace Marbellan::Testing

#include "settingsstore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace Marbellan {

static QString qualifiedKey(const QString &section, const QString &key)
{
    return section + u'/' + key;
}

static QString textOf(const QVariant &value)
{
    // A hand-edited value with commas reads back as a list; show it as written.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

SettingsStore::SettingsStore(QString rootFolder)
    : m_root(std::move(rootFolder))
{
    if (m_root.isEmpty())
        m_root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString SettingsStore::filePath(const QString &application) const
{
    return m_root + u'/' + application + u'/' + application + QStringLiteral(".conf");
}

QString SettingsStore::ReadSetting(const QString &application, const QString &section,
                                   const QString &key, const QString &defaultText) const
{
    const QString path = filePath(application);
    if (!QFileInfo(path).isFile())
        return defaultText;
    QSettings settings(path, QSettings::NativeFormat);
    const QVariant value = settings.value(qualifiedKey(section, key));
    return value.isValid() ? textOf(value) : defaultText;
}

bool SettingsStore::WriteSetting(const QString &application, const QString &section,
                                 const QString &key, const QString &text)
{
    const QString path = filePath(application);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        reportFailure(QStringLiteral("%1 is not a file.").arg(path));
        return false;
    }
    QSettings settings(path, QSettings::NativeFormat);
    // Writing over a file that could not be read whole would drop what it holds.
    if (settings.status() != QSettings::NoError) {
        reportFailure(QStringLiteral("%1 could not be read, so it was left unchanged.").arg(path));
        return false;
    }
    settings.setValue(qualifiedKey(section, key), text);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        reportFailure(QStringLiteral("%1 could not be written.").arg(path));
        return false;
    }
    m_failing = false;
    return true;
}

void SettingsStore::setFailureReporter(std::function<void(const QString &)> reporter)
{
    m_reporter = std::move(reporter);
}

void SettingsStore::reportFailure(const QString &message)
{
    if (m_failing)
        return;
    m_failing = true;
    if (m_reporter)
        m_reporter(QStringLiteral("Marbellan could not save its settings: ") + message);
}

} // namespace Marbellan

/*
 * Finds the system-information program through the registry and starts it. A full path stored
 * under one key is tried first; only when that is missing is a folder read from a second key and
 * the program's name appended. Both lookups go through one reader that opens a key, turns its
 * value into text and closes the key again.
 */
#include "sysinfo.h"

#include "aboutservices.h"
#include "fileexists.h"
#include "programlauncher.h"
#include "prompts.h"

#include <QCoreApplication>
#include <QtEndian>

namespace Marbellan {

// Needs size to be at least 1, which GetKeyValue checks first. Only one NUL is dropped: "abc" with
// its NUL has size 4 and gives length 3.
static QString valueText(const RegistryBuffer &buffer, int size)
{
    // A text value usually carries its terminating NUL; one stored without it
    // keeps its last character.
    const int length = buffer[size - 1] == '\0' ? size - 1 : size;
    return QString::fromUtf8(buffer.data(), length);
}

// Reads four bytes, lowest first, on any host: 10 27 00 00 in hex gives "10000".
static QString numberText(const RegistryBuffer &buffer)
{
    // The buffer starts zeroed, so a shorter value reads as its own bytes.
    return QString::number(qFromLittleEndian<quint32>(buffer.data()));
}

KeyLookup GetKeyValue(RegistryView &registry, RegistryKeyRoot KeyRoot, const QString &KeyName,
                      const QString &SubKeyRef, QString &KeyVal)
{
    RegistryKey key = 0;
    if (registry.openKey(KeyRoot, KeyName, key) != RegistryStatus::Success) {
        KeyVal.clear();
        return KeyLookup::Missing;
    }
    RegistryBuffer buffer{};
    int type = 0;
    int size = RegistryBufferSize;
    // A value larger than the buffer also ends here as Missing, so StartSysInfo goes on to its
    // second lookup.
    if (registry.readValue(key, SubKeyRef, buffer, type, size) != RegistryStatus::Success) {
        KeyVal.clear();
        registry.closeKey(key);
        return KeyLookup::Missing;
    }
    // Guards the index size - 1 in valueText; KeyVal keeps its old text here.
    if (size < 1 || size > RegistryBufferSize) {
        registry.closeKey(key);
        return KeyLookup::Failed;
    }
    if (type == RegistryTypeText)
        KeyVal = valueText(buffer, size);
    else if (type == RegistryTypeNumber)
        KeyVal = numberText(buffer);
    registry.closeKey(key);
    return KeyLookup::Found;
}

static void sayUnavailable(QWidget *owner, const AboutServices &services)
{
    services.prompts.messageBox(owner,
                                QCoreApplication::translate("Marbellan::AboutBox", SysInfoUnavailable.data()));
}

void StartSysInfo(QWidget *owner, const AboutServices &services)
{
    QString path;
    switch (GetKeyValue(services.registry, HkeyLocalMachine, SysInfoKey, SysInfoValue, path)) {
    // An empty value ends the search without trying the second key.
    case KeyLookup::Failed:
        sayUnavailable(owner, services);
        return;
    case KeyLookup::Found:
        // The path is not checked first: a failed start says the same thing.
        if (!services.launcher.launch(path))
            sayUnavailable(owner, services);
        return;
    case KeyLookup::Missing:
        break;
    }

    path.clear();
    const KeyLookup location =
        GetKeyValue(services.registry, HkeyLocalMachine, SysInfoLocationKey, SysInfoLocationValue, path);
    // The stored value is a folder: "/tools" becomes "/tools/MSINFO32.EXE".
    if (location == KeyLookup::Found && FileExists(path + SysInfoProgram)) {
        if (!services.launcher.launch(path + SysInfoProgram))
            sayUnavailable(owner, services);
        return;
    }
    sayUnavailable(owner, services);
}

} // namespace Marbellan

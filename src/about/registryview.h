#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace Marbellan {

using RegistryKeyRoot = std::uint32_t;
using RegistryKey = std::uint32_t;

constexpr RegistryKeyRoot HkeyLocalMachine = 0x80000002u;

constexpr int RegistryTypeText = 1;
constexpr int RegistryTypeNumber = 4;

constexpr int RegistryBufferSize = 1024;
using RegistryBuffer = std::array<char, RegistryBufferSize>;

enum class RegistryStatus {
    Success = 0,
    NotFound,
    MoreData,
    InvalidHandle,
};

// A read-only view of a system registry: keys below a root, each holding typed values.
class RegistryView
{
public:
    virtual ~RegistryView() = default;

    // Opens keyPath below root for reading; on success key is the handle to close.
    virtual RegistryStatus openKey(RegistryKeyRoot root, const QString &keyPath, RegistryKey &key) = 0;
    // size is the room in buffer going in (at most RegistryBufferSize) and the bytes
    // written coming out. A value larger than the room fails with MoreData.
    virtual RegistryStatus readValue(RegistryKey key, const QString &valueName,
                                     RegistryBuffer &buffer, int &type, int &size) = 0;
    virtual void closeKey(RegistryKey key) = 0;
};

} // namespace Marbellan

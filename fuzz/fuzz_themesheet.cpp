// The theme loader on any bytes: a sheet or a reason, never a crash or a read
// outside the data.
#include "themesheet.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

// The image reader warns about every bad seek; millions of inputs would bury the report.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const Marbellan::ThemeLoad load = Marbellan::LoadThemeSheet(buffer);
    if (load.sheet.isNull() == load.error.isEmpty())
        std::abort();
    if (!load.sheet.isNull() && load.sheet.format() != QImage::Format_RGB32)
        std::abort();
    return 0;
}

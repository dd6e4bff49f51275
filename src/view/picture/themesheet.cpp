#include "themesheet.h"

#include "assetresources.h"
#include "constants.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <optional>

#include <sys/stat.h>

namespace Marbellan {

// The first bytes of a file, zero past its end, so every field can be read.
constexpr qsizetype HeaderBytes = 64;
using Header = std::array<uchar, HeaderBytes>;

static quint32 readLe32(const Header &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

static quint16 readLe16(const Header &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

static Header headerOf(const QByteArray &start)
{
    Header header {};
    std::copy_n(start.constData(), std::min(start.size(), HeaderBytes), header.begin());
    return header;
}

constexpr int FileHeaderSize = 14;

// How many bytes the file must hold for its pixel data to be complete, or
// nothing when the header is too short to tell.
static std::optional<qint64> promisedFileSize(const QByteArray &start)
{
    if (start.size() < FileHeaderSize + 4 || !start.startsWith("BM"))
        return std::nullopt;
    const Header header = headerOf(start);
    const qint64 pixelOffset = readLe32(header, 10);
    const quint32 infoSize = readLe32(header, 14);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    quint32 compression = 0;
    qint64 imageSize = 0;
    if (infoSize == 12 && start.size() >= FileHeaderSize + 12) {
        width = readLe16(header, 18);
        height = readLe16(header, 20);
        bitsPerPixel = readLe16(header, 24);
    } else if (infoSize >= 40 && start.size() >= FileHeaderSize + 40) {
        width = static_cast<qint32>(readLe32(header, 18));
        height = static_cast<qint32>(readLe32(header, 22));
        bitsPerPixel = readLe16(header, 28);
        compression = readLe32(header, 30);
        imageSize = readLe32(header, 34);
    } else {
        return std::nullopt;
    }
    constexpr quint32 Rle8 = 1;
    constexpr quint32 Rle4 = 2;
    constexpr quint32 Jpeg = 4;
    if (compression == Rle8 || compression == Rle4 || compression >= Jpeg)
        return pixelOffset + imageSize;
    const qint64 stride = (qAbs(width) * bitsPerPixel + 31) / 32 * 4;
    const qint64 rows = qAbs(height);
    // A header may promise more than any file could hold.
    if (rows != 0 && stride > (std::numeric_limits<qint64>::max() - pixelOffset) / rows)
        return std::numeric_limits<qint64>::max();
    return pixelOffset + stride * rows;
}

// Whether start is the beginning of a BMP header that the file does not finish.
static bool headerCutShort(const QByteArray &start)
{
    if (!start.startsWith("BM"))
        return false;
    if (start.size() < FileHeaderSize + 4)
        return true;
    const quint32 infoSize = readLe32(headerOf(start), 14);
    return start.size() < FileHeaderSize + qint64(std::min<quint32>(infoSize, 40));
}

// Whether the system refuses to look the path up at all because it is too long.
static bool pathTooLong(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENAMETOOLONG;
}

// The bytes the image reader asks for to hold a picture, as it counts them
// against its allocation limit: rows of whole 32-bit words.
static qint64 decodedBytes(QSize size, QImage::Format format)
{
    const qint64 bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    return (qint64(size.width()) * bitsPerPixel + 31) / 32 * 4 * size.height();
}

static QString megabytes(qint64 bytes)
{
    return QString::number((bytes + (1 << 20) - 1) >> 20);
}

// Why a sheet too low to hold a row of every colour (at most 80 pixels) cannot
// be used. English has no catalogue of its own to give "%n" its singular.
static QString tooLowText(int height)
{
    if (height == 1)
        return QCoreApplication::translate("Marbellan::ThemeSheet",
                                           "it is only 1 pixel high, so it has no tiles of the second and third "
                                           "colours");
    if (height <= CellSize) {
        //: %n is the picture's height in pixels, 2 to 40.
        return QCoreApplication::translate("Marbellan::ThemeSheet",
                                           "it is only %n pixels high, so it has no tiles of the second and third "
                                           "colours",
                                           nullptr, height);
    }
    //: %n is the picture's height in pixels, 41 to 80.
    return QCoreApplication::translate("Marbellan::ThemeSheet",
                                       "it is only %n pixels high, so it has no tiles of the third colour", nullptr,
                                       height);
}

/* TRANSLATOR Marbellan::ThemeSheet
   Each reason ends the sentence "The theme ... could not be loaded: <reason>." */

ThemeLoad LoadThemeSheet(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && pathTooLong(path))
        return {{}, QCoreApplication::translate("Marbellan::ThemeSheet", "its path is longer than the system allows")};
    if (!info.exists())
        return {{}, QCoreApplication::translate("Marbellan::ThemeSheet", "the file does not exist")};
    if (!info.isFile())
        return {{}, QCoreApplication::translate("Marbellan::ThemeSheet", "it is not a file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QCoreApplication::translate("Marbellan::ThemeSheet",
                                                "the file cannot be read (%1)").arg(file.errorString())};
    return LoadThemeSheet(file);
}

ThemeLoad LoadThemeSheet(QIODevice &device)
{
    const QByteArray start = device.peek(HeaderBytes);
    const std::optional<qint64> promised = promisedFileSize(start);
    if (!promised && headerCutShort(start))
        return {{}, QCoreApplication::translate("Marbellan::ThemeSheet",
                                                "the file is incomplete: it ends inside its header")};
    if (!promised)
        return {{}, QCoreApplication::translate("Marbellan::ThemeSheet", "it is not a BMP picture")};
    // Only a damaged header promises more than any disk holds.
    if (*promised == std::numeric_limits<qint64>::max())
        return {{}, QCoreApplication::translate("Marbellan::ThemeSheet",
                                                "its header is damaged: it describes a picture too large for any file")};
    if (device.size() < *promised)
        return {{}, QCoreApplication::translate("Marbellan::ThemeSheet",
                                                "the file is incomplete: its picture needs %1 bytes, it holds %2")
                        .arg(*promised)
                        .arg(device.size())};

    QImageReader reader(&device, "bmp");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    QImage image = reader.read();
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    if (image.isNull() && limit > 0 && size.isValid() && format != QImage::Format_Invalid
        && decodedBytes(size, format) > limit) {
        return {{}, QCoreApplication::translate("Marbellan::ThemeSheet",
                                                "the picture is too large: %1 x %2 pixels need more than the "
                                                "%3 MB a picture may take")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(megabytes(limit))};
    }
    if (image.isNull())
        return {{}, QCoreApplication::translate("Marbellan::ThemeSheet",
                                                "it cannot be read as a picture (%1)").arg(reader.errorString())};
    // A colour whose row is wholly missing would be drawn as empty cells, and the
    // board would look cleared; a row only partly there still shows its tiles.
    if (image.height() <= 2 * CellSize)
        return {{}, tooLowText(image.height())};
    return {image.convertToFormat(QImage::Format_RGB32), {}};
}

QImage BuiltInThemeSheet()
{
    QImage sheet = LoadThemeSheet(DefaultThemeResource()).sheet;
    if (!sheet.isNull())
        return sheet;
    // Only a broken build lacks the resource; plain colours still make a game.
    sheet = QImage(40, 120, QImage::Format_RGB32);
    const QRgb colors[] = {qRgb(40, 90, 200), qRgb(230, 140, 30), qRgb(235, 235, 225)};
    for (int k = 0; k < 3; ++k) {
        for (int y = 40 * k; y < 40 * k + 40; ++y) {
            for (int x = 0; x < 40; ++x)
                sheet.setPixel(x, y, colors[k]);
        }
    }
    return sheet;
}

} // namespace Marbellan

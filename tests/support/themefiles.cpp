/*
 * Makes theme images and BMP files for tests, whole ones through QImage and deliberately
 * incomplete ones byte by byte. A write that fails or falls short ends the program through qFatal,
 * so no test runs on without its file.
 */
#include "themefiles.h"

#include <QFile>
#include <QtEndian>

namespace Marbellan::Testing {

QRgb BlockColor(int phase, int color)
{
    // Red and blue carry the phase, green the colour: phase 13 and color 2 give red 85, green 170
    // and blue 25.
    return qRgb(10 + 25 * (phase % 10), 30 + 70 * color, 5 + 20 * (phase / 10));
}

QImage BlockSheet(int width, int height)
{
    QImage sheet(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            sheet.setPixel(x, y, BlockColor(x / 40, y / 40));
    }
    return sheet;
}

QString WriteBmp(const QString &path, const QImage &image)
{
    if (!image.save(path, "BMP"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray BmpHeaderOnly(int width, int height)
{
    QByteArray bytes(54, '\0');
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // BMP rows are padded to whole 4-byte units: a width of 5 needs 120 bits, so 151 / 32 * 4
    // gives 16 bytes.
    const quint32 stride = (quint32(width) * 24 + 31) / 32 * 4;
    // States the size of the promised file, not of the 54 bytes held.
    put32(2, 54 + stride * quint32(height));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, 24);
    return bytes;
}

QByteArray Os2BmpCutShort(quint16 width, quint16 height, int rowsHeld)
{
    constexpr int HeadersSize = 14 + 12;
    const int stride = (width * 24 + 31) / 32 * 4;
    // Only rowsHeld rows follow the headers, though the height field below states them all.
    QByteArray bytes(HeadersSize + stride * rowsHeld, '\x40');
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, HeadersSize + quint32(stride) * height);
    put32(6, 0);
    put32(10, HeadersSize);
    put32(14, 12);
    put16(18, width);
    put16(20, height);
    put16(22, 1);
    put16(24, 24);
    return bytes;
}

} // namespace Marbellan::Testing

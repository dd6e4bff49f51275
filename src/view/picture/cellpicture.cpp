/*
 * Turns one cell's stored look into a pixel value, raw 32-bit memory or painter calls. Each route
 * splits the cell alike, sheet pixels inside source and fill elsewhere, so the three must change
 * together. With an empty source the sheet is never read.
 */
#include "cellpicture.h"

#include "constants.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace Marbellan {

// A whole tile row has a size known here, so the copy compiles to a few moves.
template<qsizetype Bytes>
static void copyRows(uchar *to, qsizetype toStride, const uchar *from, qsizetype fromStride, int rows)
{
    for (int y = 0; y < rows; ++y, to += toStride, from += fromStride)
        std::memcpy(to, from, Bytes);
}

QRgb CellPicture::pixel(int x, int y) const
{
    if (x < source.width() && y < source.height())
        return sheet.pixel(source.left() + x, source.top() + y) | 0xff000000u;
    return fill;
}

void CellPicture::copyTo(uchar *to, qsizetype stride, const QRect &area) const
{
    // With a source 25 wide and 40 high, an area spanning x 10 to 39 overlaps it in 15 columns:
    // each row gets 15 sheet pixels, then 15 of fill. No overlap gives an empty rectangle, so
    // columns stays 0.
    const QRect fromSheet = QRect(QPoint(0, 0), source.size()).intersected(area);
    const qsizetype fromStride = sheet.bytesPerLine();
    const auto sheetRow = [&](int y) {
        return sheet.constBits() + (source.top() + y) * fromStride + (source.left() + area.left()) * 4;
    };
    if (fromSheet == area && area.width() == CellSize) {
        copyRows<CellSize * 4>(to, stride, sheetRow(area.top()), fromStride, area.height());
        return;
    }
    for (int y = area.top(); y <= area.bottom(); ++y, to += stride) {
        const bool sheetRowHere = y >= fromSheet.top() && y <= fromSheet.bottom();
        const int columns = sheetRowHere ? fromSheet.width() : 0;
        if (columns > 0)
            std::memcpy(to, sheetRow(y), std::size_t(columns) * 4);
        auto *pixels = reinterpret_cast<QRgb *>(to);
        std::fill(pixels + columns, pixels + area.width(), fill);
    }
}

void CellPicture::paint(QPainter &painter, const QPoint &origin, const QRect &area) const
{
    const QRect fromSheet = QRect(QPoint(0, 0), source.size()).intersected(area);
    // Fill goes down first, as the tile drawn next covers its own part; full cover skips it.
    if (fromSheet != area)
        painter.fillRect(area.translated(origin), QColor(fill));
    if (!fromSheet.isEmpty())
        painter.drawImage(fromSheet.translated(origin), sheet, fromSheet.translated(source.topLeft()));
}

} // namespace Marbellan

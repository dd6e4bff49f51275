#include "boardsurface.h"

#include "cellrenderer.h"
#include "constants.h"
#include "focusframe.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace Marbellan {

// The part of the surface that the cells cover.
static constexpr QRect BoardArea(0, 0, CellSize * BoardCols, CellSize * BoardRows);

BoardSurface::BoardSurface(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(SurfaceWidth, SurfaceHeight);
    setMouseTracking(true);
    // Every pixel comes from the cells or is the black edge, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The board is the one place in the window that takes keys.
    setFocusPolicy(Qt::StrongFocus);
    m_frame = new FocusFrame(this);
}

void BoardSurface::setCell(int col, int row, const QImage &sheet, const QRect &source, QRgb fill)
{
    if (col < 0 || col >= BoardCols || row < 0 || row >= BoardRows)
        return;
    const bool fromSheet = !source.isEmpty();
    if (fromSheet && (!sheet.rect().contains(source) || source.width() > CellSize || source.height() > CellSize))
        return;
    CellPicture &cell = m_cells[std::size_t(row * BoardCols + col)];
    cell.fill = fill | 0xff000000u;
    cell.source = fromSheet ? source : QRect();
    if (!fromSheet) {
        cell.sheet = QImage();
    } else if (sheet.format() == QImage::Format_RGB32) {
        cell.sheet = sheet;
    } else {
        // Rows are copied as they are, so they must be opaque 32-bit pixels.
        if (sheet.cacheKey() != m_convertedKey) {
            m_converted = sheet.convertToFormat(QImage::Format_RGB32);
            m_convertedKey = sheet.cacheKey();
        }
        cell.sheet = m_converted;
    }
    scheduleRepaint(QRect(CellSize * col, CellSize * row, CellSize, CellSize));
}

void BoardSurface::scheduleRepaint(const QRect &area)
{
    if (m_batchDepth > 0)
        m_held.append(area);
    else
        update(area);
}

// Row by row, neighbours joined: a region in the bands it keeps anyway.
static QRegion joined(QList<QRect> rects)
{
    std::sort(rects.begin(), rects.end(), [](const QRect &a, const QRect &b) {
        return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
    });
    QRegion region;
    QRect run = rects.front();
    for (qsizetype i = 1; i < rects.size(); ++i) {
        const QRect &next = rects[i];
        if (next.top() == run.top() && next.height() == run.height() && next.left() <= run.right() + 1) {
            run.setRight(std::max(run.right(), next.right()));
            continue;
        }
        region += run;
        run = next;
    }
    region += run;
    return region;
}

void BoardSurface::endBatch()
{
    if (--m_batchDepth > 0 || m_held.isEmpty())
        return;
    update(joined(m_held));
    m_held.clear();
}

QRgb BoardSurface::pixel(int x, int y) const
{
    if (!BoardArea.contains(x, y))
        return qRgb(0, 0, 0);
    return cellAt(x / CellSize, y / CellSize).pixel(x % CellSize, y % CellSize);
}

// Calls show(col, row, cellOrigin, part) for each cell that area meets, with the
// part of the cell it covers in cell coordinates.
template<typename Show>
static void forEachCell(const QRect &area, Show show)
{
    const QRect onBoard = area.intersected(BoardArea);
    if (onBoard.isEmpty())
        return;
    for (int row = onBoard.top() / CellSize; row <= onBoard.bottom() / CellSize; ++row) {
        for (int col = onBoard.left() / CellSize; col <= onBoard.right() / CellSize; ++col) {
            const QPoint cellOrigin(CellSize * col, CellSize * row);
            const QRect part = onBoard.intersected(QRect(cellOrigin, QSize(CellSize, CellSize)));
            show(col, row, cellOrigin, part.translated(-cellOrigin));
        }
    }
}

// Writes area (surface coordinates) into 32-bit pixels rows stride bytes apart,
// where the surface's top-left pixel is at offset; area must lie inside them there.
void BoardSurface::compose(uchar *bits, qsizetype stride, const QPoint &offset, const QRect &area) const
{
    const auto at = [&](int x, int y) {
        return bits + qsizetype(y + offset.y()) * stride + qsizetype(x + offset.x()) * 4;
    };
    forEachCell(area, [&](int col, int row, const QPoint &cellOrigin, const QRect &part) {
        cellAt(col, row).copyTo(at(cellOrigin.x() + part.left(), cellOrigin.y() + part.top()), stride, part);
    });
    // The edge past the board: the last column, then the last row.
    for (const QRect &edge : {QRect(BoardArea.right() + 1, 0, 1, SurfaceHeight),
                              QRect(0, BoardArea.bottom() + 1, BoardArea.width(), 1)}) {
        const QRect black = area.intersected(edge);
        for (int y = black.top(); y <= black.bottom(); ++y) {
            auto *pixels = reinterpret_cast<QRgb *>(at(black.left(), y));
            std::fill(pixels, pixels + black.width(), 0xff000000u);
        }
    }
}

static bool isOpaque32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

// With a plain raster backing store the rows go straight into its image; only
// the painted region is written, and only where the image has pixels.
bool BoardSurface::paintDirect(QPainter &painter, const QRegion &region) const
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return false;
    auto *image = static_cast<QImage *>(engine->paintDevice());
    const QTransform &transform = painter.deviceTransform();
    const QPoint offset(qRound(transform.dx()), qRound(transform.dy()));
    // bits() must not detach: the engine goes on painting into these pixels.
    if (!isOpaque32(image->format()) || image->devicePixelRatio() != 1 || !image->isDetached()
        || transform.type() > QTransform::TxTranslate || QPointF(offset) != QPointF(transform.dx(), transform.dy())
        || painter.hasClipping() || painter.opacity() != 1
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    QRegion target = region.intersected(rect()).translated(offset).intersected(image->rect());
    if (const QRegion clip = engine->systemClip(); !clip.isEmpty())
        target &= clip;
    uchar *bits = image->bits();
    for (const QRect &area : target)
        compose(bits, image->bytesPerLine(), offset, area.translated(-offset));
    return true;
}

void BoardSurface::paintThrough(QPainter &painter, const QRegion &region) const
{
    // Tiles stay crisp when the screen scales the surface.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect &area : region.intersected(rect())) {
        forEachCell(area, [&](int col, int row, const QPoint &cellOrigin, const QRect &part) {
            cellAt(col, row).paint(painter, cellOrigin, part);
        });
        for (const QRect &black : QRegion(area) - BoardArea)
            painter.fillRect(black, Qt::black);
    }
}

void BoardSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!paintDirect(painter, event->region()))
        paintThrough(painter, event->region());
}

void BoardSurface::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position().x(), event->position().y());
}

void BoardSurface::mousePressEvent(QMouseEvent *event)
{
    m_gesture.press(*event);
}

void BoardSurface::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_gesture.doubleClick(*event);
}

void BoardSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_gesture.release(*event, rect()))
        emit clicked();
}

void BoardSurface::showCells(std::span<const CellLook> cells)
{
    UpdateBatch batch(*this);
    for (const CellLook &look : cells)
        PaintCell(*this, m_sheet, RgbFromColorValue(look.fill), look.phase, look.color, look.cell.col, look.cell.row);
}

void BoardSurface::showFocusFrame(std::optional<CellPos> cell)
{
    if (cell)
        m_frame->showAt(cell->col, cell->row);
    else
        m_frame->hide();
}

} // namespace Marbellan

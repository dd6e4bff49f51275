#include "boardsurface.h"

#include "constants.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Marbellan {

// A whole tile row has a size known here, so the copy compiles to a few moves.
template<qsizetype Bytes>
static void copyRows(uchar *to, qsizetype toStride, const uchar *from, qsizetype fromStride, int rows)
{
    for (int y = 0; y < rows; ++y, to += toStride, from += fromStride)
        std::memcpy(to, from, Bytes);
}

static void copyRows(uchar *to, qsizetype toStride, const uchar *from, qsizetype fromStride, int rows,
                     qsizetype bytes)
{
    for (int y = 0; y < rows; ++y, to += toStride, from += fromStride)
        std::memcpy(to, from, bytes);
}

// Rows start on cache-line boundaries, so a tile row never straddles more lines
// than it must; an animation tick writes 150 tiles of 40 rows each.
static QImage alignedImage(int width, int height)
{
    constexpr qsizetype Line = 64;
    const qsizetype stride = (qsizetype(width) * 4 + Line - 1) / Line * Line;
    void *data = std::aligned_alloc(Line, std::size_t(stride) * height);
    if (!data)
        return QImage(width, height, QImage::Format_RGB32);
    return QImage(static_cast<uchar *>(data), width, height, stride, QImage::Format_RGB32, std::free, data);
}

BoardSurface::BoardSurface(QWidget *parent)
    : QWidget(parent)
    , m_buffer(alignedImage(SurfaceWidth, SurfaceHeight))
{
    m_buffer.fill(Qt::black);
    setFixedSize(SurfaceWidth, SurfaceHeight);
    setMouseTracking(true);
    // Every pixel comes from the buffer, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardSurface::copyPictureArea(const QImage &sheet, const QRect &source, const QPoint &target)
{
    const QRect destination = QRect(target, source.size()).intersected(m_buffer.rect());
    if (destination.isEmpty() || !sheet.rect().contains(source))
        return;
    const QPoint offset = destination.topLeft() - target;
    // bits() first: a copy made on writing may have another stride.
    uchar *to = m_buffer.bits();
    const qsizetype toStride = m_buffer.bytesPerLine();
    to += destination.top() * toStride + destination.left() * 4;
    const qsizetype fromStride = sheet.bytesPerLine();
    const uchar *from = sheet.constBits() + (source.top() + offset.y()) * fromStride
                        + (source.left() + offset.x()) * 4;
    if (destination.width() == CellSize)
        copyRows<CellSize * 4>(to, toStride, from, fromStride, destination.height());
    else
        copyRows(to, toStride, from, fromStride, destination.height(), destination.width() * 4);
    scheduleRepaint(destination);
}

void BoardSurface::fillBox(const QRect &box, QRgb color)
{
    const QRect area = box.intersected(m_buffer.rect());
    if (area.isEmpty())
        return;
    uchar *line = m_buffer.bits(); // before the stride: see copyPictureArea
    const qsizetype stride = m_buffer.bytesPerLine();
    line += area.top() * stride + area.left() * 4;
    for (int y = 0; y < area.height(); ++y, line += stride) {
        auto *pixels = reinterpret_cast<QRgb *>(line);
        std::fill(pixels, pixels + area.width(), color | 0xff000000u);
    }
    scheduleRepaint(area);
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
    return m_buffer.valid(x, y) ? m_buffer.pixel(x, y) : qRgb(0, 0, 0);
}

void BoardSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Tiles stay crisp when the screen scales the surface.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect &rect : event->region())
        painter.drawImage(rect, m_buffer, rect);
}

void BoardSurface::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position().x(), event->position().y());
}

void BoardSurface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
}

void BoardSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace Marbellan

#include "boardsurface.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace Marbellan {

BoardSurface::BoardSurface(QWidget *parent)
    : QWidget(parent)
    , m_buffer(SurfaceWidth, SurfaceHeight, QImage::Format_RGB32)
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
    const qsizetype bytes = qsizetype(destination.width()) * 4;
    for (int y = 0; y < destination.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(
                               sheet.constScanLine(source.top() + offset.y() + y))
                           + source.left() + offset.x();
        auto *to = reinterpret_cast<QRgb *>(m_buffer.scanLine(destination.top() + y))
                   + destination.left();
        std::memcpy(to, from, bytes);
    }
    update(destination);
}

void BoardSurface::fillBox(const QRect &box, QRgb color)
{
    const QRect area = box.intersected(m_buffer.rect());
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_buffer.scanLine(y));
        std::fill(line + area.left(), line + area.left() + area.width(), color | 0xff000000u);
    }
    update(area);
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

#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

namespace Marbellan {

// The board's drawing surface: everything is drawn into a persistent back buffer,
// and painting only copies the dirty part of it to the screen.
class BoardSurface : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SurfaceWidth = 601;
    static constexpr int SurfaceHeight = 401;

    explicit BoardSurface(QWidget *parent = nullptr);

    // For drawing that runs without yielding (an animation tick, a move): the
    // repaints it needs are asked for once, together, when the batch ends, which
    // costs far less than one request per cell and paints the same pixels.
    class UpdateBatch
    {
    public:
        explicit UpdateBatch(BoardSurface &surface) : m_surface(surface) { ++m_surface.m_batchDepth; }
        ~UpdateBatch() { m_surface.endBatch(); }
        UpdateBatch(const UpdateBatch &) = delete;
        UpdateBatch &operator=(const UpdateBatch &) = delete;

    private:
        BoardSurface &m_surface;
    };

    // Copies sheet's source rectangle unchanged to target; source must lie inside sheet.
    void copyPictureArea(const QImage &sheet, const QRect &source, const QPoint &target);
    void fillBox(const QRect &box, QRgb color);
    QRgb pixel(int x, int y) const;

    const QImage &backBuffer() const { return m_buffer; }

signals:
    // Pointer position in surface pixels, unrounded.
    void pointerMoved(double x, double y);
    // A left button pressed and released over the surface.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void scheduleRepaint(const QRect &area);
    void endBatch();

    QImage m_buffer;
    QList<QRect> m_held;
    int m_batchDepth = 0;
    bool m_leftPressed = false;
};

} // namespace Marbellan

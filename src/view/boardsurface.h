#pragma once

#include <QImage>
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
    QImage m_buffer;
    bool m_leftPressed = false;
};

} // namespace Marbellan

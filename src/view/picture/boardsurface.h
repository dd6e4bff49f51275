#pragma once

#include "boardupdate.h"
#include "cellpicture.h"
#include "clickgesture.h"
#include "constants.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <array>
#include <optional>
#include <span>

namespace Marbellan {

class FocusFrame;

// Picture1, the board's picture: a persistent picture of what each cell last
// showed (its sheet part and colour, not pixels), and painting composes the dirty
// part of it straight from the sheets to the screen, so a tile's pixels are
// written once. It is told what each cell shows; it never sees the rules' state,
// and what its keys do and what a screen reader hears live beside it.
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

    // The cell shows sheet's source rectangle, copied opaque, at its top-left and
    // fill on the rest. source must lie inside sheet and be at most a cell in size;
    // an empty source fills the whole cell. The sheet is kept, not copied: a new
    // theme does not change the cells drawn from the old one.
    void setCell(int col, int row, const QImage &sheet, const QRect &source, QRgb fill);
    // The pixel shown at (x, y); outside the board it is black. The focus frame
    // is not part of it.
    QRgb pixel(int x, int y) const;

    // The sheet that the cells shown from now on are drawn from.
    void setThemeSheet(const QImage &sheet) { m_sheet = sheet; }
    // Paints each cell as its look says, asking for their repaint once.
    void showCells(std::span<const CellLook> cells);
    // The keyboard's frame around cell, or no frame.
    void showFocusFrame(std::optional<CellPos> cell);

signals:
    // Pointer position in surface pixels, unrounded.
    void pointerMoved(double x, double y);
    // A left button pressed and released over the surface. A double-click is one
    // click, so it removes one group, not two.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void scheduleRepaint(const QRect &area);
    void endBatch();
    bool paintDirect(QPainter &painter, const QRegion &region) const;
    void paintThrough(QPainter &painter, const QRegion &region) const;
    void compose(uchar *bits, qsizetype stride, const QPoint &offset, const QRect &area) const;
    const CellPicture &cellAt(int col, int row) const { return m_cells[std::size_t(row * BoardCols + col)]; }

    std::array<CellPicture, BoardCols * BoardRows> m_cells;
    // The last sheet that had to be made Format_RGB32, and what it became.
    qint64 m_convertedKey = 0;
    QImage m_converted;
    QList<QRect> m_held;
    int m_batchDepth = 0;
    ClickGesture m_gesture;
    FocusFrame *m_frame = nullptr;
    QImage m_sheet;
};

} // namespace Marbellan

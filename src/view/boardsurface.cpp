#include "boardsurface.h"

#include "boardaccessible.h"
#include "cellrenderer.h"
#include "constants.h"
#include "focusframe.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace Marbellan {

static constexpr QRect Board(0, 0, CellSize * BoardCols, CellSize * BoardRows);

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
    // Nothing is shown yet: every cell is empty.
    for (auto &column : m_shown.Color)
        column.fill(EmptyMark);
    for (auto &column : m_shown.Phase)
        column.fill(EmptyMark);
    InstallBoardAccessibility();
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
    if (!Board.contains(x, y))
        return qRgb(0, 0, 0);
    return cellAt(x / CellSize, y / CellSize).pixel(x % CellSize, y % CellSize);
}

// Calls show(col, row, cellOrigin, part) for each cell that area meets, with the
// part of the cell it covers in cell coordinates.
template<typename Show>
static void forEachCell(const QRect &area, Show show)
{
    const QRect onBoard = area.intersected(Board);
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
    for (const QRect &edge : {QRect(Board.right() + 1, 0, 1, SurfaceHeight),
                              QRect(0, Board.bottom() + 1, Board.width(), 1)}) {
        const QRect black = area.intersected(edge);
        for (int y = black.top(); y <= black.bottom(); ++y) {
            auto *pixels = reinterpret_cast<QRgb *>(at(black.left(), y));
            std::fill(pixels, pixels + black.width(), 0xff000000u);
        }
    }
}

QImage BoardSurface::backBuffer() const
{
    QImage image(SurfaceWidth, SurfaceHeight, QImage::Format_RGB32);
    compose(image.bits(), image.bytesPerLine(), QPoint(0, 0), image.rect());
    return image;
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
        for (const QRect &black : QRegion(area) - Board)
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

static std::optional<CursorStep> arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left: return CursorStep::Left;
    case Qt::Key_Right: return CursorStep::Right;
    case Qt::Key_Up: return CursorStep::Up;
    case Qt::Key_Down: return CursorStep::Down;
    default: return std::nullopt;
    }
}

static Jump colourJump(CursorStep step)
{
    switch (step) {
    case CursorStep::Left: return Jump::ColourLeft;
    case CursorStep::Right: return Jump::ColourRight;
    case CursorStep::Up: return Jump::ColourUp;
    case CursorStep::Down: return Jump::ColourDown;
    }
    return Jump::ColourRight;
}

static std::optional<Jump> endJump(int key)
{
    switch (key) {
    case Qt::Key_Home: return Jump::RowStart;
    case Qt::Key_End: return Jump::RowEnd;
    case Qt::Key_PageUp: return Jump::ColumnTop;
    case Qt::Key_PageDown: return Jump::ColumnBottom;
    default: return std::nullopt;
    }
}

static std::optional<BoardReading> readingKey(int key)
{
    switch (key) {
    case Qt::Key_R: return BoardReading::Row;
    case Qt::Key_C: return BoardReading::Column;
    case Qt::Key_S: return BoardReading::Summary;
    default: return std::nullopt;
    }
}

// Keys with Ctrl, Alt or Meta belong to the window and its menus.
static bool boardKey(const QKeyEvent &event)
{
    return !(event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}

// A key without Shift, other than an arrow.
void BoardSurface::plainKey(const QKeyEvent &event)
{
    const int key = event.key();
    if (const auto jump = endJump(key)) {
        emit jumpPressed(*jump);
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A held key is one click, as a held button is.
        if (!event.isAutoRepeat())
            emit clicked();
    } else if (const auto reading = readingKey(key)) {
        emit readingPressed(*reading);
    } else if (key == Qt::Key_H) {
        // The same key in every language, unlike the menu's access key.
        if (!event.isAutoRepeat())
            emit hintPressed();
    } else if (key == Qt::Key_F1) {
        tellAside(KeyListNews());
    }
}

bool BoardSurface::event(QEvent *event)
{
    // Tab walks the groups. The board is the only place in the window that
    // takes keys, so the focus has nowhere else to go; QWidget::event would move
    // it on before keyPressEvent saw the key.
    if (event->type() == QEvent::KeyPress) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (boardKey(key) && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)) {
            const bool back = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
            emit groupStepPressed(back ? GroupOrder::Previous : GroupOrder::Next);
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void BoardSurface::keyPressEvent(QKeyEvent *event)
{
    if (!boardKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool plain = !(event->modifiers() & Qt::ShiftModifier);
    const int key = event->key();
    const auto step = arrowStep(key);
    if (step && plain) {
        stepCursor(*step);
    } else if (step) {
        emit jumpPressed(colourJump(*step));
    } else if (plain) {
        plainKey(*event);
    }
    // Everything else, other letters too, does nothing on the board.
    event->accept();
}

void BoardSurface::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Back from a window over it, a screen reader should be on the cursor's
    // cell, not on the board as a whole, which Qt tells it has the focus after
    // this; and on a new interface, since it may already have put itself on the
    // old one silently and would not speak that again. What was news before the
    // window opened is news no more, unless no one has heard it yet; the group
    // under the cursor is told again.
    if (!m_newsUnheard)
        m_news.clear();
    m_groupNews = true;
    if (!QAccessible::isActive())
        return;
    renewAccessibleCell();
    QMetaObject::invokeMethod(this, &BoardSurface::notifyCursorFocus, Qt::QueuedConnection);
}

void BoardSurface::stepCursor(CursorStep direction)
{
    const CellPos before = accessibleCell();
    if (!m_cursor.step(direction)) {
        tellAside(EdgeNews(direction));
        return;
    }
    const CellPos cell = *m_cursor.cell();
    forgetNews();
    m_frame->showAt(cell.col, cell.row);
    emit keyCursorMoved(cell.col, cell.row);
    // The first arrow shows the cursor where it was: a new focus all the same.
    if (cell == before)
        renewAccessibleCell();
    notifyCursorFocus();
}

void BoardSurface::followPointer(int col, int row)
{
    const std::optional<CellPos> before = m_cursor.cell();
    m_cursor.followPointer(col, row);
    m_frame->hide();
    if (m_cursor.cell() == before)
        return;
    forgetNews();
    notifyCursorFocus();
}

bool BoardSurface::focusFrameShown() const
{
    return m_frame->isVisibleTo(this);
}

void BoardSurface::notifyCursorFocus()
{
    // Only the focus widget may say where the focus is; a pointer sweeping over an
    // inactive window must not pull a screen reader there.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    const CellPos cell = accessibleCell();
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(BoardCellIndex(cell.col, cell.row));
    QAccessible::updateAccessibility(&event);
}

void BoardSurface::setThemeSheet(const QImage &sheet)
{
    m_sheet = sheet;
    m_palette.reset();
}

Palette BoardSurface::palette() const
{
    if (!m_palette)
        m_palette = PaletteOf(m_sheet);
    return *m_palette;
}

void BoardSurface::paintCell(const CellLook &look)
{
    const auto [col, row] = look.cell;
    if (col < 0 || col >= BoardCols || row < 0 || row >= BoardRows)
        return;
    m_shown.Color[col][row] = static_cast<std::int8_t>(look.color);
    m_shown.Phase[col][row] = look.phase;
    PaintCell(*this, m_sheet, m_emptyColor, look.phase, look.color, col, row);
}

void BoardSurface::showCells(std::span<const CellLook> cells, CellChange change)
{
    {
        UpdateBatch batch(*this);
        for (const CellLook &look : cells)
            paintCell(look);
    }
    // An animation frame changes no tile, and a screen reader must not hear it.
    if (change == CellChange::Tile) {
        for (const CellLook &look : cells)
            cellChanged(look.cell.col, look.cell.row);
    }
}

void BoardSurface::cellChanged(int col, int row)
{
    // Asking for the event's interface would build the cells' interfaces even when
    // no one listens.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(BoardCellIndex(col, row));
    QAccessible::updateAccessibility(&event);
}

void BoardSurface::renewAccessibleCell()
{
    const CellPos cell = accessibleCell();
    RenewCellAccessible(this, BoardCellIndex(cell.col, cell.row));
}

bool BoardSurface::tell(const QString &news)
{
    forgetNews();
    if (!hasFocus() || !QAccessible::isActive())
        return false;
    m_news = news;
    renewAccessibleCell();
    notifyCursorFocus();
    return true;
}

void BoardSurface::tellAtFocus(const QString &news)
{
    tell(news);
    m_news = news;
    m_newsUnheard = true;
}

const QString &BoardSurface::readNews() const
{
    if (hasFocus())
        m_newsUnheard = false;
    return m_news;
}

void BoardSurface::tellAside(const QString &news)
{
    m_groupNews = false;
    tell(news);
}

void BoardSurface::nothingRemoved()
{
    const CellPos cell = accessibleCell();
    // The group says why.
    m_groupNews = true;
    tell(NothingRemovedNews(m_shown.isEmptyAt(cell.col, cell.row)));
}

void BoardSurface::placeCursor(CellPos cell, const QString &news)
{
    const CellPos before = accessibleCell();
    m_cursor.moveTo(cell);
    m_frame->showAt(cell.col, cell.row);
    if (!news.isEmpty()) {
        tell(news);
        return;
    }
    m_news.clear();
    if (cell == before)
        renewAccessibleCell();
    notifyCursorFocus();
}

void BoardSurface::cursorJumped(std::optional<CellPos> target, Jump jump)
{
    if (target)
        placeCursor(*target, {});
    else
        tellAside(JumpEdgeNews(jump));
}

void BoardSurface::groupStepped(std::optional<CellPos> target, bool wrapped, GroupOrder order)
{
    if (target)
        placeCursor(*target, wrapped ? GroupStepNews(order, true) : QString());
    else
        tellAside(GroupStepNews(order, false));
}

void BoardSurface::tellRuns(BoardReading line, const std::vector<Run> &runs)
{
    const CellPos cell = accessibleCell();
    tellAside(RunsNews(palette(), line, line == BoardReading::Column ? cell.col : cell.row, runs));
}

void BoardSurface::tellSummary(int score, const Tally &tally)
{
    tellAside(SummaryNews(palette(), score, tally));
}

void BoardSurface::hintShown(CellPos anchor)
{
    if (!m_cursor.isShown()) {
        tell(HintNews(colourName(m_shown.Color[anchor.col][anchor.row]), anchor, m_group.size));
        return;
    }
    placeCursor(NearestMarkedCell(m_group, *m_cursor.cell()), HintHereNews());
}

} // namespace Marbellan

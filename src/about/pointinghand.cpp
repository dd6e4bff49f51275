/*
 * Draws the pointing-hand cursor in code. Rounded bars for the fingers, a palm and a wrist are
 * merged into one path, which is painted white with a black edge on a transparent pixmap. The
 * cursor is then built from that picture and the hot spot constant, so moving the index finger
 * means moving the hot spot too.
 */
#include "pointinghand.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Marbellan {

// The corner radius is half the width, so a bar 5 wide ends in half circles of radius 2.5.
static QPainterPath roundedBar(qreal left, qreal top, qreal width, qreal height)
{
    QPainterPath bar;
    bar.addRoundedRect(QRectF(left, top, width, height), width / 2, width / 2);
    return bar;
}

// Drawn on a 32 x 32 grid; the index finger's top edge touches the hot spot.
static QPainterPath handOutline()
{
    QPainterPath hand = roundedBar(10, 1, 5, 17);                          // index finger
    hand = hand.united(roundedBar(14, 9, 5, 10));                           // middle finger
    hand = hand.united(roundedBar(18, 10, 5, 10));                          // ring finger
    hand = hand.united(roundedBar(22, 12, 4, 9));                           // little finger
    hand = hand.united(roundedBar(4, 14, 5, 11));                           // thumb
    QPainterPath palm;
    palm.addRoundedRect(QRectF(6, 16, 20, 12), 4, 4);
    hand = hand.united(palm);
    QPainterPath wrist;
    wrist.addRect(QRectF(9, 26, 14, 5));
    // Merging leaves no inner edges for the pen to trace, which is why the creases are drawn
    // separately.
    return hand.united(wrist).simplified();
}

QPixmap PointingHandPicture()
{
    QPixmap picture(PointingHandSize, PointingHandSize);
    // A new pixmap's contents are undefined until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(handOutline());
    // Knuckle creases between the folded fingers.
    painter.drawLine(QPointF(14.5, 12), QPointF(14.5, 17));
    painter.drawLine(QPointF(18.5, 13), QPointF(18.5, 18));
    painter.drawLine(QPointF(22.5, 15), QPointF(22.5, 19));
    return picture;
}

QCursor PointingHandCursor()
{
    return QCursor(PointingHandPicture(), PointingHandHotSpot.x(), PointingHandHotSpot.y());
}

} // namespace Marbellan

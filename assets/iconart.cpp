/*
 * Builds one ringed-planet picture both as pixels and as SVG text from the same measurements.
 * layoutFor works out an IconLayout in a 256-unit square; the paint functions draw it through a
 * scaled QPainter, and the svg functions write the same numbers out as elements. Gradient stops,
 * ring strokes and layer order are spelled out separately for each output, so a change to one
 * needs the same change in the other. The sixteen-colour icon is reduced from a finished
 * RenderIcon image.
 */
#include "iconart.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace Marbellan::Art {

namespace {

// Geometry in a 256-unit square.
constexpr double Units = 256.0;

struct Ball
{
    QPointF centre;
    double radius;
    QColor light, body, edge;
};

struct IconLayout
{
    Ball planet;
    double ringRx, ringRy, ringAngle, ringWidth;
    QColor ringColour;
    double outlineWidth;
    bool moons;
    Ball moonA, moonB;
};

constexpr QColor Outline{10, 14, 40};

// Line widths have a floor in units and one in device pixels, and the larger wins, so lines stay
// visible at small sizes. At 16 a pixel is 16 units, giving a ring of 27.2 and an outline of 12.8;
// at 256 a pixel is 1 unit and the fixed 16 and 4 apply. size must be above zero because it
// divides.
IconLayout layoutFor(int size)
{
    const double pixel = Units / size; // one device pixel in units
    IconLayout l{};
    l.moons = size >= 32;
    const double planetR = l.moons ? 80.0 : 88.0;
    l.planet = {QPointF(128, 128), planetR, QColor(130, 180, 255), QColor(40, 100, 215), QColor(14, 34, 100)};
    l.ringRx = 124.0;
    l.ringRy = l.moons ? 40.0 : 46.0;
    l.ringAngle = -30.0;
    l.ringWidth = std::max(16.0, 1.7 * pixel);
    l.ringColour = QColor(222, 230, 244);
    l.outlineWidth = std::max(4.0, 0.8 * pixel);
    l.moonA = {QPointF(40, 42), 30.0, QColor(255, 212, 140), QColor(238, 134, 46), QColor(140, 56, 16)};
    l.moonB = {QPointF(218, 216), 24.0, QColor(255, 255, 250), QColor(222, 220, 208), QColor(130, 130, 126)};
    return l;
}

QRadialGradient ballGradient(const Ball &b)
{
    // The focal point lies up and left of the centre, which makes the ball look lit from there.
    // svgGradient repeats the same offsets; for the 80-unit planet both give (96, 92).
    const QPointF focal = b.centre + QPointF(-0.4 * b.radius, -0.45 * b.radius);
    QRadialGradient g(b.centre, b.radius, focal);
    g.setColorAt(0.0, b.light);
    g.setColorAt(0.55, b.body);
    g.setColorAt(1.0, b.edge);
    return g;
}

void paintBall(QPainter &p, const Ball &b, double outline)
{
    p.setPen(QPen(Outline, outline));
    p.setBrush(ballGradient(b));
    p.drawEllipse(b.centre, b.radius, b.radius);
}

void paintRing(QPainter &p, const IconLayout &l)
{
    p.save();
    p.translate(l.planet.centre);
    p.rotate(l.ringAngle);
    p.setBrush(Qt::NoBrush);
    // A wide dark stroke lies under a narrower light one on the same ellipse, leaving outlineWidth
    // showing on either side. At 256 that is 24 units under 16, so 4 on each edge.
    p.setPen(QPen(Outline, l.ringWidth + 2 * l.outlineWidth));
    p.drawEllipse(QPointF(0, 0), l.ringRx, l.ringRy);
    p.setPen(QPen(l.ringColour, l.ringWidth));
    p.drawEllipse(QPointF(0, 0), l.ringRx, l.ringRy);
    p.restore();
}

// The part of the ring that passes in front of the planet: the near half,
// where it crosses the disc. The clip edges fall on the planet's outline, not
// across the ring, and the ring is drawn as one layer so they leave no seam.
void paintRingFront(QPainter &p, const IconLayout &l, int size)
{
    QImage layer(size, size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    // The layer takes over p's unit scale, so its ring lands on the same pixels as the one already
    // painted.
    lp.setTransform(p.transform());
    paintRing(lp, l);
    lp.end();

    QPainterPath disc;
    disc.addEllipse(l.planet.centre, l.planet.radius, l.planet.radius);
    QTransform ringFrame;
    ringFrame.translate(l.planet.centre.x(), l.planet.centre.y());
    ringFrame.rotate(l.ringAngle);
    QPainterPath nearHalf;
    // In the ring's turned frame y grows downwards, so this keeps the half below the long axis. It
    // reaches 256 units out, well past the ring's 124.
    nearHalf.addRect(QRectF(-Units, 0.0, 2 * Units, Units));
    p.save();
    // The clip is set while p still works in units. Qt keeps it in place when the transform is
    // reset, and the layer is then copied pixel for pixel instead of being scaled twice.
    p.setClipPath(disc.intersected(ringFrame.map(nearHalf)));
    p.resetTransform();
    p.drawImage(0, 0, layer);
    p.restore();
}

QByteArray svgColour(const QColor &c)
{
    return c.name(QColor::HexRgb).toLatin1();
}

QByteArray svgNumber(double v)
{
    return QByteArray::number(v, 'g', 6);
}

QByteArray svgGradient(const QByteArray &id, const Ball &b)
{
    const QPointF f = b.centre + QPointF(-0.4 * b.radius, -0.45 * b.radius);
    return "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + svgNumber(b.centre.x())
           + "\" cy=\"" + svgNumber(b.centre.y()) + "\" r=\"" + svgNumber(b.radius) + "\" fx=\"" + svgNumber(f.x())
           + "\" fy=\"" + svgNumber(f.y()) + "\">" + "<stop offset=\"0\" stop-color=\"" + svgColour(b.light)
           + "\"/><stop offset=\"0.55\" stop-color=\"" + svgColour(b.body) + "\"/><stop offset=\"1\" stop-color=\""
           + svgColour(b.edge) + "\"/></radialGradient>\n";
}

QByteArray svgBall(const QByteArray &id, const Ball &b, double outline)
{
    return "<circle cx=\"" + svgNumber(b.centre.x()) + "\" cy=\"" + svgNumber(b.centre.y()) + "\" r=\""
           + svgNumber(b.radius) + "\" fill=\"url(#" + id + ")\" stroke=\"" + svgColour(Outline)
           + "\" stroke-width=\"" + svgNumber(outline) + "\"/>\n";
}

// attributes is pasted straight after the tag name, so text given there must begin with a space. A
// clip path in it is read in the group's translated and turned frame.
QByteArray svgRing(const IconLayout &l, const QByteArray &attributes)
{
    const QByteArray ellipse = "<ellipse cx=\"0\" cy=\"0\" rx=\"" + svgNumber(l.ringRx) + "\" ry=\""
                               + svgNumber(l.ringRy) + "\" fill=\"none\" ";
    return "<g" + attributes + " transform=\"translate(" + svgNumber(l.planet.centre.x()) + " "
           + svgNumber(l.planet.centre.y()) + ") rotate(" + svgNumber(l.ringAngle) + ")\">\n" + ellipse + "stroke=\""
           + svgColour(Outline) + "\" stroke-width=\"" + svgNumber(l.ringWidth + 2 * l.outlineWidth) + "\"/>\n"
           + ellipse + "stroke=\"" + svgColour(l.ringColour) + "\" stroke-width=\"" + svgNumber(l.ringWidth)
           + "\"/>\n</g>\n";
}

} // namespace

QImage RenderIcon(int size)
{
    const IconLayout l = layoutFor(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / Units, size / Units);
    if (l.moons) {
        paintBall(p, l.moonA, l.outlineWidth);
        paintBall(p, l.moonB, l.outlineWidth);
    }
    // The whole ring goes down first, the planet then hides its middle, and paintRingFront puts
    // the near part back over the disc.
    paintRing(p, l);
    paintBall(p, l.planet, l.outlineWidth);
    paintRingFront(p, l, size);
    return image;
}

QByteArray IconSvg()
{
    const IconLayout l = layoutFor(static_cast<int>(Units));
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
                     "<defs>\n";
    svg += svgGradient("planet", l.planet) + svgGradient("moonA", l.moonA) + svgGradient("moonB", l.moonB);
    // The near half of the ring, within the planet's disc; nested so each clip
    // is in its own frame.
    svg += "<clipPath id=\"disc\"><circle cx=\"" + svgNumber(l.planet.centre.x()) + "\" cy=\""
           + svgNumber(l.planet.centre.y()) + "\" r=\"" + svgNumber(l.planet.radius) + "\"/></clipPath>\n";
    svg += "<clipPath id=\"near\"><rect x=\"-256\" y=\"0\" width=\"512\" height=\"256\"/></clipPath>\n</defs>\n";
    if (l.moons)
        svg += svgBall("moonA", l.moonA, l.outlineWidth) + svgBall("moonB", l.moonB, l.outlineWidth);
    svg += svgRing(l, "") + svgBall("planet", l.planet, l.outlineWidth);
    svg += "<g clip-path=\"url(#disc)\">\n" + svgRing(l, " clip-path=\"url(#near)\"") + "</g>\n";
    svg += "</svg>\n";
    return svg;
}

QImage RenderSixteenColourIcon(int size)
{
    // Black, the dark and the bright primaries and their mixtures, two greys, white.
    QList<QRgb> palette{0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                        0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                        0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
    // Straight alpha keeps half-covered edge pixels at their full colour. The coverage test below
    // reads this copy, since the dithered image has only opaque colours.
    const QImage full = RenderIcon(size).convertToFormat(QImage::Format_ARGB32);
    QImage icon = full.convertToFormat(QImage::Format_Indexed8, palette, Qt::DiffuseDither);
    // One more entry for the backdrop: a pixel is either drawn or not.
    const int transparent = int(palette.size());
    // Added only after the dithering, so no drawn pixel can be matched to it. The table must hold
    // the entry before setPixel stores index 16.
    palette.append(qRgba(0, 0, 0, 0));
    icon.setColorTable(palette);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Half coverage is the cut: alpha 127 becomes backdrop, 128 keeps its dithered colour.
            if (qAlpha(full.pixel(x, y)) < 128)
                icon.setPixel(x, y, uint(transparent));
        }
    }
    return icon;
}

} // namespace Marbellan::Art

/*
 * Renders each planet at each spin phase with its own PlanetRenderer and copies the tiles into one
 * sheet.
 */
#include "planetsheet.h"

#include "planetrenderer.h"

#include <QPainter>

#include <array>
#include <numbers>

namespace Marbellan::Art {

namespace {

// Surfaces repeat after half a turn, so the phases share that half-turn.
constexpr double SpinStep = std::numbers::pi / SheetPhases;

} // namespace

QImage RenderPlanetSheet()
{
    // The order here decides which row, and so which colour number, a planet gets.
    const std::array<PlanetLook, SheetColours> looks{RingedPlanet(), BandedGiant(), CrateredMoon()};
    const Vec3 space{qRed(SpaceColour) / 255.0, qGreen(SpaceColour) / 255.0, qBlue(SpaceColour) / 255.0};
    QImage sheet(TileSize * SheetPhases, TileSize * SheetColours, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int colour = 0; colour < SheetColours; ++colour) {
        for (int phase = 0; phase < SheetPhases; ++phase) {
            // The last phase, 7, turns by 7/8 of the half-turn; phase 8 would repeat phase 0.
            const PlanetRenderer renderer(looks[colour], phase * SpinStep, space);
            painter.drawImage(phase * TileSize, colour * TileSize, renderer.tile(TileSize));
        }
    }
    return sheet;
}

} // namespace Marbellan::Art

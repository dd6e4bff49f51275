#pragma once

#include <QImage>

namespace Marbellan::Art {

constexpr int TileSize = 40;
constexpr int SheetPhases = 8;
constexpr int SheetColours = 3;
// The space around every planet; emptied board cells take this colour too.
constexpr QRgb SpaceColour = 0xff0a0c1e;

// Row k is colour k, column p is phase p; each phase turns the planet a little
// further, and the phase after the last one is the first again.
QImage RenderPlanetSheet();

} // namespace Marbellan::Art

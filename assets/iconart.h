#pragma once

#include <QByteArray>
#include <QImage>

#include <array>

namespace Marbellan::Art {

constexpr std::array<int, 8> IconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// A ringed planet with two small moons, on a transparent square. Small sizes
// leave the moons out and thicken the ring so it still reads.
QImage RenderIcon(int size);

// The icon at size in sixteen colours (the basic colours of small displays)
// and a transparent backdrop, as the About box shows it.
QImage RenderSixteenColourIcon(int size);

// The large design as SVG text, for the scalable icon.
QByteArray IconSvg();

} // namespace Marbellan::Art

#pragma once

#include <QString>

namespace Marbellan {

// The default theme compiled into the program, the fallback when a theme file
// cannot be loaded.
QString DefaultThemeResource();
// The compiled-in window icon; size is 16, 32 or 256.
QString IconResource(int size);
// The 32-pixel icon in sixteen colours that the About box shows.
QString AboutIconResource();
// The title bars' icon: the About box's picture, at 16 or 32 pixels.
QString WindowIconResource(int size);

} // namespace Marbellan

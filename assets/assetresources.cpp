/*
 * Builds Qt resource paths as strings, without checking that the resource exists.
 */
#include "assetresources.h"

namespace Marbellan {

QString DefaultThemeResource()
{
    return QStringLiteral(":/marbellan/planets.bmp");
}

QString IconResource(int size)
{
    return QStringLiteral(":/marbellan/icon-%1.png").arg(size);
}

QString AboutIconResource()
{
    return QStringLiteral(":/marbellan/about-icon.png");
}

QString WindowIconResource(int size)
{
    // Every size but 16 gets the 32-pixel About picture.
    return size == 16 ? QStringLiteral(":/marbellan/window-icon-16.png") : AboutIconResource();
}

} // namespace Marbellan

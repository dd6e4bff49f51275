#pragma once

namespace Marbellan {

// The blank of settings text and of the numbers in it: a space or a tab. A line
// break is not one.
constexpr bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

constexpr bool IsLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace Marbellan

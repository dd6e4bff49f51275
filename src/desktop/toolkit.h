#pragma once

namespace Marbellan {

// Runs every pending event (paint, pointer, menu, timer) once, then returns.
// Handlers may do anything inside it, even close the main window.
void PumpEvents();

} // namespace Marbellan

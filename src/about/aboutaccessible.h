#pragma once

class QWidget;

namespace Marbellan {

// Installs, once, what assistive technology reads of the About box's lines: each
// a label for the box, whose description carries them all. A screen reader then
// speaks that description as the box opens, short lines and all, and does not
// read the longer lines a second time.
void InstallAboutAccessibility();

// Marks label, made just now, as one of the lines the box's description carries.
void MarkAboutLine(QWidget *label);

} // namespace Marbellan

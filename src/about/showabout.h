#pragma once

class QWidget;

namespace Marbellan {

class Prompts;
struct AboutServices;

// Opens a new About box, modal and owned by owner, and returns once it has closed.
void ShowAbout(QWidget *owner, const AboutServices &services);
// The same with this desktop's registry view, program launcher and mail program.
void ShowAbout(QWidget *owner, Prompts &prompts);

} // namespace Marbellan

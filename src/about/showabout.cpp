/*
 * Runs the About box modally; the desktop services live on the caller's stack and outlast the box,
 * because exec returns only once it closes.
 */
#include "showabout.h"

#include "aboutbox.h"
#include "desktoplauncher.h"
#include "desktopmail.h"
#include "desktopregistry.h"

namespace Marbellan {

void ShowAbout(QWidget *owner, const AboutServices &services)
{
    AboutBox box(services, owner);
    box.exec();
}

void ShowAbout(QWidget *owner, Prompts &prompts)
{
    DesktopRegistry registry;
    DesktopLauncher launcher;
    DesktopMail mail;
    ShowAbout(owner, AboutServices{prompts, registry, launcher, mail, mail});
}

} // namespace Marbellan

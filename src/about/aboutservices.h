#pragma once

class QWidget;

namespace Marbellan {

class MailMessages;
class MailSession;
class ProgramLauncher;
class Prompts;
class RegistryView;

// What the About box needs of the system, so tests can stand in for all of it.
struct AboutServices
{
    Prompts &prompts;
    RegistryView &registry;
    ProgramLauncher &launcher;
    MailSession &mailSession;
    MailMessages &mailMessages;
};

} // namespace Marbellan

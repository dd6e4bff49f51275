#pragma once

// Stands in for every service the About box uses.
#include "aboutservices.h"
#include "memorymail.h"
#include "memoryregistry.h"
#include "recordinglauncher.h"
#include "scriptedprompts.h"

namespace Marbellan::Testing {

struct FakeSystem
{
    ScriptedPrompts prompts;
    MemoryRegistry registry;
    RecordingLauncher launcher;
    MemoryMail mail;

    AboutServices services() { return {prompts, registry, launcher, mail, mail}; }
};

} // namespace Marbellan::Testing

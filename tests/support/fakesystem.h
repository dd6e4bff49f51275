#pragma once

// Stands in for every service the About box uses.
#include "aboutservices.h"
#include "memorymail.h"
#include "recordinglauncher.h"
#include "recordingregistry.h"
#include "scriptedprompts.h"

namespace Marbellan::Testing {

struct FakeSystem
{
    ScriptedPrompts prompts;
    RecordingRegistry registry;
    RecordingLauncher launcher;
    MemoryMail mail;

    AboutServices services() { return {prompts, registry, launcher, mail, mail}; }
};

} // namespace Marbellan::Testing

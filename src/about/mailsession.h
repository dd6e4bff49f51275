#pragma once

#include <cstdint>

namespace Marbellan {

using MailSessionId = std::int32_t;

// A session with the system's mail program. Every operation reports whether it worked.
class MailSession
{
public:
    virtual ~MailSession() = default;

    // May ask the user to log on to the mail program.
    virtual bool signOn() = 0;
    // 0 while no session is open.
    virtual MailSessionId sessionId() const = 0;
    virtual bool signOff() = 0;
};

} // namespace Marbellan

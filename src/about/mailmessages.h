#pragma once

#include "mailsession.h"

#include <QString>

namespace Marbellan {

// Hands the mail program what to send.
constexpr int MailActionSend = 2;

// One message being written through the mail program, in a session opened by MailSession.
class MailMessages
{
public:
    virtual ~MailMessages() = default;

    virtual bool setSessionId(MailSessionId id) = 0;
    // Starts a new, empty message.
    virtual bool compose() = 0;
    virtual bool setRecipientAddress(const QString &address) = 0;
    virtual bool setRecipientDisplayName(const QString &name) = 0;
    // MailActionSend opens the mail program's own window for the message, where
    // the user writes and sends it or gives up.
    virtual bool setAction(int action) = 0;
};

} // namespace Marbellan

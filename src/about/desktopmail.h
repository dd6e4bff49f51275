#pragma once

#include "mailmessages.h"
#include "mailsession.h"

#include <QUrl>

namespace Marbellan {

// Mail through the desktop's mail program: sending opens a mailto: link, which the
// desktop hands to the user's mail program. Sessions are our own bookkeeping.
class DesktopMail : public MailSession, public MailMessages
{
public:
    static QUrl mailtoUrl(const QString &address);

    bool signOn() override;
    MailSessionId sessionId() const override;
    bool signOff() override;

    bool setSessionId(MailSessionId id) override;
    bool compose() override;
    bool setRecipientAddress(const QString &address) override;
    bool setRecipientDisplayName(const QString &name) override;
    bool setAction(int action) override;

private:
    bool hasSession() const;

    MailSessionId m_lastSession = 0;
    MailSessionId m_session = 0;
    MailSessionId m_messageSession = 0;
    bool m_composing = false;
    QString m_address;
    QString m_displayName;
};

} // namespace Marbellan

#pragma once

#include "mailmessages.h"
#include "mailsession.h"

#include <QList>
#include <QSet>

namespace Marbellan {

// Mail that goes nowhere: records every step with its argument and fails the
// steps listed in failing.
class MemoryMail : public MailSession, public MailMessages
{
public:
    enum class Step {
        SignOn,
        SetSessionId,
        Compose,
        SetRecipientAddress,
        SetRecipientDisplayName,
        SetAction,
        SignOff,
    };
    struct Record
    {
        Step step;
        QString argument;
        bool operator==(const Record &) const = default;
    };

    // The id a successful sign-on gives.
    static constexpr MailSessionId GivenSessionId = 7001;

    bool signOn() override;
    MailSessionId sessionId() const override;
    bool signOff() override;

    bool setSessionId(MailSessionId id) override;
    bool compose() override;
    bool setRecipientAddress(const QString &address) override;
    bool setRecipientDisplayName(const QString &name) override;
    bool setAction(int action) override;

    QSet<Step> failing;
    QList<Record> records;

private:
    bool record(Step step, const QString &argument = QString());

    MailSessionId m_session = 0;
};

} // namespace Marbellan

/*
 * Stands in for a mail system by writing down what it was asked to do. The actions go through
 * record(), which also decides from the failing set whether the step succeeds.
 */
#include "memorymail.h"

namespace Marbellan {

bool MemoryMail::record(Step step, const QString &argument)
{
    // Appended before the verdict, so a step made to fail still shows in records.
    records.append({step, argument});
    return !failing.contains(step);
}

bool MemoryMail::signOn()
{
    if (!record(Step::SignOn))
        return false;
    m_session = GivenSessionId;
    return true;
}

MailSessionId MemoryMail::sessionId() const
{
    return m_session;
}

bool MemoryMail::signOff()
{
    // A failed sign-off keeps the session id, as a failed sign-on leaves it unchanged.
    if (!record(Step::SignOff))
        return false;
    m_session = 0;
    return true;
}

bool MemoryMail::setSessionId(MailSessionId id)
{
    return record(Step::SetSessionId, QString::number(id));
}

bool MemoryMail::compose()
{
    return record(Step::Compose);
}

bool MemoryMail::setRecipientAddress(const QString &address)
{
    return record(Step::SetRecipientAddress, address);
}

bool MemoryMail::setRecipientDisplayName(const QString &name)
{
    return record(Step::SetRecipientDisplayName, name);
}

bool MemoryMail::setAction(int action)
{
    return record(Step::SetAction, QString::number(action));
}

} // namespace Marbellan

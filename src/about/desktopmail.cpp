/*
 * Keeps the mail session and one draft message as plain state, and reaches the desktop only when a
 * send opens a mailto: link. The calls build on each other: signOn, setSessionId with the current
 * id, compose, the recipient, then setAction. From compose on, a step taken too early returns
 * false and leaves the draft as it was.
 */
#include "desktopmail.h"

#include <QDesktopServices>

namespace Marbellan {

QUrl DesktopMail::mailtoUrl(const QString &address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes a percent sign in the address literally, so "%41" is not turned into "A".
    url.setPath(address, QUrl::DecodedMode);
    return url;
}

bool DesktopMail::signOn()
{
    if (m_session != 0)
        return true;
    // Ids wrap from INT32_MAX to 1, because 0 means no session. A new id also keeps a message
    // still tied to the previous session from matching until setSessionId is called again.
    m_lastSession = m_lastSession == INT32_MAX ? 1 : m_lastSession + 1;
    m_session = m_lastSession;
    return true;
}

MailSessionId DesktopMail::sessionId() const
{
    return m_session;
}

bool DesktopMail::signOff()
{
    if (m_session == 0)
        return false;
    m_session = 0;
    m_composing = false;
    return true;
}

bool DesktopMail::hasSession() const
{
    return m_session != 0 && m_messageSession == m_session;
}

bool DesktopMail::setSessionId(MailSessionId id)
{
    m_messageSession = id;
    return hasSession();
}

bool DesktopMail::compose()
{
    if (!hasSession())
        return false;
    m_composing = true;
    m_address.clear();
    m_displayName.clear();
    return true;
}

bool DesktopMail::setRecipientAddress(const QString &address)
{
    if (!m_composing)
        return false;
    m_address = address;
    return true;
}

bool DesktopMail::setRecipientDisplayName(const QString &name)
{
    if (!m_composing)
        return false;
    m_displayName = name;
    return true;
}

// The display name has no place in a mailto: link; the mail program shows the address.
bool DesktopMail::setAction(int action)
{
    if (action != MailActionSend || !hasSession() || !m_composing || m_address.isEmpty())
        return false;
    const QUrl url = mailtoUrl(m_address);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace Marbellan

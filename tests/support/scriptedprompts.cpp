/*
 * No prompt waits for a person: the arguments are kept in lists for the test to read afterwards,
 * and file requests are answered from a queue the test filled beforehand.
 */
#include "scriptedprompts.h"

#include "programfacts.h"

namespace Marbellan {

void ScriptedPrompts::messageBox(QWidget *, const QString &text, const QString &title, const QString &heard)
{
    messages.append({text, title.isEmpty() ? ProgramTitle() : title, heard});
    if (whileMessageShown)
        whileMessageShown();
}

QString ScriptedPrompts::openFile(QWidget *, const QString &fileName, const QString &title,
                                  const QString &filter)
{
    fileRequests.append({fileName, title, filter});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

} // namespace Marbellan

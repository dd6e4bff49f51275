#pragma once

#include "prompts.h"

#include <QStringList>

#include <functional>

namespace Marbellan {

// Answers prompts from a script and records what was asked, for tests.
class ScriptedPrompts : public Prompts
{
public:
    struct Message
    {
        QString text;
        QString title;
        QString heard;
    };
    struct FileRequest
    {
        QString fileName;
        QString title;
        QString filter;
    };

    void messageBox(QWidget *owner, const QString &text, const QString &title = QString(),
                    const QString &heard = QString()) override;
    QString openFile(QWidget *owner, const QString &fileName, const QString &title,
                     const QString &filter) override;

    QList<Message> messages;
    // Runs while a message box is up, after it is recorded: what a player does
    // meanwhile (Exit, say).
    std::function<void()> whileMessageShown;
    QList<FileRequest> fileRequests;
    // Answers for openFile, taken in order; "" once they run out.
    QStringList fileAnswers;
};

} // namespace Marbellan

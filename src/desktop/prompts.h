#pragma once

#include <QString>

class QWidget;

namespace Marbellan {

// The modal questions the program asks, behind one seam so tests can answer them.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // Modal, OK only, no icon. An empty title means the program's title. A screen
    // reader hears heard, when given, where it would hear the title: a box that
    // follows a move tells what the eye reads off the board.
    virtual void messageBox(QWidget *owner, const QString &text, const QString &title = QString(),
                            const QString &heard = QString()) = 0;
    // filter is "description|pattern". Returns the chosen path, or "" when cancelled.
    virtual QString openFile(QWidget *owner, const QString &fileName, const QString &title,
                             const QString &filter) = 0;
};

class QtPrompts : public Prompts
{
public:
    void messageBox(QWidget *owner, const QString &text, const QString &title = QString(),
                    const QString &heard = QString()) override;
    QString openFile(QWidget *owner, const QString &fileName, const QString &title,
                     const QString &filter) override;
};

} // namespace Marbellan

#pragma once

#include "clickgesture.h"

#include <QLabel>

namespace Marbellan {

// A label that reports a left-button click: a press on it and a release still over
// it. A double-click is one click.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    ClickGesture m_gesture;
};

} // namespace Marbellan

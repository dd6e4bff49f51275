#pragma once

#include <QLabel>

namespace Marbellan {

// A label that reports a left-button click: a press on it and a release still over
// it. The second press of a double-click starts no click, so a double-click is one.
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
    bool m_leftPressed = false;
};

} // namespace Marbellan

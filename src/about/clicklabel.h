#pragma once

#include <QLabel>

namespace Marbellan {

// A label that reports a left-button click: a press on it and a release still over it.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace Marbellan

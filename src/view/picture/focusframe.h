#pragma once

#include <QWidget>

namespace Marbellan {

// The keyboard's mark around one cell, a child above the board surface. It only
// draws on the screen: the surface's own picture of the cells stays as it was.
class FocusFrame : public QWidget
{
    Q_OBJECT

public:
    explicit FocusFrame(QWidget *surface);

    // Over cell (col, row) of the board, shown.
    void showAt(int col, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Marbellan

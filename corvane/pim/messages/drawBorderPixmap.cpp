#include "pim/messages/drawBorderPixmap.h"

#include <QPainter>
#include <QPixmap>
#include <QRect>

void drawBorderPixmap(QPainter* painter, const QRect& target, const QPixmap& picture, const QRect& margins)
{
    if (!painter || picture.isNull())
        return;
    const int x1 = target.left(), y1 = target.top(), x2 = target.right(), y2 = target.bottom();
    const int pw = picture.width(), ph = picture.height();
    const int L = margins.left(), T = margins.top(), R = margins.right(), B = margins.bottom();
    auto part = [&](int sx, int sy, int sw, int sh, int tx1, int ty1, int tx2, int ty2) {
        painter->drawPixmap(QRect(QPoint(tx1, ty1), QPoint(tx2, ty2)), picture, QRect(sx, sy, sw, sh));
    };
    part(0, 0, L, T, x1, y1, x1 + L - 1, y1 + T - 1);
    part(pw - R, 0, R, T, x2 - R + 1, y1, x2, y1 + T - 1);
    part(0, ph - B, L, B, x1, y2 - B + 1, x1 + L - 1, y2);
    part(pw - R, ph - B, R, B, x2 - R + 1, y2 - B + 1, x2, y2);
    part(L, 0, pw - L - R, T, x1 + L, y1, x2 - R, y1 + T - 1);
    part(0, T, L, ph - T - B, x1, y1 + T, x1 + L - 1, y2 - B);
    part(pw - R, T, R, ph - T - B, x2 - R + 1, y1 + T, x2, y2 - B);
    part(L, ph - B, pw - L - R, B, x1 + L, y2 - B + 1, x2 - R, y2);
    part(L, T, pw - L - R, ph - T - B, x1 + L, y1 + T, x2 - R, y2 - B);
}

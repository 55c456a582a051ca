#pragma once

class QPainter;
class QPixmap;
class QRect;

// Draws picture into target in nine parts: the corners at their own size, the edges
// stretched along one direction and the centre in both. margins carries the unscaled
// left, top, right and bottom widths in its left, top, right and bottom coordinates.
void drawBorderPixmap(QPainter* painter, const QRect& target, const QPixmap& picture, const QRect& margins);

#pragma once

#include "FrameworkGlobal.h"

class QColor;
class QSize;
class QWidget;

// Dragging a colour out of one of the colour dialog's widgets: the colour travels as
// colour data and as its name, with a sample of it, outlined in black, as the drag
// picture. Returns once the drag is over.
class FRAMEWORK_EXPORT OvColorDrag
{
public:
    static void exec(QWidget* source, const QColor& color, const QSize& sampleSize);
};

/*
 * Sets a name and a start size and adds no child widgets.
 */
#include "repair/wizard/DRStatusFrame.h"

DRStatusFrame::DRStatusFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("DRStatusFrameClass"));
    resize(400, 300);
}

#pragma once

#include "FrameworkGlobal.h"

#include <QFrame>
#include <QRect>

// The panel behind every frameless window's children. It carries no behaviour of
// its own: it follows its parent's size, stays at the bottom of the stacking order
// and lets the skin paint the window body through the name "ovBackgroundFrame".
class FRAMEWORK_EXPORT OvBackgroundWidget : public QFrame
{
    Q_OBJECT

public:
    explicit OvBackgroundWidget(QWidget* parent);

public slots:
    void updateOnParentSize(QRect rcParent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#pragma once

#include "FrameworkGlobal.h"

#include <QSpinBox>

// A 0-255 spin box for one colour component. Values set by the program do not emit
// valueChanged, so only the user's edits are reported back to the dialog.
class FRAMEWORK_EXPORT QColSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit QColSpinBox(QWidget* parent = nullptr);

    void setValue(int value);
};

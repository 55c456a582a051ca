#pragma once

#include <QFrame>

// The empty first page of the repair wizard's stack; no step of the wizard shows it.
class DRStatusFrame : public QFrame
{
    Q_OBJECT

public:
    explicit DRStatusFrame(QWidget* parent = nullptr);
};

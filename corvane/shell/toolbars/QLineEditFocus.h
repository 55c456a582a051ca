#pragma once

#include <QLineEdit>

// The search box's text field: a line edit that reports focus changes and presses.
class QLineEditFocus : public QLineEdit
{
    Q_OBJECT

public:
    explicit QLineEditFocus(QWidget* parent = nullptr);
    ~QLineEditFocus() override;

signals:
    void infocus();
    void outfocus();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

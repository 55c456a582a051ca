#pragma once

#include <QLineEdit>

// A line edit that reports its focus changes and presses as signals.
class IMLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit IMLineEdit(QWidget* parent = nullptr);
    ~IMLineEdit() override;

signals:
    void infocus();
    void outfocus();
    void clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

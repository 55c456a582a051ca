#include "shell/toolbars/QLineEditFocus.h"

QLineEditFocus::QLineEditFocus(QWidget* parent)
    : QLineEdit(parent)
{
}

QLineEditFocus::~QLineEditFocus() = default;

void QLineEditFocus::mousePressEvent(QMouseEvent* event)
{
    // The field's own handling first, so a press still places the cursor and starts
    // a selection as in any other text field.
    QLineEdit::mousePressEvent(event);
    emit clicked();
}

void QLineEditFocus::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit infocus();
}

void QLineEditFocus::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit outfocus();
}

#include "pim/contacts/edit/IMLineEdit.h"

IMLineEdit::IMLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

IMLineEdit::~IMLineEdit() = default;

void IMLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit infocus();
}

void IMLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit outfocus();
}

void IMLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit clicked();
}

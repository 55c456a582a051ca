/*
 * Draws a check box over the first header section and turns a mouse click on it into a new check
 * state. The mouse handlers record whether the pointer is in the box and whether it was pressed
 * there, and painting reads these flags to pick the look. Geometry comes from one place, so the
 * drawn box and the clickable area are the same. The base class handlers still run, and they
 * report the pressed section that a release is checked against.
 */
#include "tracks/CheckBoxHeader.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

CheckBoxHeader::CheckBoxHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    connect(this, &QHeaderView::sectionPressed, this, &CheckBoxHeader::onColumnPressed);
    // The box is highlighted under the mouse, so moves arrive without a button too.
    viewport()->setMouseTracking(true);
}

CheckBoxHeader::~CheckBoxHeader() = default;

void CheckBoxHeader::setCheckState(Qt::CheckState state)
{
    m_checkState = state;
    updateBox();
}

void CheckBoxHeader::setCheckable(bool checkable)
{
    m_bCheckable = checkable;
    updateBox();
}

void CheckBoxHeader::onColumnPressed(int section) { m_pressedSection = section; }

QRect CheckBoxHeader::checkBoxRect() const
{
    QRect section = viewport()->rect();
    const int left = sectionViewportPosition(m_checkBoxSection);
    section.setLeft(left);
    // QRect counts its right edge as part of the rectangle: a section at 0 that is 30 wide ends at
    // 29.
    section.setRight(left + sectionSize(m_checkBoxSection) - 1);

    const QStyle* headerStyle = style() ? style() : QApplication::style();
    QStyleOptionButton option;
    option.rect = section;
    QRect box = headerStyle->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // A style that puts the indicator flush with the section's edge gets its focus margin plus one
    // pixel as a gap.
    if (box.left() == section.left())
        box.moveLeft(section.left() + headerStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this) + 1);
    return box;
}

void CheckBoxHeader::updateBox() { viewport()->update(); }

void CheckBoxHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Whatever the base class changes on the painter is undone before the box is drawn.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != m_checkBoxSection)
        return;

    const QRect box = checkBoxRect();
    QStyleOptionButton option;
    option.rect = box;
    if (m_bCheckable)
        option.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        option.state |= QStyle::State_Active;
    if (m_bHoverInBox && m_bCheckable) {
        option.state |= QStyle::State_MouseOver;
        if (m_bPressedInBox)
            option.state |= QStyle::State_Sunken;
    }
    // A table without rows has nothing to check: its box is drawn empty.
    const Qt::CheckState shown = m_bCheckable ? m_checkState : Qt::Unchecked;
    option.state |= shown == Qt::Checked            ? QStyle::State_On
                    : shown == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                    : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, nullptr);
}

void CheckBoxHeader::mousePressEvent(QMouseEvent* event)
{
    if (checkBoxRect().contains(event->position().toPoint())) {
        m_bPressedInBox = true;
        updateBox();
    }
    QHeaderView::mousePressEvent(event);
}

void CheckBoxHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that started elsewhere in the first section and ends in the box counts too.
    if (m_bCheckable && checkBoxRect().contains(event->position().toPoint()) && m_pressedSection == m_checkBoxSection) {
        // A partly checked box becomes Checked, as an unchecked one does. The new state is stored
        // before the signal, so a slot may read it or replace it with setCheckState.
        m_checkState = m_checkState == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        emit checkStateChanged(m_checkState);
        updateBox();
    }
    m_bPressedInBox = false;
    updateBox();
    QHeaderView::mouseReleaseEvent(event);
}

void CheckBoxHeader::mouseMoveEvent(QMouseEvent* event)
{
    const bool inBox = checkBoxRect().contains(event->position().toPoint());
    // Moves arrive constantly with mouse tracking on; only crossing the box's edge repaints.
    if (inBox != m_bHoverInBox) {
        m_bHoverInBox = inBox;
        updateBox();
    }
    QHeaderView::mouseMoveEvent(event);
}

void CheckBoxHeader::leaveEvent(QEvent* event)
{
    if (m_bHoverInBox) {
        m_bHoverInBox = false;
        updateBox();
    }
    QHeaderView::leaveEvent(event);
}

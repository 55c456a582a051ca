#pragma once

#include <QHash>
#include <QStackedWidget>

#include <functional>

// A stack of pages of the main window: its own, and those of the pages that stack pages
// of their own. The form makes each page as a child of the stack (the form names the
// stack a plain widget for that), not parentless as for a stacked widget, so that the
// page and everything on it is styled once, where it stays: moving a widget into another
// re-applies the application's style sheet to every widget below it, and the pages hold
// most of the window. takeChildPages then stacks them in the order they were made, the
// first one shown.
//
// A page that a start does not show may be an empty slot with a maker: the slot keeps
// the page's place and name in the stack, and its content is made, inside the slot,
// the first time the page is shown or asked for.
class MainPageStack : public QStackedWidget
{
    Q_OBJECT
public:
    // Makes the content of a slot as a child of the slot.
    using PageMaker = std::function<QWidget*(QWidget* slot)>;

    explicit MainPageStack(QWidget* parent = nullptr);

    // Stacks every child widget that is not stacked yet, in the order they were made.
    void takeChildPages();

    // The slot's content is made by maker when the slot is first shown or made.
    void setPageMaker(QWidget* slot, PageMaker maker);
    // Makes the slot's content now if it is still waiting for it; true when the slot
    // has its content (or never waited for one).
    bool makePage(QWidget* slot);
    // Whether the slot still waits for its content.
    bool isWaiting(QWidget* slot) const { return m_makers.contains(slot); }
    // Makes the page's content if it waits, then shows the page.
    void showPage(QWidget* page);

private:
    QHash<QWidget*, PageMaker> m_makers;
};

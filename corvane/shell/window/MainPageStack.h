#pragma once

#include <QStackedWidget>

// The stack of the main window's pages. The form makes each page as a child of the stack
// (the form names the stack a plain widget for that), not parentless as for a stacked
// widget, so that the page and everything on it is styled once, where it stays: moving a
// widget into another re-applies the application's style sheet to every widget below it,
// and the pages hold most of the window. takeChildPages then stacks them in the order
// they were made, the first one shown.
class MainPageStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit MainPageStack(QWidget* parent = nullptr);

    // Stacks every child widget that is not stacked yet, in the order they were made.
    void takeChildPages();
};

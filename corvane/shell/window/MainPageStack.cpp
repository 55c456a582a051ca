#include "shell/window/MainPageStack.h"

MainPageStack::MainPageStack(QWidget* parent)
    : QStackedWidget(parent)
{
}

void MainPageStack::takeChildPages()
{
    // A copy: stacking a page does not reorder the children, but nothing here relies on it.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* page = qobject_cast<QWidget*>(child);
        if (page && !page->isWindow() && indexOf(page) < 0)
            addWidget(page);
    }
    if (count() > 0)
        setCurrentIndex(0);
}

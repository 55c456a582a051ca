#include "shell/window/MainPageStack.h"

#include <QLayout>

MainPageStack::MainPageStack(QWidget* parent)
    : QStackedWidget(parent)
{
    // A page made current by any road gets its content.
    connect(this, &QStackedWidget::currentChanged, this, [this](int index) { makePage(widget(index)); });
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

void MainPageStack::setPageMaker(QWidget* slot, PageMaker maker)
{
    if (!slot || !maker)
        return;
    m_makers.insert(slot, std::move(maker));
    if (slot == currentWidget())
        makePage(slot);
}

bool MainPageStack::makePage(QWidget* slot)
{
    if (!slot)
        return false;
    const auto found = m_makers.find(slot);
    if (found == m_makers.end())
        return true;
    // Taken out first: the maker may show pages itself.
    const PageMaker maker = found.value();
    m_makers.erase(found);
    QWidget* content = maker(slot);
    if (!content)
        return false;
    if (QLayout* layout = slot->layout())
        layout->addWidget(content);
    // Laid out in a slot that is already on screen, it is shown at once, not later.
    if (slot->isVisible())
        content->show();
    return true;
}

void MainPageStack::showPage(QWidget* page)
{
    makePage(page);
    setCurrentWidget(page);
}

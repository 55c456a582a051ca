#pragma once

#include <QWidget>

// Creates a content window of type T together with its frame (Base: OvDialogEx or
// OvMainWindow) in one object. The content is made with the parent the frame gives it
// (the caller's, or the frame's own place for it), then laid into the frame; the
// container owns it and deletes it before the frame goes, so a content's destructor
// still sees its frame.
template <class T, class Base>
class OvBaseContainer : public Base
{
public:
    OvBaseContainer(QWidget* parent, bool showTitleBar)
        : Base(parent)
    {
        m_pContent = new T(Base::contentPlace(parent));
        Base::prevSetContentWindow(m_pContent);
        // The frame moves the content into its layout. Every move of a widget re-applies
        // the application's style sheet to all the widgets below it, so the content is
        // moved once, there, and not first into the frame and again into its layout.
        Base::setContentWindow(m_pContent, showTitleBar);
        if (!this->isAncestorOf(m_pContent))
            m_pContent->setParent(this);
        Base::postSetContentWindow(m_pContent);
    }

    ~OvBaseContainer() override
    {
        if (m_pContent) {
            delete m_pContent;
            m_pContent = nullptr;
        }
    }

    T* m_pContent = nullptr;
};

/*
 * Gives a dialog that has built its own layout a frameless window with a title bar and a shaped
 * outline. The derived class must call postCreateDerivedDialog after creating its layout; from
 * then on, resizes and skin changes refresh the window shape through the frame.
 */
#include "OvDialogBase.h"

#include "OvBackgroundWidget.h"
#include "OvResourceMgr.h"
#include "OvWidgetFrame.h"

#include <QLayout>

OvDialogBase::OvDialogBase(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("ovDialogEx"));
    m_pBackground = new OvBackgroundWidget(this);
    OvResourceMgr* resources = OvResourceMgr::instance();
    connect(resources, &OvResourceMgr::skinChanged, this, &OvDialogBase::on_skinChanged);
    connect(resources, &OvResourceMgr::languageChanged, this, &OvDialogBase::on_languageChanged);
}

OvDialogBase::~OvDialogBase() = default;

void OvDialogBase::postCreateDerivedDialog()
{
    const Qt::WindowFlags hints = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                  | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;
    // Keeps just the listed hints that the dialog already has. Changing the flags hides a visible
    // window, so this belongs before the dialog is shown.
    setWindowFlags((windowFlags() & hints) | Qt::FramelessWindowHint | Qt::Dialog);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    if (!m_pWidgetFrame) {
        m_pWidgetFrame = new OvWidgetFrame(this);
        m_pWidgetFrame->attachWidget(this, false);
    }
    if (QLayout* own = layout()) {
        // The menu bar place puts the title bar above the content without taking a cell of the
        // derived dialog's layout.
        own->setMenuBar(m_pWidgetFrame->titleBar());
        own->update();
    }
    updateWindowMask();
}

void OvDialogBase::updateWindowMask()
{
    // Resize events can arrive before the frame exists.
    if (m_pWidgetFrame)
        m_pWidgetFrame->updateWindowMask();
}

void OvDialogBase::resizeEvent(QResizeEvent* event)
{
    updateWindowMask();
    QDialog::resizeEvent(event);
}

void OvDialogBase::on_skinChanged(QString strSkinName)
{
    Q_UNUSED(strSkinName);
    updateWindowMask();
}

void OvDialogBase::on_languageChanged(QString strLangName) { Q_UNUSED(strLangName); }

/*
 * Wraps one content widget in a frameless window and keeps the two in step. setContentWindow
 * copies the content's button hints, title and icon, builds the frame around it and then watches
 * it with an event filter. Escape and closing are handed to the content first, and a content that
 * is a dialog ends the frame through its own signals. The content is held by a weak pointer, so
 * the handlers check it before use.
 */
#include "OvDialogEx.h"

#include "OvBackgroundWidget.h"
#include "OvResourceMgr.h"
#include "OvWidgetFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>

namespace {
const Qt::WindowFlags kButtonHints = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

OvDialogEx::OvDialogEx(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ovDialogEx"));
    m_pBackground = new OvBackgroundWidget(this);
    OvResourceMgr* resources = OvResourceMgr::instance();
    connect(resources, &OvResourceMgr::skinChanged, this, &OvDialogEx::on_skinChanged);
    connect(resources, &OvResourceMgr::languageChanged, this, &OvDialogEx::on_languageChanged);
}

OvDialogEx::~OvDialogEx() = default;

bool OvDialogEx::prevSetContentWindow(QWidget* content)
{
    if (!content)
        return false;
    // The search covers all levels below the content, but only buttons that exist now; a button
    // created later keeps its own focus and default settings.
    const QList<QPushButton*> buttons = content->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    return true;
}

bool OvDialogEx::postSetContentWindow(QWidget* content)
{
    Q_UNUSED(content);
    return true;
}

QWidget* OvDialogEx::contentWindow() const { return m_pContent; }

void OvDialogEx::setInitialSize(QSize size)
{
    m_initialWidth = size.width();
    m_initialHeight = size.height();
}

OvWidgetFrame* OvDialogEx::widgetFrame() const { return m_pWidgetFrame; }

void OvDialogEx::updateWindowFlag()
{
    if (!m_pContent)
        return;
    const Qt::WindowFlags contentFlags = m_pContent->windowFlags();
    // The frame's own button hints are replaced by the content's: a content with only the close
    // hint leaves the frame without minimize and maximize. Staying on top is only ever added here,
    // not removed.
    Qt::WindowFlags flags = (windowFlags() & ~kButtonHints) | (contentFlags & kButtonHints);
    if (contentFlags.testFlag(Qt::WindowStaysOnTopHint))
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
}

bool OvDialogEx::setContentWindow(QWidget* content, bool showTitleBar)
{
    if (m_pContent || !content)
        return false;

    m_pContent = content;
    updateWindowFlag();
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The content may be any widget, so the optional signal is looked up by name at run time;
    // connecting without this check would log a warning for contents that lack it.
    const QByteArray flagSignal = QMetaObject::normalizedSignature("windowFlagChange(Qt::WindowFlags)");
    if (content->metaObject()->indexOfSignal(flagSignal.constData()) >= 0) {
        connect(content, SIGNAL(windowFlagChange(Qt::WindowFlags)), this, SLOT(on_windowFlagChange(Qt::WindowFlags)));
    }

    m_pWidgetFrame = new OvWidgetFrame(this);
    m_pWidgetFrame->attachWidget(this, false);
    m_pWidgetFrame->layOutContent(content, QStringLiteral("ovDialogExClient"), showTitleBar);

    setWindowTitle(content->windowTitle());
    setWindowIcon(content->windowIcon());
    content->installEventFilter(this);
    updateWindowMask();

    // A dialog content that ends ends the frame with the same result.
    if (auto* dialog = qobject_cast<QDialog*>(content)) {
        // Carries custom results as well: done(2) in the content emits neither accepted nor
        // rejected, so the 2 reaches the frame only this way.
        connect(dialog, &QDialog::finished, this, &QDialog::done);
        connect(dialog, &QDialog::accepted, this, &QDialog::accept);
        connect(dialog, &QDialog::rejected, this, &QDialog::reject);
    }
    return true;
}

void OvDialogEx::on_windowFlagChange(Qt::WindowFlags flag) { emit windowFlagChange(flag); }

bool OvDialogEx::handleKeyPress(QKeyEvent* event)
{
    // For a content that is not a dialog this returns false, and Escape is left to QDialog, which
    // rejects the frame itself.
    auto* dialog = qobject_cast<QDialog*>(m_pContent.data());
    if (dialog && event->key() == Qt::Key_Escape) {
        dialog->reject();
        return true;
    }
    return false;
}

void OvDialogEx::keyPressEvent(QKeyEvent* event)
{
    if (handleKeyPress(event))
        return;
    QDialog::keyPressEvent(event);
}

bool OvDialogEx::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pContent && watched == m_pContent) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (handleKeyPress(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        // Title and icon changes are copied and then passed on, so the content still receives
        // them.
        case QEvent::WindowTitleChange: setWindowTitle(m_pContent->windowTitle()); break;
        case QEvent::WindowIconChange: setWindowIcon(m_pContent->windowIcon()); break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OvDialogEx::closeEvent(QCloseEvent* event)
{
    if (!m_pContent) {
        QDialog::closeEvent(event);
        return;
    }
    // close() returns false when the content refuses, and the frame then stays open too.
    event->setAccepted(m_pContent->close());
}

void OvDialogEx::resizeEvent(QResizeEvent* event)
{
    if (m_initialWidth >= 0 && m_initialHeight >= 0) {
        const QSize size(m_initialWidth, m_initialHeight);
        // Cleared before resize(), which can deliver another resize event at once; with the size
        // still set, that event would enter this branch again. After setInitialSize(400 x 300),
        // the first event is answered with a resize to 400 x 300 and later ones take the normal
        // path.
        m_initialWidth = -1;
        m_initialHeight = -1;
        event->ignore();
        resize(size);
        updateWindowMask();
        return;
    }
    updateWindowMask();
    QDialog::resizeEvent(event);
}

void OvDialogEx::updateWindowMask()
{
    // There is no frame before setContentWindow, yet resize events and skin changes can already
    // arrive.
    if (m_pWidgetFrame)
        m_pWidgetFrame->updateWindowMask();
}

void OvDialogEx::on_skinChanged(QString strSkinName)
{
    Q_UNUSED(strSkinName);
    updateWindowMask();
}

void OvDialogEx::on_languageChanged(QString strLangName) { Q_UNUSED(strLangName); }

/*
 * Hosts two widgets supplied by the caller and runs a promotion button whose enabled state follows
 * a stored address. The address is not cached: it is read again at construction, at each show,
 * when the pointer enters and at the click itself.
 */
#include "OvWinMenuBarEx.h"

#include "OvPromotionSettings.h"
#include "ui_OvWinMenuBarEx.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QEvent>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

OvWinMenuBarEx::OvWinMenuBarEx(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::OvWinMenuBarEx>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnPromotion, &QToolButton::clicked, this, &OvWinMenuBarEx::on_promotion);
    refreshPromotion();
}

OvWinMenuBarEx::~OvWinMenuBarEx() = default;

void OvWinMenuBarEx::placeInto(QWidget* container, QWidget* widget)
{
    if (!widget)
        return;
    widget->setParent(container);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(widget);
    // Giving a widget a new parent hides it, so it has to be shown again here.
    widget->show();
}

void OvWinMenuBarEx::setMenuBarWidget(QWidget* widget) { placeInto(m_ui->menuBarContainer, widget); }

void OvWinMenuBarEx::setUserWidget(QWidget* widget) { placeInto(m_ui->userWndContainer, widget); }

QString OvWinMenuBarEx::promotionAddress() { return OvPromotionSettings::address().trimmed(); }

void OvWinMenuBarEx::refreshPromotion()
{
    // Without an address to open, the button opens nothing and stays off.
    m_ui->btnPromotion->setEnabled(!promotionAddress().isEmpty());
}

void OvWinMenuBarEx::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    refreshPromotion();
}

void OvWinMenuBarEx::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    // A show event alone would miss an address stored while the bar is already on screen.
    refreshPromotion();
}

void OvWinMenuBarEx::on_promotion()
{
    // The button's state can be older than the settings, so the address is fetched and tested once
    // more.
    const QString address = promotionAddress();
    if (address.isEmpty())
        return;
    // The stored address comes from a downloaded promotion document: only web
    // pages are handed to the system, never local files or programs.
    const QUrl url(address);
    // An address without a scheme yields an empty string here and is dropped silently.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

void OvWinMenuBarEx::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

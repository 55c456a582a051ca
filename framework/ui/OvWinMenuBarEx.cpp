#include "OvWinMenuBarEx.h"

#include "OvProductInfo.h"
#include "OvSettings.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

OvWinMenuBarEx::OvWinMenuBarEx(QWidget* parent)
    : QFrame(parent)
{
    m_form = new Form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvWinMenuBarEx"));
    resize(150, 20);

    Form& f = *m_form;
    f.horizontalLayout_2 = new QHBoxLayout(this);
    f.horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    f.horizontalLayout_2->setSpacing(0);
    f.horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    f.menuBarContainer = new QWidget(this);
    f.menuBarContainer->setObjectName(QStringLiteral("menuBarContainer"));
    f.menuBarContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    f.horizontalLayout_2->addWidget(f.menuBarContainer);
    f.userWndContainer = new QWidget(this);
    f.userWndContainer->setObjectName(QStringLiteral("userWndContainer"));
    f.horizontalLayout_2->addWidget(f.userWndContainer);
    f.horizontalLayout = new QHBoxLayout();
    f.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    f.horizontalLayout->setSpacing(0);
    f.btnPromotion = new QToolButton(this);
    f.btnPromotion->setObjectName(QStringLiteral("btnPromotion"));
    f.btnPromotion->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    f.horizontalLayout->addWidget(f.btnPromotion);
    f.horizontalLayout_2->addLayout(f.horizontalLayout);

    retranslateForm();
    connect(f.btnPromotion, &QToolButton::clicked, this, &OvWinMenuBarEx::on_promotion);
}

OvWinMenuBarEx::~OvWinMenuBarEx() { delete m_form; }

void OvWinMenuBarEx::retranslateForm() { m_form->btnPromotion->setText(tr("Promotion")); }

void OvWinMenuBarEx::placeInto(QWidget* container, QWidget* widget)
{
    if (!widget)
        return;
    widget->setParent(container);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(widget);
    widget->show();
}

void OvWinMenuBarEx::setMenuBarWidget(QWidget* widget) { placeInto(m_form->menuBarContainer, widget); }

void OvWinMenuBarEx::setUserWidget(QWidget* widget) { placeInto(m_form->userWndContainer, widget); }

void OvWinMenuBarEx::on_promotion()
{
    const QString defaultUrl = OvProductInfo::instance()->extendParam(QStringLiteral("homePageUrl"));
    const QString address = OvSettings::instance()->applicationParam(QStringLiteral("url_1"), defaultUrl).toString();
    if (address.isEmpty())
        return;
    // The stored address comes from a downloaded promotion document: only web
    // pages are handed to the system, never local files or programs.
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

void OvWinMenuBarEx::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
}

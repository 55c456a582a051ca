#include "OvMessageBox.h"

#include "OvDialogContainer.h"
#include "OvResourceMgr.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

OvMessageBox::OvMessageBox(QWidget* parent)
    : QDialog(parent)
{
    m_form = new Form;
    Form& f = *m_form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvMessageBox"));
    resize(400, 83);
    setMinimumSize(400, 0);

    f.verticalLayout_2 = new QVBoxLayout(this);
    f.verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    f.verticalLayout_2->setSpacing(0);
    f.verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    f.frmContent = new QFrame(this);
    f.frmContent->setObjectName(QStringLiteral("frmContent"));
    f.frmContent->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    f.horizontalLayout = new QHBoxLayout(f.frmContent);
    f.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    f.horizontalLayout->setSpacing(6);
    f.horizontalLayout->setContentsMargins(9, 9, 9, 9);

    f.frmContentContainer = new QFrame(f.frmContent);
    f.frmContentContainer->setObjectName(QStringLiteral("frmContentContainer"));
    f.horizontalLayout_2 = new QHBoxLayout(f.frmContentContainer);
    f.horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    f.horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    f.labelicon = new QLabel(f.frmContentContainer);
    f.labelicon->setObjectName(QStringLiteral("labelicon"));
    f.horizontalLayout_2->addWidget(f.labelicon);
    f.labelinfo = new QLabel(f.frmContentContainer);
    f.labelinfo->setObjectName(QStringLiteral("labelinfo"));
    f.labelinfo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    f.labelinfo->setMinimumSize(0, 40);
    f.labelinfo->setWordWrap(true);
    f.labelinfo->setOpenExternalLinks(true);
    f.horizontalLayout_2->addWidget(f.labelinfo);
    f.horizontalLayout->addWidget(f.frmContentContainer);
    f.verticalLayout_2->addWidget(f.frmContent);

    f.frmButtonBoxBackGround = new QFrame(this);
    f.frmButtonBoxBackGround->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    f.frmButtonBoxBackGround->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    f.verticalLayout = new QVBoxLayout(f.frmButtonBoxBackGround);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(6);
    f.verticalLayout->setContentsMargins(0, 0, 0, 0);
    f.buttonBox = new QDialogButtonBox(f.frmButtonBoxBackGround);
    f.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    f.buttonBox->setOrientation(Qt::Horizontal);
    f.buttonBox->setStandardButtons(QDialogButtonBox::Ok);
    f.verticalLayout->addWidget(f.buttonBox);
    f.verticalLayout_2->addWidget(f.frmButtonBoxBackGround);

    // The frame takes both hints over: no close button, above other windows.
    setWindowFlags((windowFlags() & ~Qt::WindowCloseButtonHint) | Qt::WindowStaysOnTopHint);
    connect(f.buttonBox, &QDialogButtonBox::clicked, this, &OvMessageBox::buttonClicked);
}

OvMessageBox::~OvMessageBox() { delete m_form; }

void OvMessageBox::setMsgTitle(const QString& title) { setWindowTitle(title); }

void OvMessageBox::setLabelInfo(const QString& text) { m_form->labelinfo->setText(text); }

void OvMessageBox::setIcon(const QIcon& icon)
{
    const int side = int(32 * OvResourceMgr::getZoomDPI());
    m_form->labelicon->setPixmap(icon.pixmap(QSize(side, side), QIcon::Normal, QIcon::On));
}

void OvMessageBox::setIcon(OvMessageBox::Icon kind)
{
    m_iconKind = kind;
    setIcon(messageBoxIcon(kind));
}

QIcon OvMessageBox::messageBoxIcon(OvMessageBox::Icon kind) const
{
    QStyle* style = QApplication::style();
    switch (kind) {
    case Information: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case Warning: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case Critical: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case Question: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case OK: return m_iconOK;
    case Wrong: return m_iconWrong;
    default: return QIcon();
    }
}

QIcon OvMessageBox::iconOK() const { return m_iconOK; }

void OvMessageBox::setIconOK(const QIcon& icon)
{
    m_iconOK = icon;
    if (m_iconKind == OK)
        setIcon(OK);
}

QIcon OvMessageBox::iconWrong() const { return m_iconWrong; }

void OvMessageBox::setIconWrong(const QIcon& icon)
{
    m_iconWrong = icon;
    if (m_iconKind == Wrong)
        setIcon(Wrong);
}

void OvMessageBox::setButtons(QDialogButtonBox::StandardButtons buttons)
{
    m_form->buttonBox->setStandardButtons(buttons);
    // No button becomes default by taking the focus; only setDefaultButton chooses.
    const QList<QPushButton*> pushButtons = findChildren<QPushButton*>();
    for (QPushButton* pushButton : pushButtons) {
        pushButton->setFocusPolicy(Qt::NoFocus);
        pushButton->setAutoDefault(false);
    }
}

QPushButton* OvMessageBox::addButton(QDialogButtonBox::StandardButton which)
{
    return m_form->buttonBox->addButton(which);
}

QPushButton* OvMessageBox::addButton(const QString& text, QDialogButtonBox::StandardButton which)
{
    QPushButton* pushButton = m_form->buttonBox->addButton(which);
    if (pushButton)
        pushButton->setText(text);
    return pushButton;
}

QAbstractButton* OvMessageBox::button(QDialogButtonBox::StandardButton which) const
{
    return m_form->buttonBox->button(which);
}

void OvMessageBox::setDefaultButton(QPushButton* pushButton)
{
    if (pushButton && m_form->buttonBox->buttons().contains(pushButton))
        pushButton->setDefault(true);
}

void OvMessageBox::setDefaultButton(QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox* box = m_form->buttonBox;
    if (which != QDialogButtonBox::NoButton) {
        setDefaultButton(box->button(which));
        return;
    }
    // The first accept-role button in ascending order of the standard values.
    for (quint64 value = QDialogButtonBox::Ok; value <= QDialogButtonBox::RestoreDefaults; value <<= 1) {
        QPushButton* candidate = box->button(QDialogButtonBox::StandardButton(value));
        if (candidate && box->buttonRole(candidate) == QDialogButtonBox::AcceptRole) {
            setDefaultButton(candidate);
            return;
        }
    }
}

void OvMessageBox::buttonClicked(QAbstractButton* clicked) { done(m_form->buttonBox->standardButton(clicked)); }

void OvMessageBox::changeEvent(QEvent* event) { QDialog::changeEvent(event); }

template <class IconArg>
QDialogButtonBox::StandardButton OvMessageBox::run(QWidget* parent, const QString& title, const QString& text,
                                                   const IconArg& icon, QDialogButtonBox::StandardButtons buttons,
                                                   QDialogButtonBox::StandardButton defaultButton)
{
    OvDialogContainer<OvMessageBox> box(parent, true);
    OvMessageBox* content = box.m_pContent;
    content->setWindowTitle(title);
    content->setLabelInfo(text);
    content->setIcon(icon);
    content->setButtons(buttons);
    content->setDefaultButton(defaultButton);
    const int result = box.exec();
    if (result == -1)
        return QDialogButtonBox::Cancel;
    return QDialogButtonBox::StandardButton(result);
}

QDialogButtonBox::StandardButton OvMessageBox::message(QWidget* parent, const QString& title, const QString& text,
                                                       OvMessageBox::Icon icon,
                                                       QDialogButtonBox::StandardButtons buttons,
                                                       QDialogButtonBox::StandardButton defaultButton)
{
    return run(parent, title, text, icon, buttons, defaultButton);
}

QDialogButtonBox::StandardButton OvMessageBox::message(QWidget* parent, const QString& title, const QString& text,
                                                       const QIcon& icon, QDialogButtonBox::StandardButtons buttons,
                                                       QDialogButtonBox::StandardButton defaultButton)
{
    return run(parent, title, text, icon, buttons, defaultButton);
}

QDialogButtonBox::StandardButton OvMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                                           QDialogButtonBox::StandardButtons buttons,
                                                           QDialogButtonBox::StandardButton defaultButton)
{
    return message(parent, title, text, Information, buttons, defaultButton);
}

QDialogButtonBox::StandardButton OvMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                                                       QDialogButtonBox::StandardButtons buttons,
                                                       QDialogButtonBox::StandardButton defaultButton)
{
    return message(parent, title, text, Warning, buttons, defaultButton);
}

QDialogButtonBox::StandardButton OvMessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                                                        QDialogButtonBox::StandardButtons buttons,
                                                        QDialogButtonBox::StandardButton defaultButton)
{
    return message(parent, title, text, Critical, buttons, defaultButton);
}

QDialogButtonBox::StandardButton OvMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                                        QDialogButtonBox::StandardButtons buttons,
                                                        QDialogButtonBox::StandardButton defaultButton)
{
    return message(parent, title, text, Question, buttons, defaultButton);
}

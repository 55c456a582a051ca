/*
 * Fills and runs a small modal dialog made of an icon label, a text label and a button box. The
 * static calls all end in run(), which builds the box inside an OvDialogContainer, sets title,
 * text, icon, buttons and default button in that order and executes it. A click ends the dialog
 * with the button's standard value as its result, and run() turns the result of exec() back into
 * that enum. The icon kind last chosen is kept, so that an icon arriving later through the iconOK
 * or iconWrong property still reaches the label.
 */
#include "OvMessageBox.h"

#include "OvDialogContainer.h"
#include "OvResourceMgr.h"
#include "ui_OvMessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStyle>

OvMessageBox::OvMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::OvMessageBox>())
{
    m_ui->setupUi(this);
    // The frame takes both hints over: no close button, above other windows.
    setWindowFlags((windowFlags() & ~Qt::WindowCloseButtonHint) | Qt::WindowStaysOnTopHint);
    // One connection serves every button, including those added later by setButtons() or
    // addButton(), because the button box itself reports the click.
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &OvMessageBox::buttonClicked);
}

// Defined here, where Ui::OvMessageBox is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
OvMessageBox::~OvMessageBox() = default;

void OvMessageBox::setMsgTitle(const QString& title) { setWindowTitle(title); }

void OvMessageBox::setLabelInfo(const QString& text) { m_ui->labelinfo->setText(text); }

void OvMessageBox::setIcon(const QIcon& icon)
{
    // The side is 32 pixels at zoom 1 and grows with the screen: a zoom of 1.5 gives 48. The
    // fraction is cut off, not rounded.
    const int side = int(32 * OvResourceMgr::getZoomDPI());
    m_ui->labelicon->setPixmap(icon.pixmap(QSize(side, side), QIcon::Normal, QIcon::On));
}

void OvMessageBox::setIcon(OvMessageBox::Icon kind)
{
    // Remembered before the icon is looked up, so that setIconOK() and setIconWrong() can tell
    // whether their icon is the one in use.
    m_iconKind = kind;
    setIcon(messageBoxIcon(kind));
}

// The first four kinds come from the application's style, OK and Wrong from the two properties,
// which are empty until somebody sets them. NoIcon and unknown values give an empty icon, and with
// it an empty label.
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
    // The property may be set after setIcon(OK) has run, when the label still has the earlier
    // icon; choosing the kind again refreshes it. For other kinds the icon is only stored.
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

// Replaces the standard buttons present so far, so pointers to them from addButton() or button()
// must not be used afterwards. Call it before addButton() and setDefaultButton().
void OvMessageBox::setButtons(QDialogButtonBox::StandardButtons buttons)
{
    m_ui->buttonBox->setStandardButtons(buttons);
    // No button becomes default by taking the focus; only setDefaultButton chooses.
    const QList<QPushButton*> pushButtons = findChildren<QPushButton*>();
    for (QPushButton* pushButton : pushButtons) {
        pushButton->setFocusPolicy(Qt::NoFocus);
        pushButton->setAutoDefault(false);
    }
}

QPushButton* OvMessageBox::addButton(QDialogButtonBox::StandardButton which)
{
    return m_ui->buttonBox->addButton(which);
}

QPushButton* OvMessageBox::addButton(const QString& text, QDialogButtonBox::StandardButton which)
{
    QPushButton* pushButton = m_ui->buttonBox->addButton(which);
    // The button box returns null for a value that is no single standard button, and the caller
    // then gets null too. The new text does not change the standard value that a click reports.
    if (pushButton)
        pushButton->setText(text);
    return pushButton;
}

QAbstractButton* OvMessageBox::button(QDialogButtonBox::StandardButton which) const
{
    return m_ui->buttonBox->button(which);
}

void OvMessageBox::setDefaultButton(QPushButton* pushButton)
{
    // Null and buttons that belong to another box are ignored, so the result of a failed lookup
    // can be passed in directly.
    if (pushButton && m_ui->buttonBox->buttons().contains(pushButton))
        pushButton->setDefault(true);
}

void OvMessageBox::setDefaultButton(QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox* box = m_ui->buttonBox;
    if (which != QDialogButtonBox::NoButton) {
        // A button that was asked for but is not in the box leaves the default unchanged; the
        // search below is for NoButton only.
        setDefaultButton(box->button(which));
        return;
    }
    // The first accept-role button in ascending order of the standard values.
    for (quint64 value = QDialogButtonBox::Ok; value <= QDialogButtonBox::RestoreDefaults; value <<= 1) {
        // Each standard button is a single bit, so doubling the value visits them one by one from
        // Ok to RestoreDefaults, and button() gives null for those not in the box.
        QPushButton* candidate = box->button(QDialogButtonBox::StandardButton(value));
        // The role decides, not the position: Retry with Cancel picks Retry, while Yes with No
        // picks nothing, since Yes has a role of its own.
        if (candidate && box->buttonRole(candidate) == QDialogButtonBox::AcceptRole) {
            setDefaultButton(candidate);
            return;
        }
    }
}

// Any button ends the dialog, whatever its role. Ok gives the result 0x400, for example, rather
// than QDialog::Accepted; a button without a standard value gives NoButton.
void OvMessageBox::buttonClicked(QAbstractButton* clicked) { done(m_ui->buttonBox->standardButton(clicked)); }

void OvMessageBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

// Shared by both message() overloads: IconArg is either the Icon enum or a QIcon, and overload
// resolution picks the matching setIcon(). The content is used only while the container on the
// stack is alive.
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
    // Must come before the default button is chosen, which is looked up among the buttons created
    // here.
    content->setButtons(buttons);
    content->setDefaultButton(defaultButton);
    const int result = box.exec();
    // The container's -1 is reported as Cancel, even if the box offers no Cancel button. A result
    // of 0, the value of QDialog::Rejected, passes through as NoButton.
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

// This and the three functions after it differ only in the icon kind they hand to message().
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

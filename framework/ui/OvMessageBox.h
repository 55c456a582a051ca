/*
 * Declares a message box that can be used in two ways. The static functions build, run and discard
 * a box in one call, which suits a plain notice or question. For a box with its own button texts
 * or icon changes, an instance is made and filled through the setters, with setButtons() before
 * any addButton() or setDefaultButton(), since it renews the standard buttons. In both cases the
 * dialog result is the standard value of the button clicked.
 */
#pragma once

#include "FrameworkGlobal.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>

#include <memory>

class QAbstractButton;
class QPushButton;

namespace Ui {
class OvMessageBox;
}

// The framework's skinned message box: an icon, a word-wrapped text and standard
// buttons, always shown inside the frameless dialog frame. The static functions run
// one modally and return the standard button pressed, NoButton when the box was
// closed by Escape or by its frame. Title and text arrive already translated.
class FRAMEWORK_EXPORT OvMessageBox : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QIcon iconOK READ iconOK WRITE setIconOK)
    Q_PROPERTY(QIcon iconWrong READ iconWrong WRITE setIconWrong)

public:
    // Information to Question select the style's standard icons; OK and Wrong select the icons
    // held in the iconOK and iconWrong properties.
    enum Icon {
        NoIcon = 0,
        Information = 1,
        Warning = 2,
        Critical = 3,
        Question = 4,
        OK = 5,
        Wrong = 6
    };
    Q_ENUM(Icon)

    explicit OvMessageBox(QWidget* parent);
    ~OvMessageBox() override;

    void setMsgTitle(const QString& title);
    void setLabelInfo(const QString& text);
    // Shows the given icon directly and leaves the remembered kind as it is.
    void setIcon(const QIcon& icon);
    void setIcon(OvMessageBox::Icon kind);
    // Only looks the icon up; the label is not changed.
    QIcon messageBoxIcon(OvMessageBox::Icon kind) const;

    QIcon iconOK() const;
    void setIconOK(const QIcon& icon);
    QIcon iconWrong() const;
    void setIconWrong(const QIcon& icon);

    void setButtons(QDialogButtonBox::StandardButtons buttons);
    QPushButton* addButton(QDialogButtonBox::StandardButton which);
    QPushButton* addButton(const QString& text, QDialogButtonBox::StandardButton which);
    // Null if the box has no such button.
    QAbstractButton* button(QDialogButtonBox::StandardButton which) const;
    void setDefaultButton(QPushButton* button);
    // NoButton asks for the first button with the accept role; a value that is not in the box
    // changes nothing.
    void setDefaultButton(QDialogButtonBox::StandardButton which);

    // With the default arguments the box has a single Ok button, which also becomes the default
    // button, as it has the accept role.
    static QDialogButtonBox::StandardButton message(
            QWidget* parent, const QString& title, const QString& text, OvMessageBox::Icon icon,
            QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
            QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);
    // For an icon outside the Icon kinds; otherwise the same as the overload above.
    static QDialogButtonBox::StandardButton message(
            QWidget* parent, const QString& title, const QString& text, const QIcon& icon,
            QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
            QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);
    static QDialogButtonBox::StandardButton information(
            QWidget* parent, const QString& title, const QString& text,
            QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
            QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);
    static QDialogButtonBox::StandardButton warning(
            QWidget* parent, const QString& title, const QString& text,
            QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
            QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);
    static QDialogButtonBox::StandardButton critical(
            QWidget* parent, const QString& title, const QString& text,
            QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
            QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);
    static QDialogButtonBox::StandardButton question(
            QWidget* parent, const QString& title, const QString& text,
            QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
            QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    // Ends the dialog with the button's standard value as its result.
    void buttonClicked(QAbstractButton* button);

private:
    // Defined in the source file, so it can be instantiated only there; the public message()
    // overloads are the way in.
    template <class IconArg>
    static QDialogButtonBox::StandardButton run(QWidget* parent, const QString& title, const QString& text,
                                                const IconArg& icon, QDialogButtonBox::StandardButtons buttons,
                                                QDialogButtonBox::StandardButton defaultButton);

    std::unique_ptr<Ui::OvMessageBox> m_ui;
    // The Icon last given to setIcon(), which decides whether a newly set iconOK or iconWrong is
    // shown at once.
    int m_iconKind = NoIcon;
    QIcon m_iconOK;
    QIcon m_iconWrong;
};

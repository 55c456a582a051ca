#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;

// A confirmation that the user can switch off for good: when it goes away (closed
// through its window, or destroyed) with its "Do not show this message again" box
// checked, its bool settings key becomes false, whatever the answer was. Callers read
// the key (default true) and skip the dialog while it is false. The caller sets the
// message; a language change keeps it.
class DoNotShowAgainDialog : public QDialog
{
    Q_OBJECT

public:
    ~DoNotShowAgainDialog() override;

    void setMessage(const QString& text);

    // Whether the confirmation under the key is still to be shown.
    static bool isShown(const QString& key);

protected:
    DoNotShowAgainDialog(QWidget* parent, const QString& key);

    // The form's box and message line; set once the form is built.
    void setFormParts(QCheckBox* notShowAgain, QLabel* message);
    // Applies the form's own texts again.
    virtual void retranslateForm() = 0;

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rememberChoice();

    QString m_key;
    QCheckBox* m_pNotShowAgain = nullptr;
    QLabel* m_pMessage = nullptr;
};

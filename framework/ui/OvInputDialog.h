#pragma once

#include "FrameworkGlobal.h"

#include <QDialog>

#include <memory>

namespace Ui {
class OvInputDialog;
}

// A single-line text prompt: a notice, one line edit and Ok/Cancel, laid out like
// the framework's other contents so that it can run framed in OvDialogContainer.
// The caller sets the texts, runs exec() and reads textValue() when accepted.
class FRAMEWORK_EXPORT OvInputDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OvInputDialog(QWidget* parent);
    ~OvInputDialog() override;

    void setLabelText(const QString& text);
    QString labelText() const;
    void setTextValue(const QString& text);
    QString textValue() const;
    void setMaxInputLength(int length);
    int maxInputLength() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::OvInputDialog> m_ui;
};

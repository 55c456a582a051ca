#pragma once

#include "FrameworkGlobal.h"

#include <QDialog>
#include <QString>

#include <memory>

class QMovie;

namespace Ui {
class OvWaitingWidget;
}

// A frameless modal box that shows nothing but the skin's waiting animation while
// work goes on elsewhere. The user cannot close it: until the program calls
// closeDialog(), done(), accept() and reject() do nothing, so Escape and close
// requests leave it open.
class FRAMEWORK_EXPORT OvWaitingWidget : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString waitingImage READ waitingImage WRITE setWaitingImage)

public:
    explicit OvWaitingWidget(QWidget* parent);
    ~OvWaitingWidget() override;

    QString waitingImage() const;
    void setWaitingImage(const QString& path);

    // Unlocks the box for the rest of its life and closes it as accepted.
    void closeDialog();

public slots:
    void done(int r) override;
    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::OvWaitingWidget> m_ui;
    QString m_waitingImage;
    QMovie* m_movie = nullptr;
    bool m_canClose = false;
};

#pragma once

#include <QFrame>
#include <QString>

#include <memory>

namespace Ui {
class MainTitleInfoFrame;
}

// The information strip of the title bar: a brand icon and the product name, centred.
class MainTitleInfoFrame : public QFrame
{
    Q_OBJECT

public:
    explicit MainTitleInfoFrame(QWidget* parent = nullptr);
    ~MainTitleInfoFrame() override;

    QString iconPath() const { return m_iconPath; }
    // The icon is stretched to the label's size and follows it when it is resized.
    void setIconPath(const QString& path);
    void setTitle(const QString& title);
    QString title() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showIcon();

    std::unique_ptr<Ui::MainTitleInfoFrame> m_ui;
    QString m_iconPath;
};

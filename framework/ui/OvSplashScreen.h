#pragma once

#include "FrameworkGlobal.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QMovie;

namespace Ui {
class OvSplashScreen;
}

// The start-up window: a frameless, always-on-top picture (still or animated) with a
// progress message, a copyright line and a version line. "splashscreen.xml" in the
// application folder sizes the window and places and colours the three lines; all of
// it is scaled by the screen's DPI.
class FRAMEWORK_EXPORT OvSplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit OvSplashScreen(QWidget* parent = nullptr);
    ~OvSplashScreen() override;

    void Init();
    void setBackgroundImage(const QString& path);
    // The picture to read for a splash shown at the given size: "name@2x.ext" beside the
    // path where the splash is larger than the plain picture and that one exists, else path.
    static QString pictureForSize(const QString& path, const QSize& shown);

    void showMessage(const QString& text);
    void showCopyRigth(const QString& text);
    void showVersion(const QString& text);

    QString MessageColor() const { return m_messageColor; }
    QString VersionColor() const { return m_versionColor; }
    QString CopyRightColor() const { return m_copyRightColor; }

    void finish(QWidget* mainWindow);

protected:
    void changeEvent(QEvent* event) override;

    Qt::Alignment parseHAlign(const QString& text) const;
    Qt::Alignment parseVAlign(const QString& text) const;

private:
    std::unique_ptr<Ui::OvSplashScreen> m_ui;
    QMovie* m_backgroundMovie = nullptr;
    QString m_messageColor;
    QString m_versionColor;
    QString m_copyRightColor;
    QLabel* m_backgroundLabel = nullptr;
};

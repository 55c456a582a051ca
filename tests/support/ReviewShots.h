#pragma once

// Screenshots for a person to look at, made only when CORVANE_TEST_SHOTS names a folder
// (run the test under Xvfb with QT_QPA_PLATFORM=xcb for the real look). The product's
// default skin is applied first, so that they show what a user sees.

#include <OvResourceMgr.h>

#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>

namespace ReviewShots {

inline QString folder() { return qEnvironmentVariable("CORVANE_TEST_SHOTS"); }

// Call once the application exists; nothing happens without a shots folder.
inline void applySkin()
{
    if (!folder().isEmpty())
        OvResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
}

inline void shoot(QWidget* window, const QString& name)
{
    if (folder().isEmpty() || !window)
        return;
    QDir().mkpath(folder());
    QApplication::processEvents();
    window->grab().save(folder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace ReviewShots

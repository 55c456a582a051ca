#pragma once

// Shared by the window and dialog tests that check how a form follows the screen's DPI:
// such a test starts its own program again on a configured screen and, in that second
// run, compares the framework's scale with the one the screen was made for.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace OvUiTestSupport {

// Runs the named test functions of this program again on a screen of the given size and
// dots per inch (the offscreen platform's screen configuration, without Qt's own
// high-DPI scaling, so the framework sees the DPI as the system reports it).
inline void runOnScreen(const QStringList& functions, int dpi, const QSize& size)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("{\"screens\":[{\"name\":\"test\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                              "\"logicalDpi\":%3,\"dpr\":1}]}")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(dpi)
                       .toUtf8());
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    env.insert(QStringLiteral("CORVANE_EXPECT_ZOOM"), QString::number(dpi / 96.0, 'g', 17));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), functions);
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
}

// The scale a re-run on a configured screen was started for; 0 in a normal run.
inline double expectedZoom() { return qEnvironmentVariable("CORVANE_EXPECT_ZOOM").toDouble(); }

} // namespace OvUiTestSupport

#include "OvDialogContainer.h"
#include "OvMessageBox.h"
#include "OvProgressDialog.h"
#include "OvResourceMgr.h"
#include "OvWaitingWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

// The default skin's style sheet for the framework's windows: every picture it
// names exists, and applied it gives the frames their shape and the boxes their
// pictures and animations.
class tst_FrameworkSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void picturesExist();
    void skinReachesTheWindows_data();
    void skinReachesTheWindows();

private:
    QString m_folder;
};

void tst_FrameworkSkin::initTestCase()
{
    const QString source = qEnvironmentVariable("CORVANE_SOURCE_DIR");
    QVERIFY2(!source.isEmpty(), "CORVANE_SOURCE_DIR is not set");
    m_folder = source + QStringLiteral("/product/skin/default/Framework");
    QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("/skin.css")));
    // The resource manager looks for the packed skins beside the programs.
    OvResourceMgr::setApplicationDir(qEnvironmentVariable("CORVANE_BIN_DIR"));
}

void tst_FrameworkSkin::cleanup() { qApp->setStyleSheet(QString()); }

void tst_FrameworkSkin::picturesExist()
{
    QFile file(m_folder + QStringLiteral("/skin.css"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString css = QString::fromUtf8(file.readAll());
    const QRegularExpression url(QStringLiteral("url\\(\"?:/([^\")]+)\"?\\)"));
    int count = 0;
    for (auto it = url.globalMatch(css); it.hasNext(); ++count) {
        const QString relative = it.next().captured(1);
        QVERIFY2(QFileInfo::exists(m_folder + QLatin1Char('/') + relative), qPrintable(relative));
    }
    QVERIFY(count > 10);
}

void tst_FrameworkSkin::skinReachesTheWindows_data()
{
    QTest::addColumn<bool>("packed");
    QTest::addRow("the skin's folder") << false;
    QTest::addRow("the packed skin through the resource manager") << true;
}

void tst_FrameworkSkin::skinReachesTheWindows()
{
    QFETCH(bool, packed);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not parse")));

    if (packed) {
        OvResourceMgr* resources = OvResourceMgr::instance();
        if (!resources->installSkins().contains(QStringLiteral("default")))
            QSKIP("The packed default skin has not been built");
        resources->setCurrentSkin(QStringLiteral("default"));
        QVERIFY(qApp->styleSheet().contains(QStringLiteral(":/skin/default/Framework/images/")));
    } else {
        // The folder form of a skin: references lead into the folder, sizes at 96 dpi.
        QFile file(m_folder + QStringLiteral("/skin.css"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QString css = QString::fromUtf8(file.readAll());
        css.replace(QStringLiteral(":/"), m_folder + QLatin1Char('/'));
        css.replace(QRegularExpression(QStringLiteral("\\{\\{(\\d+)\\}\\}")), QStringLiteral("\\1"));
        qApp->setStyleSheet(css);
    }

    OvDialogContainer<OvMessageBox> box(nullptr, true);
    box.m_pContent->setIcon(OvMessageBox::OK);
    box.resize(400, 120);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(!box.mask().isEmpty());
    QVERIFY(!box.mask().contains(QPoint(0, 0)));
    QVERIFY(!box.m_pContent->iconOK().isNull());
    QVERIFY(!box.m_pContent->iconWrong().isNull());
    QVERIFY(!box.m_pContent->findChild<QLabel*>(QStringLiteral("labelicon"))->pixmap().isNull());
    QWidget* bar = box.findChild<QWidget*>(QStringLiteral("OvWinTitleBar"));
    QVERIFY(bar->height() >= 24);

    OvDialogContainer<OvProgressDialog> progress(nullptr, true);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    QMovie* scan = progress.m_pContent->findChild<QLabel*>(QStringLiteral("labelScan"))->movie();
    QVERIFY(scan && scan->isValid());
    QVERIFY(scan->frameCount() > 1);

    OvWaitingWidget waiting(nullptr);
    waiting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&waiting));
    QMovie* movie = waiting.findChild<QLabel*>(QStringLiteral("labelMovie"))->movie();
    QVERIFY(movie && movie->isValid());
    QVERIFY(movie->frameCount() > 1);
    waiting.closeDialog();
}

QTEST_MAIN(tst_FrameworkSkin)
#include "tst_FrameworkSkin.moc"

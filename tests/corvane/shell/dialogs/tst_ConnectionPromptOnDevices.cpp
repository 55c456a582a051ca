// The connection prompt driven by simulated devices that do not trust this computer,
// are locked with a passcode or show the "Trust" question of newer systems: what the
// prompt says, its OK and countdown, the prompt asked again while the device stays
// locked, and how each ends (connected, connected without personal data, failed).

#include "DeviceTreeTestSupport.h"
#include "ReviewShots.h"
#include "ShellTestSupport.h"

#include "device/prompts/PMessageDlg.h"

#include <OvProductInfo.h>
#include <OvResourceMgr.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace DeviceTreeTest;

namespace {

const QString trustText = QStringLiteral("Your device has not trusted this computer yet. Please click \"Trust\" button "
                                         "on your device and then click \"OK\".");
const QString passcodeText = QStringLiteral("Your device is password protected. Please follow the steps below to "
                                            "continue:\n1. Enter the passcode on your device\n2. Click the OK button "
                                            "again");
const QString failureText = QStringLiteral("Connection failed, please disconnect data line and connect your device "
                                           "again or run iTunes to complete connecting.");

// The open prompt or box (content of its frame); null when none is open.
PMessageDlg* openPrompt() { return ShellTestSupport::openContent<PMessageDlg>(); }

QPushButton* okButton(PMessageDlg* dlg) { return dlg->findChild<QPushButton*>(QStringLiteral("btnSkip")); }

QString infoText(PMessageDlg* dlg) { return dlg->findChild<QLabel*>(QStringLiteral("infoTextBrowser"))->text(); }

bool shown(PMessageDlg* dlg, const char* name) { return !dlg->findChild<QWidget*>(QLatin1String(name))->isHidden(); }

// Steps run one after another from a timer, so that they go on inside the modal loops
// of the prompts; a step that returns false is tried again at the next tick.
class Script : public QObject
{
public:
    using Step = std::function<bool()>;
    explicit Script(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (!m_steps.isEmpty() && m_steps.first()())
                m_steps.removeFirst();
        });
        m_timer.start(20);
    }
    bool done() const { return m_steps.isEmpty(); }
    int left() const { return int(m_steps.size()); }
    // Runs until every step is done; false after the time-out.
    bool run(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms)
            QTest::qWait(20);
        return done();
    }

private:
    QList<Step> m_steps;
    QTimer m_timer;
};

} // namespace

class tst_ConnectionPromptOnDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void trustedOnOk();
    void passcodeAskedAgainUntilUnlocked_data();
    void passcodeAskedAgainUntilUnlocked();
    void trustQuestionOfNewerSystems_data();
    void trustQuestionOfNewerSystems();
    void countdownRunsOut();

private:
    StubHttpServer m_server;
    QTemporaryDir m_pictures;
    std::unique_ptr<ShellTestSupport::MessageBoxAnswerer> m_answerer;
};

void tst_ConnectionPromptOnDevices::initTestCase()
{
    QVERIFY(m_pictures.isValid());
    showEverything();
    QVERIFY(startEngine(m_server));
    DeviceModel::instance()->setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    ReviewShots::applySkin();
    m_answerer = std::make_unique<ShellTestSupport::MessageBoxAnswerer>();
}

void tst_ConnectionPromptOnDevices::cleanupTestCase()
{
    m_answerer.reset();
    DeviceModel::destroyInstance();
}

void tst_ConnectionPromptOnDevices::trustedOnOk()
{
    QVERIFY(makeDevice(QStringLiteral("trusting"), QStringLiteral("iphone"), QStringLiteral("Trusting"), 0));
    QCOMPARE(SimFixture::tool({QStringLiteral("untrust"), QStringLiteral("trusting")}), 0);
    QPointer<PMessageDlg> prompt;
    int type = 0;
    QString title, text, okText, countdown;
    bool oneButton = false, heldBeforeOk = false, disabledAfterOk = false;
    QElapsedTimer opened;
    Script script({[&] {
                       prompt = openPrompt();
                       if (!prompt)
                           return false;
                       type = prompt->messageType();
                       title = prompt->window()->windowTitle();
                       text = infoText(prompt);
                       okText = okButton(prompt)->text();
                       oneButton = !shown(prompt, "btnCancel") && !shown(prompt, "yestoallcheckBox");
                       ReviewShots::shoot(prompt->window(), QStringLiteral("connection-prompt-trust"));
                       opened.start();
                       return true;
                   },
                   [&] {
                       // The device waits for the user: it does not come before OK.
                       if (opened.elapsed() < 300)
                           return false;
                       heldBeforeOk = !deviceNamed(QStringLiteral("Trusting"));
                       QTest::mouseClick(okButton(prompt), Qt::LeftButton);
                       if (prompt) {
                           countdown = infoText(prompt);
                           disabledAfterOk = !okButton(prompt)->isEnabled();
                       }
                       return true;
                   },
                   // The device trusts the computer once confirmed, and the library closes the prompt.
                   [&] { return deviceNamed(QStringLiteral("Trusting")) && (!prompt || !prompt->isVisible()); }});
    QCOMPARE(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("trusting")}), 0);
    QVERIFY2(script.run(20000), qPrintable(QString::number(script.left())));
    QCOMPARE(type, 1);
    QCOMPARE(title, OvProductInfo::instance()->productName());
    QCOMPARE(text, trustText);
    QCOMPARE(okText, QStringLiteral("OK"));
    QVERIFY(oneButton);
    QVERIFY(heldBeforeOk);
    QCOMPARE(countdown, QStringLiteral("Device connecting, remaining time: 15s."));
    QVERIFY(disabledAfterOk);
    QVERIFY(!openPrompt());
    QVERIFY(m_answerer->boxes.isEmpty());
    QVERIFY(unplug(QStringLiteral("trusting"), QStringLiteral("Trusting")));
}

void tst_ConnectionPromptOnDevices::passcodeAskedAgainUntilUnlocked_data()
{
    QTest::addColumn<bool>("unlockAfterFirstOk");
    QTest::addRow("unlocked after the first OK: connected with its phone data") << true;
    QTest::addRow("still locked after three OKs: connected without it") << false;
}

void tst_ConnectionPromptOnDevices::passcodeAskedAgainUntilUnlocked()
{
    QFETCH(bool, unlockAfterFirstOk);
    const QString folder = unlockAfterFirstOk ? QStringLiteral("unlocking") : QStringLiteral("locked");
    const QString name = unlockAfterFirstOk ? QStringLiteral("Unlocking") : QStringLiteral("Locked");
    QVERIFY(makeDevice(folder, QStringLiteral("iphone"), name, 0));
    QCOMPARE(SimFixture::tool({QStringLiteral("lock"), folder}), 0);
    QPointer<PMessageDlg> prompt;
    int type = 0;
    QString text, textAgain;
    int remainingAgain = -1;
    bool samePrompt = false;
    int oks = 0;
    QList<Script::Step> steps = {[&] {
                                     prompt = openPrompt();
                                     if (!prompt)
                                         return false;
                                     type = prompt->messageType();
                                     text = infoText(prompt);
                                     ReviewShots::shoot(prompt->window(), QStringLiteral("connection-prompt-passcode"));
                                     QTest::mouseClick(okButton(prompt), Qt::LeftButton);
                                     ++oks;
                                     return true;
                                 },
                                 [&] {
                                     // Still locked: the device asks again, and the same prompt
                                     // waits for OK once more.
                                     if (!prompt || !okButton(prompt)->isEnabled())
                                         return false;
                                     remainingAgain = prompt->remainingSeconds();
                                     textAgain = infoText(prompt);
                                     samePrompt = openPrompt() == prompt;
                                     if (unlockAfterFirstOk)
                                         SimFixture::tool({QStringLiteral("unlock"), folder});
                                     QTest::mouseClick(okButton(prompt), Qt::LeftButton);
                                     ++oks;
                                     return true;
                                 }};
    if (!unlockAfterFirstOk) {
        steps << [&] {
            if (prompt && !okButton(prompt)->isEnabled())
                return false;
            if (prompt) {
                QTest::mouseClick(okButton(prompt), Qt::LeftButton);
                ++oks;
            }
            return true;
        };
    }
    steps << [&] { return deviceNamed(name) && (!prompt || !prompt->isVisible()); };
    Script script(steps);
    QCOMPARE(SimFixture::tool({QStringLiteral("plug"), folder}), 0);
    QVERIFY2(script.run(20000), qPrintable(QString::number(script.left())));
    QCOMPARE(type, 4);
    QCOMPARE(text, passcodeText);
    QCOMPARE(remainingAgain, 0);
    QCOMPARE(textAgain, passcodeText);
    QVERIFY(samePrompt);
    QCOMPARE(oks, unlockAfterFirstOk ? 2 : 3);
    AppleDevice* device = deviceNamed(name);
    if (unlockAfterFirstOk) {
        QVERIFY(m_answerer->boxes.isEmpty());
        QVERIFY(device->hasPlaylistOfType(ItemType::Messages));
    } else {
        // The device is open, its personal data stay locked, and the user is told so.
        QTRY_VERIFY_WITH_TIMEOUT(!m_answerer->boxes.isEmpty(), 5000);
        QVERIFY(m_answerer->boxes.first().text.startsWith(QStringLiteral("The device has been locked.")));
        m_answerer->boxes.clear();
    }
    QVERIFY(!openPrompt());
    QVERIFY(unplug(folder, name));
}

void tst_ConnectionPromptOnDevices::trustQuestionOfNewerSystems_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::addRow("the language has its picture") << true;
    QTest::addRow("no picture for the language") << false;
}

void tst_ConnectionPromptOnDevices::trustQuestionOfNewerSystems()
{
    QFETCH(bool, withPicture);
    DeviceModel* model = DeviceModel::instance();
    const QString root = model->productResourceRoot();
    const QString language = OvResourceMgr::instance()->currentLanguage();
    QImage picture(444, 181, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(m_pictures.filePath(QStringLiteral("ios7load_") + language + QStringLiteral(".png"))));
    // Without a picture of its language the resource root has none.
    model->setProductResourceRoot(withPicture ? m_pictures.path() : m_pictures.filePath(QStringLiteral("none")));
    const QString folder = withPicture ? QStringLiteral("newer") : QStringLiteral("newer-plain");
    const QString name = withPicture ? QStringLiteral("Newer") : QStringLiteral("Newer Plain");
    QVERIFY(makeDevice(folder, QStringLiteral("iphone"), name, 0));
    QCOMPARE(SimFixture::tool({QStringLiteral("untrust"), folder, QStringLiteral("--ios7")}), 0);
    QPointer<PMessageDlg> prompt;
    int type = 0;
    bool instructions = false;
    QString heading;
    QPixmap shownPicture;
    Script script({[&] {
                       prompt = openPrompt();
                       if (!prompt)
                           return false;
                       type = prompt->messageType();
                       instructions = shown(prompt, "frmInfoFrame") && !shown(prompt, "replacedlgframe");
                       heading = prompt->findChild<QLabel*>(QStringLiteral("lbltitle"))->text();
                       shownPicture = prompt->findChild<QLabel*>(QStringLiteral("lblpic"))->pixmap();
                       if (withPicture)
                           ReviewShots::shoot(prompt->window(), QStringLiteral("connection-prompt-ios7"));
                       // The user taps "Trust" on the device: the library closes the prompt.
                       SimFixture::tool({QStringLiteral("trust"), folder});
                       return true;
                   },
                   [&] { return deviceNamed(name) && (!prompt || !prompt->isVisible()); }});
    QCOMPARE(SimFixture::tool({QStringLiteral("plug"), folder}), 0);
    const bool ran = script.run(20000);
    model->setProductResourceRoot(root);
    QVERIFY2(ran, qPrintable(QString::number(script.left())));
    QCOMPARE(type, 8);
    // The instructions with their picture stand in place of the message.
    QVERIFY(instructions);
    QCOMPARE(heading, QStringLiteral("For iOS 7 device, you need to click \"Trust\" on your device. Please follow the "
                                     "instruction below."));
    QCOMPARE(shownPicture.isNull(), !withPicture);
    if (withPicture)
        QCOMPARE(shownPicture.size(), QSize(444, 181));
    QVERIFY(!openPrompt());
    QVERIFY(unplug(folder, name));
}

void tst_ConnectionPromptOnDevices::countdownRunsOut()
{
    QVERIFY(makeDevice(QStringLiteral("untapped"), QStringLiteral("iphone"), QStringLiteral("Untapped"), 0));
    QCOMPARE(SimFixture::tool({QStringLiteral("untrust"), QStringLiteral("untapped"), QStringLiteral("--ios7")}), 0);
    QSignalSpy failed(DeviceModel::instance(), &DeviceModel::deviceAddFail);
    QPointer<PMessageDlg> prompt;
    QStringList texts;
    bool disabledAfterOk = false, messageShown = false;
    QString boxTitle, boxText, boxOk;
    bool boxOneButton = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (prompt && prompt->isVisible() && (texts.isEmpty() || texts.last() != infoText(prompt)))
            texts << infoText(prompt);
    });
    Script script({[&] {
                       prompt = openPrompt();
                       if (!prompt)
                           return false;
                       // OK, but "Trust" is never tapped on the device: the countdown runs out.
                       QTest::mouseClick(okButton(prompt), Qt::LeftButton);
                       disabledAfterOk = !okButton(prompt)->isEnabled();
                       messageShown = shown(prompt, "replacedlgframe") && !shown(prompt, "frmInfoFrame");
                       poll.start(20);
                       return true;
                   },
                   [&] {
                       // The failure is told in a box of its own.
                       PMessageDlg* box = openPrompt();
                       if (!box || box == prompt)
                           return false;
                       boxTitle = box->window()->windowTitle();
                       boxText = infoText(box);
                       boxOk = okButton(box)->text();
                       boxOneButton = !shown(box, "btnCancel");
                       QTest::mouseClick(okButton(box), Qt::LeftButton);
                       return true;
                   },
                   [&] { return !openPrompt(); }});
    QCOMPARE(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("untapped")}), 0);
    QVERIFY2(script.run(40000), qPrintable(QString::number(script.left())));
    poll.stop();
    QVERIFY(disabledAfterOk);
    QVERIFY(messageShown);
    QStringList expected;
    for (int seconds = 15; seconds >= 1; --seconds)
        expected << QStringLiteral("Device connecting, remaining time: %1s.").arg(seconds);
    QCOMPARE(texts, expected);
    QCOMPARE(boxTitle, QStringLiteral("Information"));
    QCOMPARE(boxText, failureText);
    QCOMPARE(boxOk, QStringLiteral("OK"));
    QVERIFY(boxOneButton);
    QVERIFY(!deviceNamed(QStringLiteral("Untapped")));
    // Pulled out, the device that never trusted the computer fails to connect.
    QCOMPARE(SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("untapped")}), 0);
    QVERIFY(failed.count() > 0 || failed.wait(10000));
    QVERIFY(!deviceNamed(QStringLiteral("Untapped")));
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ConnectionPromptOnDevices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ConnectionPromptOnDevices.moc"

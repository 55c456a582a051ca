// The playing preview of the item edit dialog: it plays the trimmed section at the
// edited volume and the preview's listening level, pauses, stops, and goes quiet when
// the dialog closes or the item leaves the list.

#include "ConversionFixture.h"
#include "DeviceTestEnvironment.h"
#include "ReviewShots.h"

#include "convert/dialogs/FfVideoEditDlg.h"

#include <mipsora/QFFPreviewWrapper.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/Velloric.h>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace ConversionFixture;

namespace {

constexpr int PlayTimeoutMs = 30000;

template <typename T>
T* child(QObject* parent, const char* name)
{
    auto* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

// The dialog's player once the dialog has started it.
QFFPreviewWrapper* playingPlayer(FfVideoEditDlg& dialog)
{
    QFFPreviewWrapper* player = nullptr;
    const bool playing = QTest::qWaitFor(
            [&] {
                player = dialog.findChild<QFFPreviewWrapper*>(QStringLiteral("previewPlayer"));
                return player && player->ffPreviewState() == QFFPreviewWrapper::FfPreviewPlaying;
            },
            PlayTimeoutMs);
    return playing ? player : nullptr;
}

} // namespace

class tst_EditDialogPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void playsTheTrimmedSection_data();
    void playsTheTrimmedSection();
    void pausesResumesAndStops();
    void listeningLevelReachesThePlayer_data();
    void listeningLevelReachesThePlayer();
    void stopsWhenTheDialogOrItemGoes_data();
    void stopsWhenTheDialogOrItemGoes();
    void discTitleOffersNoPlay();

private:
    QModelIndex listed(double start = 0.0, double length = 0.0);

    QTemporaryDir m_dir;
    PrandelModel m_profiles;
    std::unique_ptr<FfVideoModel> m_model;
};

void tst_EditDialogPreview::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(DeviceTestEnvironment::loadProduct(QStringLiteral("http://127.0.0.1:1/")));
    QVERIFY(loadShipped(&m_profiles, 2));
    QVERIFY(clip(m_dir.filePath(QStringLiteral("clip.mp4")), QStringLiteral("320x240"), 6));
}

void tst_EditDialogPreview::init()
{
    m_model = std::make_unique<FfVideoModel>();
    m_model->setProfileModel(&m_profiles);
}

QModelIndex tst_EditDialogPreview::listed(double start, double length)
{
    if (!m_model->appendFiles({m_dir.filePath(QStringLiteral("clip.mp4"))}, false,
                              m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr))
        return {};
    const QModelIndex index = m_model->index(m_model->rowCount() - 1, 0);
    CIInput* block = m_model->itemByModelIndex(index)->input();
    block->sectionStart = start;
    block->sectionLength = length;
    return index;
}

void tst_EditDialogPreview::playsTheTrimmedSection_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length"); // 0: the whole clip
    QTest::addColumn<double>("end");
    QTest::addRow("a section inside the clip") << 2.0 << 2.0 << 4.0;
    QTest::addRow("the clip's first seconds") << 0.0 << 2.0 << 2.0;
    QTest::addRow("a section to the clip's end") << 4.5 << 1.5 << 6.0;
    // The source's own end: its streams may run a moment past the six seconds.
    QTest::addRow("the whole clip") << 0.0 << 0.0 << -1.0;
}

void tst_EditDialogPreview::playsTheTrimmedSection()
{
    QFETCH(double, start);
    QFETCH(double, length);
    QFETCH(double, end);
    const QModelIndex index = listed(start, length);
    QVERIFY(index.isValid());
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(index, Velloric::TrimPage));
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    QCOMPARE(child<QPushButton>(&dialog, "btnPlay")->text(), QStringLiteral("Pause"));
    QVERIFY(child<QPushButton>(&dialog, "btnStop")->isEnabled());

    QList<int> seconds;
    qint64 furthestMs = 0;
    connect(player, &QFFPreviewWrapper::progressChanged, this, [&](int second) {
        seconds << second;
        furthestMs = qMax(furthestMs, player->positionMs());
        if (start > 0 && length > 0 && second == int(start) + 1)
            ReviewShots::shoot(&dialog, QStringLiteral("convert-edit-dialog-playing-section"));
    });
    auto* screen = child<QLabel>(&dialog, "lblVideo")->parentWidget();
    bool framesShown = false;
    connect(player, &QFFPreviewWrapper::gotOutputRender, this,
            [&] { framesShown = framesShown || !child<QLabel>(&dialog, "lblVideo")->pixmap().isNull(); });
    QSignalSpy stopped(player, &QFFPreviewWrapper::previewStopped);
    // The section ends the playing by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty(), PlayTimeoutMs);
    QVERIFY(!seconds.isEmpty());
    QVERIFY2(seconds.first() >= int(start), qPrintable(QString::number(seconds.first())));
    const bool whole = end < 0;
    if (whole)
        end = m_model->itemByModelIndex(index)->duration();
    for (int second : std::as_const(seconds))
        QVERIFY2(whole ? second <= int(end) : second < end,
                 qPrintable(QStringLiteral("second %1 reported").arg(second)));
    QVERIFY2(furthestMs <= qint64(end * 1000) + 250, qPrintable(QString::number(furthestMs)));
    QVERIFY(framesShown);
    // Stopped, the edited still shows again.
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
    QCOMPARE(qobject_cast<QStackedWidget*>(screen)->currentWidget(), child<QLabel>(&dialog, "lblPicture"));
    QCOMPARE(child<QPushButton>(&dialog, "btnPlay")->text(), QStringLiteral("Play"));
    QVERIFY(!child<QPushButton>(&dialog, "btnStop")->isEnabled());
}

void tst_EditDialogPreview::pausesResumesAndStops()
{
    const QModelIndex index = listed();
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(index, Velloric::EffectPage));
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(!child<QLabel>(&dialog, "lblVideo")->pixmap().isNull(), PlayTimeoutMs);
    ReviewShots::shoot(&dialog, QStringLiteral("convert-edit-dialog-playing"));
    auto* play = child<QPushButton>(&dialog, "btnPlay");
    play->click();
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewPaused);
    QCOMPARE(play->text(), QStringLiteral("Play"));
    play->click();
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewPlaying);
    child<QPushButton>(&dialog, "btnStop")->click();
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
    QVERIFY(!child<QPushButton>(&dialog, "btnStop")->isEnabled());
    // Play after a stop starts the section again.
    QSignalSpy started(player, &QFFPreviewWrapper::previewStarted);
    play->click();
    QCOMPARE(started.size(), 1);
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewPlaying);
}

void tst_EditDialogPreview::listeningLevelReachesThePlayer_data()
{
    QTest::addColumn<int>("itemVolume");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<int>("previewVolume");
    QTest::addColumn<double>("level");
    QTest::addRow("full") << 100 << true << 100 << 1.0;
    QTest::addRow("half the listening level") << 100 << true << 50 << 0.5;
    QTest::addRow("edited volume times listening level") << 50 << true << 80 << 0.4;
    QTest::addRow("sound off") << 100 << false << 100 << 0.0;
    QTest::addRow("louder than the source is heard at full level") << 200 << true << 100 << 1.0;
}

void tst_EditDialogPreview::listeningLevelReachesThePlayer()
{
    QFETCH(int, itemVolume);
    QFETCH(bool, sound);
    QFETCH(int, previewVolume);
    QFETCH(double, level);
    const QModelIndex index = listed();
    // The level handed in before the dialog plays.
    {
        FfVideoEditDlg dialog;
        dialog.setPreviewVolume(sound, previewVolume);
        QVERIFY(dialog.init(index, Velloric::EffectPage));
        child<QSlider>(&dialog, "sldVolume")->setValue(itemVolume);
        dialog.show();
        QFFPreviewWrapper* player = playingPlayer(dialog);
        QVERIFY(player);
        QVERIFY2(qAbs(player->outputVolume() - level) < 0.01, qPrintable(QString::number(player->outputVolume())));
        int volume = 0;
        QCOMPARE(dialog.previewVolume(volume), sound);
        QCOMPARE(volume, previewVolume);
    }
    // The same level set with the controls while it plays is heard at once.
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(index, Velloric::EffectPage));
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    QVERIFY(qAbs(player->outputVolume() - 1.0) < 0.01);
    child<QSlider>(&dialog, "sldVolume")->setValue(itemVolume);
    child<QSlider>(&dialog, "sldPreviewVolume")->setValue(previewVolume);
    child<QCheckBox>(&dialog, "chkPreviewSound")->setChecked(sound);
    QVERIFY2(qAbs(player->outputVolume() - level) < 0.01, qPrintable(QString::number(player->outputVolume())));
    int volume = 0;
    QCOMPARE(dialog.previewVolume(volume), sound);
    QCOMPARE(volume, previewVolume);
}

void tst_EditDialogPreview::stopsWhenTheDialogOrItemGoes_data()
{
    QTest::addColumn<bool>("removeItem");
    QTest::addRow("the dialog closes") << false;
    QTest::addRow("the item leaves the list") << true;
}

void tst_EditDialogPreview::stopsWhenTheDialogOrItemGoes()
{
    QFETCH(bool, removeItem);
    const QModelIndex index = listed();
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(index, Velloric::TrimPage));
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    QSignalSpy stopped(player, &QFFPreviewWrapper::previewStopped);
    if (removeItem) {
        QVERIFY(m_model->removeAll());
        QVERIFY(!child<QPushButton>(&dialog, "btnPlay")->isEnabled());
    } else {
        dialog.reject();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
}

void tst_EditDialogPreview::discTitleOffersNoPlay()
{
    const QString dvd = dvdFolder(m_dir.path());
    QVERIFY(!dvd.isEmpty());
    QVERIFY(m_model->appendDVDFolder(dvd, false, m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr, false, 3));
    QTRY_COMPARE_WITH_TIMEOUT(m_model->rowCount(m_model->index(0, 0)), 2, 10000);
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(m_model->index(0, 0, m_model->index(0, 0)), Velloric::TrimPage));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!child<QPushButton>(&dialog, "btnPlay")->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "btnStop")->isEnabled());
    dialog.editor()->on_play();
    QVERIFY(!dialog.findChild<QFFPreviewWrapper*>());
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateUserFolders();
    QApplication app(argc, argv);
    ReviewShots::applySkin();
    tst_EditDialogPreview test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_EditDialogPreview.moc"

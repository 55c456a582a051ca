#pragma once

// Shared by the preview pane tests: its parts by object name, the messages it shows,
// and preview records of real files.

#include "TestMedia.h"
#include "TestUserFolders.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/preview/MediaPreviewPane.h"

#include <OvResourceMgr.h>

#include <mipsora/QFFPreviewWrapper.h>

#include <cobbery/OvPlaySeekingBar.h>
#include <cobbery/OvVideoViewer.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace PreviewTest {

// The pane's parts, found as the skin finds them.
struct PaneParts
{
    explicit PaneParts(MediaPreviewPane& pane)
        : play(pane.findChild<QToolButton*>(QStringLiteral("btnPreviewPlay")))
        , pause(pane.findChild<QToolButton*>(QStringLiteral("btnPreviewPause")))
        , stop(pane.findChild<QToolButton*>(QStringLiteral("btnPreviewStop")))
        , prior(pane.findChild<QToolButton*>(QStringLiteral("btnPreviewPrior")))
        , next(pane.findChild<QToolButton*>(QStringLiteral("btnPreviewNext")))
        , mute(pane.findChild<QToolButton*>(QStringLiteral("btnPreviewVoice")))
        , unmute(pane.findChild<QToolButton*>(QStringLiteral("btnPreviewUnVoice")))
        , show(pane.findChild<QToolButton*>(QStringLiteral("btnPreviewShow")))
        , hide(pane.findChild<QToolButton*>(QStringLiteral("btnPreviewHide")))
        , volume(pane.findChild<QSlider*>(QStringLiteral("slideVoice")))
        , zoom(pane.findChild<QComboBox*>(QStringLiteral("zoomComboBox")))
        , position(pane.findChild<OvPlaySeekingBar*>(QStringLiteral("SlidePreviewProcess")))
        , label(pane.findChild<QLabel*>(QStringLiteral("lblPreviewTip")))
        , narrow(pane.findChild<OvVideoViewer*>(QStringLiteral("frmPreview")))
        , wide(pane.findChild<OvVideoViewer*>(QStringLiteral("frmPreview169")))
        , pictures(pane.findChild<QWidget*>(QStringLiteral("Previewframe")))
        , controls(pane.findChild<QWidget*>(QStringLiteral("PreivewCtrlFrame")))
    {
    }
    bool complete() const
    {
        return play && pause && stop && prior && next && mute && unmute && show && hide && volume && zoom && position
               && label && narrow && wide && pictures && controls;
    }

    QToolButton* play;
    QToolButton* pause;
    QToolButton* stop;
    QToolButton* prior;
    QToolButton* next;
    QToolButton* mute;
    QToolButton* unmute;
    QToolButton* show;
    QToolButton* hide;
    QSlider* volume;
    QComboBox* zoom;
    OvPlaySeekingBar* position;
    QLabel* label;
    OvVideoViewer* narrow;
    OvVideoViewer* wide;
    QWidget* pictures;
    QWidget* controls;
};

// A new preview record for a file (its producer hands it to DeviceModel, which owns it).
inline TrackSelectMsgData* fileRecord(const QString& path, int mediaKind, const QImage& artwork = QImage())
{
    auto* record = new TrackSelectMsgData;
    record->path = path;
    record->mediaKind = mediaKind;
    record->artwork = artwork;
    record->artworkWidth = artwork.width();
    record->artworkHeight = artwork.height();
    return record;
}

// Clips for the pane: 1.5 s of video with sound, 4 s of video, 1.5 s of sound.
inline bool makeMedia(const QString& folder)
{
    using TestMedia::ffmpeg;
    const auto at = [&folder](const char* name) { return folder + QLatin1Char('/') + QLatin1String(name); };
    return ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=10:duration=1.5", "-f", "lavfi", "-i",
                   "sine=duration=1.5", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest",
                   at("clip.mp4")})
           && ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=10:duration=4", "-f", "lavfi", "-i",
                      "sine=duration=4", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-g", "5", "-c:a", "aac",
                      "-shortest", at("long.mp4")})
           && ffmpeg({"-f", "lavfi", "-i", "sine=frequency=550:duration=1.5", "-c:a", "aac", "-f", "ipod",
                      at("tone.m4a")});
}

// The base of the pane tests: the files and the state each starts from (the clips, a
// protected copy of the sound, a file that is no media, the product pictures, a product
// with a player) and a shown pane with a record.
class PaneTestCase : public QObject
{
protected:
    bool prepare()
    {
        if (!m_dir.isValid() || !makeMedia(m_dir.path())
            || !TestMedia::protectedCopy(media(QStringLiteral("tone.m4a")), media(QStringLiteral("drm.m4a"))))
            return false;
        QFile text(media(QStringLiteral("notes.txt")));
        if (!text.open(QIODevice::WriteOnly) || text.write("no media\n") <= 0)
            return false;
        // The product pictures are installed beside the program.
        const QString root = OvResourceMgr::instance()->productResourceRoot();
        DeviceModel::instance()->setProductResourceRoot(root);
        return QFile::exists(root + QStringLiteral("/device_ico/movie_back.png"));
    }

    // A product with a player, and no saved preview settings.
    static void reset()
    {
        ProductFeatures.isContainPlayer = 1;
        ProductType = ProductTypes::CameraRoll;
        QSettings settings;
        settings.remove(QStringLiteral("Application/PreviewDisplay"));
        settings.remove(QStringLiteral("Application/PreviewZoom"));
    }

    QString media(const QString& name) const { return m_dir.filePath(name); }

    static std::unique_ptr<MediaPreviewPane> paneWith(const QString& path, int kind)
    {
        auto pane = std::make_unique<MediaPreviewPane>();
        pane->resize(240, 320);
        pane->show();
        if (!QTest::qWaitForWindowExposed(pane.get()))
            return nullptr;
        DeviceModel::instance()->setTrackPlayInfo(fileRecord(path, kind));
        return pane;
    }

    static QFFPreviewWrapper::FfPreviewState state(MediaPreviewPane& pane) { return pane.player()->ffPreviewState(); }

private:
    QTemporaryDir m_dir;
};

// main() of a pane test: private user folders, the application, then the test.
template <class Test>
int runPaneTest(int argc, char** argv)
{
    TestUserFolders::isolate(QStringLiteral("corvane-preview-test"), QStringLiteral("test-output"));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane Preview Test"));
    QCoreApplication::setApplicationName(QStringLiteral("preview"));
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace PreviewTest

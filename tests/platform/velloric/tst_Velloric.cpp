/*
 * Runs the item editor, the property dialog and the thumbnail loader against a real media clip.
 * One clip and one profile model are prepared before the tests and shared; each test then builds
 * its own model and lists the clip in it, so edits don't leak between tests. Editor tests set
 * widgets found by object name, then call GetEditParams to move the values into the item. The trim
 * and crop test goes on to convert that item and probes the written file.
 */
#include "ConversionFixture.h"

#include <mipsora/MediaRecords.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoConverter.h>
#include <velloric/FfVideoItemPropertyDlg.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/Velloric.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace ConversionFixture;

// The item editor: what its pages write into the item, and that the converter then
// writes exactly that.
class tst_Velloric : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others and skips them all if it fails, so they can rely on
    // the clip and the profiles.
    void initTestCase();
    void initRefusesWhatItCannotEdit();
    void changesAreSeenAndReset();
    void trimAndCropChangeTheOutput();
    void volumeIsKeptInTheItemsUnit();
    void propertiesListTheStreams();
    void thumbnailIsAFrameOfTheSource();

private:
    QModelIndex listed(FfVideoModel& model);
    // Gives null when no child has both this type and this object name, so renaming a widget in
    // the editor breaks these tests.
    template <typename T>
    static T* child(Velloric& editor, const char* name)
    {
        return editor.findChild<T*>(QLatin1String(name));
    }

    QTemporaryDir m_dir;
    PrandelModel m_profiles;
};

void tst_Velloric::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(loadShipped(&m_profiles, 2));
    QVERIFY(clip(m_dir.filePath(QStringLiteral("clip.mp4")), QStringLiteral("640x480"), 6));
}

QModelIndex tst_Velloric::listed(FfVideoModel& model)
{
    // Set before appending, because the profile index passed to appendFiles belongs to m_profiles.
    model.setProfileModel(&m_profiles);
    if (!model.appendFiles({m_dir.filePath(QStringLiteral("clip.mp4"))}, false,
                           m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr))
        return {};
    // The appended clip is the last row. A failed append returns an invalid index instead, which
    // Init refuses.
    return model.index(model.rowCount() - 1, 0);
}

void tst_Velloric::initRefusesWhatItCannotEdit()
{
    FfVideoModel model;
    const QModelIndex index = listed(model);
    auto* disc = new FfVideoModelItem(QStringLiteral("/nowhere/DVD"));
    model.appendItem(disc);
    Velloric editor;
    QVERIFY(!editor.Init(QModelIndex(), Velloric::EffectPage));
    QVERIFY(!editor.Init(model.itemIndex(disc, 0), Velloric::EffectPage));
    // WatermarkPage is the highest page accepted. The refusals leave the editor usable: the same
    // object is initialised twice below, and the second call switches the page.
    QVERIFY(!editor.Init(index, Velloric::WatermarkPage + 1));
    QVERIFY(editor.Init(index, Velloric::WatermarkPage));
    QCOMPARE(editor.currentPage(), int(Velloric::WatermarkPage));
    QVERIFY(editor.Init(index, Velloric::TrimPage));
    QCOMPARE(editor.currentPage(), int(Velloric::TrimPage));
    // Another item's index gets nothing written.
    bool all = true;
    QVERIFY(!editor.GetEditParams(model.itemIndex(disc, 0), all));
    QVERIFY(!all);
}

void tst_Velloric::changesAreSeenAndReset()
{
    FfVideoModel model;
    const QModelIndex index = listed(model);
    Velloric editor;
    QVERIFY(editor.Init(index, Velloric::EffectPage));
    QVERIFY(!editor.isParamsChanged());
    child<QSlider>(editor, "sldBrightness")->setValue(30);
    QVERIFY(editor.isParamsChanged());
    editor.resetCurrentPage();
    QVERIFY(!editor.isParamsChanged());
    // Ticking this counts as a change by itself, although the reset has just put the page values
    // back.
    child<QCheckBox>(editor, "chkApplyToAll")->setChecked(true);
    QVERIFY(editor.isParamsChanged());

    editor.setPreviewVolume(false, 70);
    int volume = 0;
    QVERIFY(!editor.previewVolume(volume));
    QCOMPARE(volume, 70);
}

void tst_Velloric::trimAndCropChangeTheOutput()
{
    FfVideoModel model;
    const QModelIndex index = listed(model);
    bool all = true;
    Velloric trim;
    QVERIFY(trim.Init(index, Velloric::TrimPage));
    // The page takes a start and an end, but the item stores a start and a length: 4.0 - 1.5 =
    // 2.5.
    child<QDoubleSpinBox>(trim, "spnTrimStart")->setValue(1.5);
    child<QDoubleSpinBox>(trim, "spnTrimEnd")->setValue(4.0);
    QVERIFY(trim.GetEditParams(index, all));
    QVERIFY(!all);
    FfVideoModelItem* item = model.itemByModelIndex(index);
    QCOMPARE(item->input()->sectionStart, 1.5);
    QCOMPARE(item->input()->sectionLength, 2.5);
    QCOMPARE(item->trimmedLength(), 2.5);

    // A second editor on the same item; its GetEditParams must not overwrite what the trim page
    // stored.
    Velloric crop;
    QVERIFY(crop.Init(index, Velloric::CropPage));
    child<QCheckBox>(crop, "chkCrop")->setChecked(true);
    child<QSpinBox>(crop, "spnCropWidth")->setValue(320);
    child<QSpinBox>(crop, "spnCropHeight")->setValue(480);
    QVERIFY(crop.GetEditParams(index, all));
    QCOMPARE(item->input()->cropEnabled, 1);
    QCOMPARE(item->input()->cropWidth, 320);
    // The trim of the first dialog stays.
    QCOMPARE(item->input()->sectionLength, 2.5);

    // Declared before the converter, so the directory is removed only after the converter is
    // destroyed.
    QTemporaryDir out;
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    // The total is ten times the trimmed length: 2.5 gives 25.
    QCOMPARE(int(total), 25);
    FfVideoConverter converter;
    converter.showPreview(false);
    converter.setCurrentItem(items.first(), 0);
    // The spy must exist before onConvert, or an early stop signal would be missed.
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    converter.onConvert();
    QVERIFY(stopped.wait(60000));
    QCOMPARE(stopped.first().first().toBool(), false);
    const QJsonObject probed = probe(QString::fromUtf8(item->output(0)->path));
    // Container and frame rounding may shift the length a little, hence the half-second tolerance.
    QVERIFY2(qAbs(duration(probed) - 2.5) < 0.5, qPrintable(QString::number(duration(probed))));
    const QJsonObject video = stream(probed, QStringLiteral("video"));
    // A 320x480 part of the picture, fitted into the profile's 640x480 box.
    QCOMPARE(video.value(QLatin1String("height")).toInt(), 480);
    // The scale is the smaller of 640/320 = 2 and 480/480 = 1, so the picture keeps its size and
    // is not widened to 640.
    QCOMPARE(video.value(QLatin1String("width")).toInt(), 320);
}

void tst_Velloric::volumeIsKeptInTheItemsUnit()
{
    FfVideoModel model;
    const QModelIndex index = listed(model);
    Velloric editor;
    QVERIFY(editor.Init(index, Velloric::EffectPage));
    QCOMPARE(child<QSlider>(editor, "sldVolume")->value(), 100);
    child<QSlider>(editor, "sldVolume")->setValue(150);
    bool all = false;
    QVERIFY(editor.GetEditParams(index, all));
    // The slider's 150 is stored as 150 * 256 / 100 = 384.
    QCOMPARE(model.itemByModelIndex(index)->input()->effect.volume, 384);
}

void tst_Velloric::propertiesListTheStreams()
{
    FfVideoModel model;
    const QModelIndex index = listed(model);
    FfVideoItemPropertyDlg dialog;
    QVERIFY(!dialog.init(QModelIndex()));
    QVERIFY(dialog.init(index));
    auto* tree = dialog.findChild<QTreeWidget*>();
    QStringList lines;
    // Each row becomes "name=value", so the search for "Audio=" below matches a row name and not a
    // value. On failure the whole list is printed.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        lines << tree->topLevelItem(i)->text(0) + QLatin1Char('=') + tree->topLevelItem(i)->text(1);
    const QString all = lines.join(QLatin1Char('\n'));
    QVERIFY2(all.contains(QStringLiteral("640 x 480")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("Audio=")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("clip.mp4")), qPrintable(all));
}

void tst_Velloric::thumbnailIsAFrameOfTheSource()
{
    FfVideoModel model;
    FfVideoModelItem* item = model.itemByModelIndex(listed(model));
    // Listing a file does not load its thumbnail; that takes an explicit loadThumbnail call.
    QVERIFY(!item->hasThumbnail());
    item->loadThumbnail();
    QVERIFY(item->hasThumbnail());
    QImage picture;
    item->thumbnail(picture);
    // Half of 640x480 in each direction, so the aspect ratio is kept.
    QCOMPARE(picture.size(), QSize(320, 240));

    QVERIFY(tone(m_dir.filePath(QStringLiteral("tone.wav")), 1));
    QString error;
    // This item is never appended to a model, so the test owns it and must free it.
    std::unique_ptr<FfVideoModelItem> sound(
            FfVideoModelItem::fromFile(m_dir.filePath(QStringLiteral("tone.wav")), &error));
    QVERIFY(sound);
    sound->loadThumbnail();
    // A sound file has no frame to show, so loading leaves the item without a thumbnail.
    QVERIFY(!sound->hasThumbnail());
}

QTEST_MAIN(tst_Velloric)
#include "tst_Velloric.moc"

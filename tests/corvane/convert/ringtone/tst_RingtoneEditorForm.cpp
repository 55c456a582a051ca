// The section editor of the ringtone maker on real sources made with ffmpeg: what it
// stores in the item's edit block for typed times, volumes and fades, the bounds it
// gives its fields, and its preview, which plays only the section with its fade heard
// and starts again cleanly after a source that could not be prepared.

#include "ConversionFixture.h"

#include "convert/ringtone/RingtoneEditorForm.h"
#include "device/settings/ProductConfiguration.h"

#include <cobbery/OvSlider.h>
#include <cobbery/OvTrimSeekingBar.h>
#include <mipsora/QFFPreviewWrapper.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

// Checks the ringtone section editor by setting its fields and reading the selected item's edit
// block, and by playing short generated tones through its preview. Each test builds a fresh editor
// on the shared list, adds a tone with listTone, and hands its index to SelectedItemsChanged,
// which loads the item into the fields. From then on a changed field is written straight into the
// block, with no separate save step. The tests end by emptying the list, since the list outlives
// the editors. The editor is never shown, so button visibility is asked relative to it.
class tst_RingtoneEditorForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsEmptyAndDisabled();
    void typedTimesKeepTheSection_data();
    void typedTimesKeepTheSection();
    void volumeIsStoredInBlockUnits_data();
    void volumeIsStoredInBlockUnits();
    void loadingLeavesTheStoredVolume();
    void fadeBoundsFollowTheSource_data();
    void fadeBoundsFollowTheSource();
    void uncheckedFadeStoresNothing();
    void sectionPreviewPlaysTheSectionWithItsFade();
    void failedPreviewIsMadeAgain();

private:
    // A list holding one item for a tone of that length, its section [start, start + length).
    QModelIndex listTone(double seconds, double start = 0, double length = 0);
    // Turns whole seconds into the QTime the time fields use: at(15) is 00:00:15.
    QTime at(int seconds) const { return QTime(0, 0).addSecs(seconds); }

    QTemporaryDir m_media;
    // Shared by the tests; an index from listTone is good only until the list changes, and the
    // closing removeAll ends its use.
    FfVideoModel m_list;
};

// The file name holds the length, so a tone is generated once and reused by later calls with the
// same length. A length of 0 selects the whole source: listTone(12) gives 0 to 12 s, listTone(40,
// 10, 20) gives 10 to 30 s. If the tone can't be made or read, the result is an invalid index,
// which callers check first.
QModelIndex tst_RingtoneEditorForm::listTone(double seconds, double start, double length)
{
    const QString path = m_media.filePath(QStringLiteral("tone-%1.wav").arg(seconds));
    if (!QFile::exists(path) && !ConversionFixture::tone(path, seconds))
        return {};
    QString error;
    FfVideoModelItem* item = FfVideoModelItem::fromFile(path, &error);
    if (!item)
        return {};
    item->input()->sectionStart = start;
    item->input()->sectionLength = length > 0 ? length : seconds;
    m_list.appendItem(item);
    return m_list.index(m_list.rowCount() - 1, 0);
}

void tst_RingtoneEditorForm::initTestCase() { QVERIFY(m_media.isValid()); }

void tst_RingtoneEditorForm::startsEmptyAndDisabled()
{
    // The product type is global and is set before the editor is built, as the slider's
    // RingtoneProduct property depends on it. It is set to CameraRoll at the end for the tests
    // that follow.
    ProductType = ProductTypes::Ringtones;
    RingtoneEditorForm editor;
    editor.setModel(&m_list);
    QCOMPARE(editor.tmTrimStart->displayFormat(), QStringLiteral("hh:mm:ss"));
    for (QWidget* control : {static_cast<QWidget*>(editor.sliderVolumn), static_cast<QWidget*>(editor.spinVolume),
                             static_cast<QWidget*>(editor.trimSeekingBar), static_cast<QWidget*>(editor.tmTrimStart),
                             static_cast<QWidget*>(editor.chkFadeIn), static_cast<QWidget*>(editor.spinFadeOutTime),
                             static_cast<QWidget*>(editor.btnPlay), static_cast<QWidget*>(editor.btnPlayTrim)})
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QCOMPARE(editor.spinVolume->value(), 100);
    QCOMPARE(editor.sliderVolumn->property("RingtoneProduct").toString(), QStringLiteral("1"));
    QCOMPARE(editor.labelPlayPos->text(), QStringLiteral("00:00:00/00:00:00"));

    // An item, then two selected rows (an invalid index): everything is off again.
    const QModelIndex tone = listTone(12);
    QVERIFY(tone.isValid());
    editor.SelectedItemsChanged(tone);
    QVERIFY(editor.btnPlayTrim->isEnabled());
    QCOMPARE(editor.labelPlayPos->text(), QStringLiteral("00:00:00/00:00:12"));
    // An invalid index must also clear currentItem(), so that later edits can't reach the item
    // shown before.
    editor.SelectedItemsChanged(QModelIndex());
    QVERIFY(!editor.currentItem());
    QVERIFY(!editor.btnPlayTrim->isEnabled());
    m_list.removeAll();
    ProductType = ProductTypes::CameraRoll;
}

// Only the typed side moves, and the section keeps at least one second. A start typed as 35 is
// past the end at 30, so it becomes 29 with length 1; an end typed as 4 is before the start at 10,
// so it becomes 11.
void tst_RingtoneEditorForm::typedTimesKeepTheSection_data()
{
    QTest::addColumn<bool>("startField");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("shown");
    // Every row starts from the section 10 s .. 30 s of a 40 s source.
    QTest::addRow("start moved, end kept") << true << 15 << 15 << 15 << 15;
    QTest::addRow("start at the end") << true << 30 << 29 << 1 << 29;
    QTest::addRow("start past the end") << true << 35 << 29 << 1 << 29;
    QTest::addRow("end moved, start kept") << false << 20 << 10 << 10 << 20;
    QTest::addRow("end at the start") << false << 10 << 10 << 1 << 11;
    QTest::addRow("end before the start") << false << 4 << 10 << 1 << 11;
}

void tst_RingtoneEditorForm::typedTimesKeepTheSection()
{
    QFETCH(bool, startField);
    QFETCH(int, typed);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, shown);
    RingtoneEditorForm editor;
    editor.setModel(&m_list);
    const QModelIndex tone = listTone(40, 10, 20);
    QVERIFY(tone.isValid());
    editor.SelectedItemsChanged(tone);
    QTimeEdit* field = startField ? editor.tmTrimStart : editor.tmTrimEnd;
    // setTime raises the field's change signal just as typing does. The editor may correct the
    // value while handling it, so the field itself is compared first.
    field->setTime(at(typed));
    QCOMPARE(field->time(), at(shown));
    // Written into the item at once, and the trim bar's handles follow.
    const CIInput* block = m_list.itemByModelIndex(tone)->input();
    QCOMPARE(block->sectionStart, double(start));
    QCOMPARE(block->sectionLength, double(length));
    QCOMPARE(editor.trimSeekingBar->trimStart(), start);
    QCOMPARE(editor.trimSeekingBar->trimEnd(), start + length);
    m_list.removeAll();
}

// The block stores 256 for 100 %, and fractions are cut off: 99 % is 253.44 and is stored as 253,
// 1 % is 2.56 and is stored as 2.
void tst_RingtoneEditorForm::volumeIsStoredInBlockUnits_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("stored");
    QTest::addRow("100 %") << 100 << 256;
    QTest::addRow("200 %") << 200 << 512;
    QTest::addRow("99 %") << 99 << 253;
    QTest::addRow("1 %") << 1 << 2;
    QTest::addRow("silent") << 0 << 0;
}

void tst_RingtoneEditorForm::volumeIsStoredInBlockUnits()
{
    QFETCH(int, percent);
    QFETCH(int, stored);
    RingtoneEditorForm editor;
    editor.setModel(&m_list);
    const QModelIndex tone = listTone(4);
    QVERIFY(tone.isValid());
    // The stored 300 loads as about 117 %, a value no row uses. Each setValue below is therefore a
    // real change; a spin box that already showed the value would emit nothing, and nothing would
    // be stored.
    m_list.itemByModelIndex(tone)->input()->effect.volume = 300;
    editor.SelectedItemsChanged(tone);
    editor.spinVolume->setValue(percent);
    QCOMPARE(editor.sliderVolumn->value(), percent);
    QCOMPARE(m_list.itemByModelIndex(tone)->input()->effect.volume, stored);
    m_list.removeAll();
}

// 255 is 99.6 % and shows as 99, but 99 % would be stored as 253. Loading must therefore not write
// the shown value back, or merely selecting an item would make it quieter. With such a write the
// second pass would already show 98.
void tst_RingtoneEditorForm::loadingLeavesTheStoredVolume()
{
    RingtoneEditorForm editor;
    editor.setModel(&m_list);
    const QModelIndex tone = listTone(4);
    QVERIFY(tone.isValid());
    m_list.itemByModelIndex(tone)->input()->effect.volume = 255;
    for (int i = 0; i < 3; ++i) {
        editor.SelectedItemsChanged(tone);
        QCOMPARE(editor.spinVolume->value(), 99);
        editor.SelectedItemsChanged(QModelIndex());
    }
    QCOMPARE(m_list.itemByModelIndex(tone)->input()->effect.volume, 255);
    m_list.removeAll();
}

// The bound is the source length in whole seconds, at most 10: 4.7 s gives 4, 25 s gives 10, and
// half a second gives 0, which leaves no room for a fade.
void tst_RingtoneEditorForm::fadeBoundsFollowTheSource_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("bound");
    QTest::addRow("4.7 s") << 4.7 << 4;
    QTest::addRow("under a second") << 0.5 << 0;
    QTest::addRow("10 s") << 10.0 << 10;
    QTest::addRow("25 s") << 25.0 << 10;
}

void tst_RingtoneEditorForm::fadeBoundsFollowTheSource()
{
    QFETCH(double, seconds);
    QFETCH(int, bound);
    RingtoneEditorForm editor;
    editor.setModel(&m_list);
    const QModelIndex tone = listTone(seconds);
    QVERIFY(tone.isValid());
    editor.SelectedItemsChanged(tone);
    QCOMPARE(editor.spinFadeInTime->maximum(), bound);
    QCOMPARE(editor.spinFadeOutTime->maximum(), bound);
    // The end field is limited by the whole seconds of the source but not by 10, so a 25 s tone
    // allows 00:00:25.
    QCOMPARE(editor.tmTrimEnd->maximumTime(), at(int(seconds)));
    m_list.removeAll();
}

void tst_RingtoneEditorForm::uncheckedFadeStoresNothing()
{
    RingtoneEditorForm editor;
    editor.setModel(&m_list);
    const QModelIndex tone = listTone(12);
    QVERIFY(tone.isValid());
    editor.SelectedItemsChanged(tone);
    const CIInput* block = m_list.itemByModelIndex(tone)->input();
    QVERIFY(!editor.spinFadeInTime->isEnabled());
    editor.chkFadeIn->setChecked(true);
    QVERIFY(editor.spinFadeInTime->isEnabled());
    editor.spinFadeInTime->setValue(3);
    QCOMPARE(block->fadeIn, 3.0);
    // Unchecking sets the stored fade to 0 while the spin box keeps its 3; that is where the value
    // comes from when the box is checked again.
    editor.chkFadeIn->setChecked(false);
    QCOMPARE(block->fadeIn, 0.0);
    QVERIFY(!editor.spinFadeInTime->isEnabled());
    // Checked again, the spin box's value is stored again.
    editor.chkFadeIn->setChecked(true);
    QCOMPARE(block->fadeIn, 3.0);
    // And loading the item again shows it.
    editor.SelectedItemsChanged(QModelIndex());
    editor.SelectedItemsChanged(tone);
    QVERIFY(editor.chkFadeIn->isChecked());
    QCOMPARE(editor.spinFadeInTime->value(), 3);
    m_list.removeAll();
}

void tst_RingtoneEditorForm::sectionPreviewPlaysTheSectionWithItsFade()
{
    RingtoneEditorForm editor;
    editor.setModel(&m_list);
    // The section runs from 2 to 5 s of the source, and the two-second fade-in set below covers 2
    // to 4 s.
    const QModelIndex tone = listTone(8, 2, 3);
    QVERIFY(tone.isValid());
    editor.SelectedItemsChanged(tone);
    editor.chkFadeIn->setChecked(true);
    editor.spinFadeInTime->setValue(2);

    QList<QPair<qint64, double>> heard;
    editor.on_playTrim();
    QFFPreviewWrapper* player = editor.preview();
    QVERIFY(player);
    // The player exists as soon as on_playTrim returns, so the spy is attached before the event
    // loop can deliver the stop.
    QSignalSpy stopped(player, &QFFPreviewWrapper::previewStopped);
    QVERIFY(editor.btnPause->isVisibleTo(&editor));
    QVERIFY(!editor.btnPlayTrim->isEnabled());
    QVERIFY(editor.btnStop->isEnabled());
    QTimer sampler;
    // preview() is checked on each tick because the editor lets go of the player when the section
    // ends. The timer runs while QTRY_VERIFY below processes events, giving a sample about every
    // 20 ms.
    connect(&sampler, &QTimer::timeout, this, [&] {
        // Until the player has gone to the section start it reports the position 0.
        if (editor.preview() && editor.preview()->positionMs() > 0)
            heard.append({editor.preview()->positionMs(), editor.preview()->outputVolume()});
    });
    sampler.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(!editor.preview(), 30000);
    sampler.stop();
    QCOMPARE(stopped.size(), 1);

    // Only the section played, and the fade-in rose over its first two seconds.
    QVERIFY(heard.size() > 10);
    // -1 marks a window without samples, so the final check fails if nothing was heard early in
    // the fade or after it.
    double early = -1;
    double late = -1;
    for (const auto& [position, level] : heard) {
        // Positions are counted from the start of the source, not of the section. The range is
        // 2000 to 5000 ms with a little slack for seeking and stopping.
        QVERIFY2(position >= 1900 && position <= 5300, qPrintable(QString::number(position)));
        // In the first half second a two-second fade has reached about a quarter of full level at
        // most, while the window from 4100 ms lies after its end. Requiring less than half the
        // late level leaves room for timing.
        if (position > 2050 && position < 2500)
            early = qMax(early, level);
        if (position > 4100 && position < 4900)
            late = qMax(late, level);
    }
    QVERIFY2(early >= 0 && late > 0.9 && early < 0.5 * late, qPrintable(QStringLiteral("%1 %2").arg(early).arg(late)));
    QVERIFY(editor.btnPlayTrim->isEnabled());
    QVERIFY(!editor.btnStop->isEnabled());
    m_list.removeAll();
}

void tst_RingtoneEditorForm::failedPreviewIsMadeAgain()
{
    RingtoneEditorForm editor;
    editor.setModel(&m_list);
    const QModelIndex tone = listTone(3);
    QVERIFY(tone.isValid());
    editor.SelectedItemsChanged(tone);
    const QString path = m_list.itemByModelIndex(tone)->filePath();
    const QString aside = path + QStringLiteral(".aside");
    // Moving the file away after the item was loaded makes the preparation fail while the item
    // itself is still in the list.
    QVERIFY(QFile::rename(path, aside));
    editor.on_play();
    // A failed preparation must leave no player behind and keep Play enabled; otherwise the next
    // on_play couldn't start afresh.
    QVERIFY(!editor.preview());
    QVERIFY(editor.btnPlay->isEnabled());

    // The source is back: the next Play prepares a new player and plays.
    QVERIFY(QFile::rename(aside, path));
    editor.on_play();
    QVERIFY(editor.preview());
    // The player exists at once, but playback starts later, so the Pause button is waited for. The
    // stop below also finishes later, and preview() becomes null only then.
    QTRY_VERIFY_WITH_TIMEOUT(editor.btnPause->isVisibleTo(&editor), 10000);
    editor.on_stop();
    QTRY_VERIFY_WITH_TIMEOUT(!editor.preview(), 10000);
    QVERIFY(editor.btnPlay->isVisibleTo(&editor));
    m_list.removeAll();
}

QTEST_MAIN(tst_RingtoneEditorForm)
#include "tst_RingtoneEditorForm.moc"

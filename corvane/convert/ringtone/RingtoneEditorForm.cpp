/*
 * Edits the trim section, volume and fades of one selected item and plays the result.
 * SelectedItemsChanged copies the item's CIInput into m_editBlock and shows it; the controls
 * change that copy and emit updateInput, whose handler copies the whole block back to the item and
 * tells the model. setModel has to come before a selection, since items are looked up through the
 * model. Paired controls (bar and time field, slider and spin box) pass changes to each other and
 * stop once the block already holds the value. The preview player exists from a Play until
 * playback stops.
 */
#include "convert/ringtone/RingtoneEditorForm.h"

#include "device/settings/ProductConfiguration.h"

#include <cobbery/OvSlider.h>
#include <cobbery/OvTrimSeekingBar.h>
#include <mipsora/QFFPreviewWrapper.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Longest fade the spin boxes offer; SelectedItemsChanged lowers the bound for media shorter than
// this.
constexpr int MaxFadeSeconds = 10;

template <class Layout>
Layout* bareLayout(QWidget* parent, const char* name, int spacing = 0)
{
    auto* layout = new Layout(parent);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Made without a parent because it is nested with addLayout, which then takes ownership. Given a
// widget that already has its layout, Qt would refuse to install a second one.
template <class Layout>
Layout* innerLayout(const char* name, int spacing = 0)
{
    auto* layout = new Layout;
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QFrame* fixedFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return frame;
}

template <class Widget>
Widget* named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The layout it is added to takes ownership, so each call has to make a new item.
QSpacerItem* stretch() { return new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

// Counts from midnight: 75 becomes 00:01:15, and negative input becomes 00:00:00. QTime wraps at
// 24 hours, so the result holds for anything shorter than a day.
QTime timeOf(int seconds) { return QTime(0, 0).addSecs(qMax(0, seconds)); }

// The inverse of timeOf: 00:01:15 gives 75.
int secondsOf(const QTime& time) { return QTime(0, 0).secsTo(time); }

} // namespace

RingtoneEditorForm::RingtoneEditorForm(QWidget* parent)
    : QFrame(parent)
    , m_editBlock(std::make_unique<CIInput>())
{
    // The block is cleared and copied as raw bytes throughout this class, so CIInput has to remain
    // plain data without members that need construction or copying.
    std::memset(m_editBlock.get(), 0, sizeof(CIInput));
    setUpForm();

    connect(btnPlay, &QToolButton::clicked, this, &RingtoneEditorForm::on_play);
    connect(btnPause, &QToolButton::clicked, this, &RingtoneEditorForm::on_pause);
    connect(btnPlayTrim, &QToolButton::clicked, this, &RingtoneEditorForm::on_playTrim);
    connect(btnStop, &QToolButton::clicked, this, &RingtoneEditorForm::on_stop);
    // The slider emits actionTriggered before it takes a new value and valueChanged afterwards.
    // The two slots rely on that order to tell a user's move from a value set by code.
    connect(trimSeekingBar, &QAbstractSlider::actionTriggered, this, &RingtoneEditorForm::on_playPosPreChanged);
    connect(trimSeekingBar, &QAbstractSlider::valueChanged, this, &RingtoneEditorForm::on_playPosChanged);
    connect(trimSeekingBar, &OvTrimSeekingBar::trimStartChanged, this, &RingtoneEditorForm::onTrimStartChanged);
    connect(trimSeekingBar, &OvTrimSeekingBar::trimEndChanged, this, &RingtoneEditorForm::onTrimEndChanged);
    connect(tmTrimStart, &QTimeEdit::timeChanged, this, &RingtoneEditorForm::on_trimStartChanged);
    connect(tmTrimEnd, &QTimeEdit::timeChanged, this, &RingtoneEditorForm::on_trimEndChanged);
    connect(sliderVolumn, &QSlider::valueChanged, this, &RingtoneEditorForm::onVolumnChanged);
    connect(spinVolume, qOverload<int>(&QSpinBox::valueChanged), this, &RingtoneEditorForm::on_volumnChanged);
    connect(spinFadeInTime, qOverload<int>(&QSpinBox::valueChanged), this, &RingtoneEditorForm::on_FadeInChanged);
    connect(spinFadeOutTime, qOverload<int>(&QSpinBox::valueChanged), this, &RingtoneEditorForm::on_FadeOutChanged);
    connect(chkFadeIn, &QCheckBox::stateChanged, this, &RingtoneEditorForm::on_chkFadeInStateChanged);
    connect(chkFadeOut, &QCheckBox::stateChanged, this, &RingtoneEditorForm::on_chkFadeOutStateChanged);
    // The form listens to its own signal. Both ends are in one thread, so the call is direct and
    // the item is already updated when an emit returns.
    connect(this, &RingtoneEditorForm::updateInput, this, &RingtoneEditorForm::onUpdateInput);

    resetEditor();
}

RingtoneEditorForm::~RingtoneEditorForm() = default;

// Null until a Play has made a player, and again once playback has stopped.
QFFPreviewWrapper* RingtoneEditorForm::preview() const { return m_preview; }

void RingtoneEditorForm::setUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RingtoneEditorForm"));
    resize(636, 124);
    auto* column = bareLayout<QVBoxLayout>(this, "verticalLayout_2");

    frmTrimControls = fixedFrame(this, "frmTrimControls");
    auto* trimColumn = bareLayout<QVBoxLayout>(frmTrimControls, "verticalLayout");
    frmTopControlBar = fixedFrame(frmTrimControls, "frmTopControlBar");
    auto* topRow = bareLayout<QHBoxLayout>(frmTopControlBar, "horizontalLayout_4");
    topRow->addItem(stretch());
    labelPlayPos = named<QLabel>(frmTopControlBar, "labelPlayPos");
    topRow->addWidget(labelPlayPos);
    trimColumn->addWidget(frmTopControlBar);
    trimSeekingBar = named<OvTrimSeekingBar>(frmTrimControls, "trimSeekingBar");
    trimColumn->addWidget(trimSeekingBar);

    frmBottomControlBar = fixedFrame(frmTrimControls, "frmBottomControlBar");
    auto* bottomRow = bareLayout<QHBoxLayout>(frmBottomControlBar, "horizontalLayout_3");
    frmTrimTimes = fixedFrame(frmBottomControlBar, "frmTrimTimes");
    bareLayout<QHBoxLayout>(frmTrimTimes, "horizontalLayout");
    bottomRow->addWidget(frmTrimTimes);
    auto* times = innerLayout<QHBoxLayout>("horizontalLayout_11", 10);
    auto* startRow = innerLayout<QHBoxLayout>("horizontalLayout_12");
    auto* endRow = innerLayout<QHBoxLayout>("horizontalLayout_13");
    label_1 = named<QLabel>(frmBottomControlBar, "label_1");
    label_2 = named<QLabel>(frmBottomControlBar, "label_2");
    for (QLabel* caption : {label_1, label_2}) {
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setMargin(2);
    }
    tmTrimStart = named<QTimeEdit>(frmBottomControlBar, "tmTrimStart");
    tmTrimEnd = named<QTimeEdit>(frmBottomControlBar, "tmTrimEnd");
    for (QTimeEdit* field : {tmTrimStart, tmTrimEnd})
        field->setCurrentSection(QDateTimeEdit::HourSection);
    startRow->addWidget(label_1);
    startRow->addWidget(tmTrimStart);
    endRow->addWidget(label_2);
    endRow->addWidget(tmTrimEnd);
    times->addLayout(startRow);
    times->addLayout(endRow);
    bottomRow->addLayout(times);
    bottomRow->addItem(stretch());
    frmPlayControls = fixedFrame(frmBottomControlBar, "frmPlayControls");
    auto* playRow = bareLayout<QHBoxLayout>(frmPlayControls, "horizontalLayout_2");
    btnPlay = named<QToolButton>(frmPlayControls, "btnPlay");
    btnPause = named<QToolButton>(frmPlayControls, "btnPause");
    btnStop = named<QToolButton>(frmPlayControls, "btnStop");
    btnPlayTrim = named<QToolButton>(frmPlayControls, "btnPlayTrim");
    // Matched by position with the buttons in the loop below, so both lists have to keep the same
    // order and length.
    const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaPlay, QStyle::SP_MediaPause, QStyle::SP_MediaStop,
                                            QStyle::SP_MediaSeekForward};
    int i = 0;
    for (QToolButton* button : {btnPlay, btnPause, btnStop, btnPlayTrim}) {
        button->setIcon(style()->standardIcon(icons[i++]));
        button->setAutoRaise(true);
        playRow->addWidget(button);
    }
    bottomRow->addWidget(frmPlayControls);
    trimColumn->addWidget(frmBottomControlBar);
    column->addWidget(frmTrimControls);

    frmEffect = fixedFrame(this, "frmEffect");
    auto* effectRow = bareLayout<QHBoxLayout>(frmEffect, "horizontalLayout_7");
    auto* fades = innerLayout<QHBoxLayout>("horizontalLayout_8", 10);
    auto* fadeInRow = innerLayout<QHBoxLayout>("horizontalLayout_9");
    auto* fadeOutRow = innerLayout<QHBoxLayout>("horizontalLayout_10");
    chkFadeIn = named<QCheckBox>(frmEffect, "chkFadeIn");
    spinFadeInTime = named<QSpinBox>(frmEffect, "spinFadeInTime");
    label_4 = named<QLabel>(frmEffect, "label_4");
    chkFadeOut = named<QCheckBox>(frmEffect, "chkFadeOut");
    spinFadeOutTime = named<QSpinBox>(frmEffect, "spinFadeOutTime");
    label_5 = named<QLabel>(frmEffect, "label_5");
    label_4->setMargin(2);
    label_5->setMargin(2);
    fadeInRow->addWidget(chkFadeIn);
    fadeInRow->addWidget(spinFadeInTime);
    fadeInRow->addWidget(label_4);
    fadeOutRow->addWidget(chkFadeOut);
    fadeOutRow->addWidget(spinFadeOutTime);
    fadeOutRow->addWidget(label_5);
    fades->addLayout(fadeInRow);
    fades->addLayout(fadeOutRow);
    effectRow->addLayout(fades);
    effectRow->addItem(stretch());

    frmsliderVolumn = fixedFrame(frmEffect, "frmsliderVolumn");
    auto* volumeFrameRow = bareLayout<QHBoxLayout>(frmsliderVolumn, "horizontalLayout_14");
    auto* volumeColumn = innerLayout<QVBoxLayout>("verticalLayout_3");
    auto* volumeTop = innerLayout<QHBoxLayout>("horizontalLayout_5");
    label_7 = named<QLabel>(frmsliderVolumn, "label_7");
    spinVolume = named<QSpinBox>(frmsliderVolumn, "spinVolume");
    // The maximum has to be raised before the value is set: a spin box stops at 99 by default and
    // would turn 100 into 99. The slider below has the same default and needs the same order.
    spinVolume->setMaximum(200);
    spinVolume->setValue(100);
    spinVolume->setSuffix(QStringLiteral("%"));
    volumeTop->addWidget(label_7);
    volumeTop->addItem(stretch());
    volumeTop->addWidget(spinVolume);
    sliderVolumn = new OvSlider(Qt::Horizontal, frmsliderVolumn);
    sliderVolumn->setObjectName(QStringLiteral("sliderVolumn"));
    sliderVolumn->setMaximum(200);
    sliderVolumn->setValue(100);
    sliderVolumn->setMinimumWidth(180);
    auto* scale = innerLayout<QHBoxLayout>("horizontalLayout_6");
    label = named<QLabel>(frmsliderVolumn, "label");
    label_3 = named<QLabel>(frmsliderVolumn, "label_3");
    label_6 = named<QLabel>(frmsliderVolumn, "label_6");
    scale->addWidget(label);
    scale->addItem(stretch());
    scale->addWidget(label_3);
    scale->addItem(stretch());
    scale->addWidget(label_6);
    volumeColumn->addLayout(volumeTop);
    volumeColumn->addWidget(sliderVolumn);
    volumeColumn->addLayout(scale);
    volumeFrameRow->addLayout(volumeColumn);
    effectRow->addWidget(frmsliderVolumn);
    column->addWidget(frmEffect);

    retranslate();
}

void RingtoneEditorForm::retranslate()
{
    labelPlayPos->setText(tr("00:00:00/00:00:00"));
    label_1->setText(tr("Start Time"));
    label_2->setText(tr("End Time"));
    btnPlay->setToolTip(tr("Play"));
    btnPause->setToolTip(tr("Pause"));
    btnStop->setToolTip(tr("Stop"));
    btnPlayTrim->setToolTip(tr("Play section"));
    chkFadeIn->setText(tr("Fade in"));
    chkFadeOut->setText(tr("Fade out"));
    label_4->setText(tr("Second(s)"));
    label_5->setText(tr("Second(s)"));
    label_7->setText(tr("Volume:"));
    label->setText(tr("0%"));
    label_3->setText(tr("100%"));
    label_6->setText(tr("200%"));
    // The fields show hours too, whatever the language's short time format is.
    tmTrimStart->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    tmTrimEnd->setDisplayFormat(QStringLiteral("hh:mm:ss"));
}

void RingtoneEditorForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Handlers on the previous model are removed first, so setting the same model twice does not run
// them twice. A null model just detaches the editor.
void RingtoneEditorForm::setModel(FfVideoModel* model)
{
    if (m_videoModel)
        disconnect(m_videoModel, nullptr, this, nullptr);
    m_videoModel = model;
    if (!model)
        return;
    // The item edited must never outlive its row: a removal or reset that takes it
    // resets the editor first.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (m_currentItem)
            SelectedItemsChanged(QModelIndex());
    });
    // This signal comes while the rows still exist, so their items can be looked up and compared.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!m_currentItem || !m_videoModel)
                    return;
                for (int row = first; row <= last; ++row) {
                    const FfVideoModelItem* removed =
                            m_videoModel->itemByModelIndex(m_videoModel->index(row, 0, parent));
                    // Removing a row takes its children along, so the walk goes from the edited
                    // item up through its parents. If rows 2 to 3 go and the edited item is a
                    // child of row 3, row 2 matches nothing and row 3 matches one step up. The
                    // return matters, as m_currentItem is null after the reset.
                    for (const FfVideoModelItem* at = m_currentItem; at; at = at->parentItem()) {
                        if (at == removed) {
                            SelectedItemsChanged(QModelIndex());
                            return;
                        }
                    }
                }
            });
}

// Takes seconds: 75 of 200 shows 00:01:15/00:03:20. setValue makes the bar emit valueChanged, but
// on_playPosChanged ignores it unless a user's move has set m_seeking, so showing progress does
// not seek the player.
void RingtoneEditorForm::updatePlayPosition(int pos, int total)
{
    trimSeekingBar->setValue(pos);
    labelPlayPos->setText(tr("%1/%2").arg(timeOf(pos).toString(QStringLiteral("hh:mm:ss")),
                                          timeOf(total).toString(QStringLiteral("hh:mm:ss"))));
}

void RingtoneEditorForm::resetEditor()
{
    // Cleared before any control is touched. Setting the controls below fires their slots, which
    // return at once without an item; otherwise these defaults would be written into the item just
    // left.
    m_currentItem = nullptr;
    std::memset(m_editBlock.get(), 0, sizeof(CIInput));
    sliderVolumn->setEnabled(false);
    spinVolume->setEnabled(false);
    sliderVolumn->setValue(100);
    spinVolume->setValue(100);
    trimSeekingBar->setEnabled(false);
    trimSeekingBar->setRange(0, 1);
    trimSeekingBar->setTrimStartEnd(0, 1, 1);
    updatePlayPosition(0, 0);
    for (QTimeEdit* field : {tmTrimStart, tmTrimEnd}) {
        field->setEnabled(false);
        field->setTime(QTime(0, 0));
    }
    for (QCheckBox* box : {chkFadeIn, chkFadeOut}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (QSpinBox* box : {spinFadeInTime, spinFadeOutTime}) {
        box->setRange(0, MaxFadeSeconds);
        box->setValue(0);
        box->setEnabled(false);
    }
    for (QToolButton* button : {btnPlay, btnPause, btnStop, btnPlayTrim})
        button->setEnabled(false);
    btnPause->hide();
    // A dynamic property, which style sheets can use in a selector to style the slider
    // differently.
    sliderVolumn->setProperty("RingtoneProduct",
                              ProductType == ProductTypes::Ringtones ? QStringLiteral("1") : QStringLiteral("0"));
}

// Loads an item into the editor. An invalid index, a missing model or an item without input all
// end in resetEditor, so callers may pass QModelIndex() to clear it.
void RingtoneEditorForm::SelectedItemsChanged(const QModelIndex& index)
{
    // Stopped while the block still describes the item being played; the next step overwrites it.
    if (m_preview)
        m_preview->Stop();
    m_currentItem = m_videoModel ? m_videoModel->itemByModelIndex(index) : nullptr;
    std::memset(m_editBlock.get(), 0, sizeof(CIInput));
    if (!m_currentItem || !m_currentItem->input()) {
        resetEditor();
        return;
    }
    std::memcpy(m_editBlock.get(), m_currentItem->input(), sizeof(CIInput));
    const int total = durationSeconds();
    const int start = startSeconds();
    const int end = int(m_editBlock->sectionStart + m_editBlock->sectionLength);

    trimSeekingBar->setEnabled(true);
    trimSeekingBar->setRange(0, total);
    trimSeekingBar->setTrimStartEnd(start, end, 1);
    updatePlayPosition(0, total);

    // Changing a field's range can clamp its old time and emit timeChanged. If the last item's end
    // was 00:03:00 and this one lasts 60 seconds, the field jumps to 00:01:00, and without the
    // flag on_trimEndChanged would take that as an edit and stretch the section to the end.
    m_loading = true;
    for (QTimeEdit* field : {tmTrimStart, tmTrimEnd}) {
        field->setEnabled(true);
        field->setTimeRange(QTime(0, 0), timeOf(total));
    }
    tmTrimStart->setTime(timeOf(start));
    tmTrimEnd->setTime(timeOf(start + lengthSeconds()));
    m_loading = false;

    // Loading writes no volume back: the item keeps what it has stored.
    const int percent = volumeToPercent(m_editBlock->effect.volume);
    // Both blockers last until the method returns. As neither control can pass its value to the
    // other meanwhile, each one is enabled and set here on its own.
    const QSignalBlocker sliderQuiet(sliderVolumn);
    const QSignalBlocker spinQuiet(spinVolume);
    sliderVolumn->setEnabled(true);
    spinVolume->setEnabled(true);
    sliderVolumn->setValue(percent);
    spinVolume->setValue(percent);

    // Read before the boxes change, because ticking one runs its slot, which stores whatever its
    // spin box still shows. With a stored fade of 5 and a spin box left at 2, the tick puts 2 into
    // the block and setValue(5) below puts 5 back.
    const int fadeIn = int(m_editBlock->fadeIn);
    const int fadeOut = int(m_editBlock->fadeOut);
    chkFadeIn->setChecked(fadeIn != 0);
    chkFadeOut->setChecked(fadeOut != 0);
    chkFadeIn->setEnabled(true);
    chkFadeOut->setEnabled(true);
    // Media of 240 seconds allows fades up to 10; media shorter than 10 seconds allows no more
    // than its own total.
    const int bound = m_editBlock->mediaInfo.duration >= MaxFadeSeconds ? MaxFadeSeconds : total;
    spinFadeInTime->setRange(0, bound);
    spinFadeOutTime->setRange(0, bound);
    spinFadeInTime->setValue(fadeIn);
    spinFadeOutTime->setValue(fadeOut);
    spinFadeInTime->setEnabled(chkFadeIn->isChecked());
    spinFadeOutTime->setEnabled(chkFadeOut->isChecked());

    // Nothing is playing yet, so Pause and Stop wait for onPreviewStarted. Play and Pause take
    // turns in the same place.
    btnPlay->setEnabled(true);
    btnPlayTrim->setEnabled(true);
    btnPause->setEnabled(false);
    btnStop->setEnabled(false);
    btnPause->hide();
    btnPlay->show();
}

// Handles the start field, while onTrimStartChanged handles the bar's marker. The end stays put
// and the length absorbs the change: a section from 10 to 30 with a new start of 15 becomes start
// 15, length 15.
void RingtoneEditorForm::on_trimStartChanged(const QTime& time)
{
    if (!m_currentItem || m_loading)
        return;
    const int s = secondsOf(time);
    const int start = startSeconds();
    const int end = start + lengthSeconds();
    // A section lasts at least one second. With the end at 30, entering 30 gives 31 > 30, so the
    // field is set to 29; that change re-enters this slot and stores start 29, length 1.
    if (s + 1 > end) {
        // The field's own change brings the corrected time back here.
        tmTrimStart->setTime(timeOf(end - 1));
        return;
    }
    if (s == start)
        return;
    // The block is updated before the bar is told, so if the bar reports the move back,
    // onTrimStartChanged finds the same start and leaves the field alone.
    m_editBlock->sectionStart = s;
    m_editBlock->sectionLength = end - s;
    trimSeekingBar->onTrimStartChanged(s);
    emit updateInput();
}

// Here the start stays put and only the length changes. With a start of 10, entering 10 is
// corrected to 11, and the slot run by that correction stores a length of 1.
void RingtoneEditorForm::on_trimEndChanged(const QTime& time)
{
    if (!m_currentItem || m_loading)
        return;
    const int e = secondsOf(time);
    const int start = startSeconds();
    if (e - 1 < start) {
        tmTrimEnd->setTime(timeOf(start + 1));
        return;
    }
    if (e == start + lengthSeconds())
        return;
    m_editBlock->sectionLength = e - start;
    trimSeekingBar->onTrimEndChanged(e);
    emit updateInput();
}

// Does not write the block itself. It sets the time field, whose slot applies the one-second
// minimum and saves the result; a running preview then jumps to the marker.
void RingtoneEditorForm::onTrimStartChanged(int start)
{
    if (!m_currentItem)
        return;
    if (start != startSeconds())
        tmTrimStart->setTime(timeOf(start));
    if (m_preview)
        m_preview->SeekPos(start);
}

void RingtoneEditorForm::onTrimEndChanged(int end)
{
    if (!m_currentItem)
        return;
    if (end != startSeconds() + lengthSeconds())
        tmTrimEnd->setTime(timeOf(end));
    if (m_preview)
        m_preview->SeekPos(end);
}

// Writes the entire block and not just the value edited, so the item's input becomes exactly what
// the editor holds. itemChanged then lets the model announce it.
void RingtoneEditorForm::onUpdateInput()
{
    if (!m_currentItem || !m_currentItem->input())
        return;
    std::memcpy(m_currentItem->input(), m_editBlock.get(), sizeof(CIInput));
    if (m_videoModel)
        m_videoModel->itemChanged(m_currentItem);
}

void RingtoneEditorForm::onVolumnChanged(int percent)
{
    if (!m_currentItem)
        return;
    // Compared in the block's own unit, which is what ends the exchange between slider and spin
    // box. The new volume has to be stored before spinVolume is set, as that runs
    // on_volumnChanged, which then sees no difference.
    const int stored = volumeToBlock(percent);
    if (stored == m_editBlock->effect.volume)
        return;
    m_editBlock->effect.volume = stored;
    emit updateInput();
    spinVolume->setValue(percent);
    // Passes the new volume to a player that already exists, so it need not be made again.
    if (m_preview)
        m_preview->SetEffect(&m_editBlock->effect);
}

// Only moves the slider; onVolumnChanged does the storing and the live update, so both controls
// share one path.
void RingtoneEditorForm::on_volumnChanged(int percent)
{
    if (m_currentItem && volumeToBlock(percent) != m_editBlock->effect.volume)
        sliderVolumn->setValue(percent);
}

// A fade of 0 in the block means none. Unticking stores 0 but leaves the number in the spin box,
// so a fade of 5 is back when the box is ticked again.
void RingtoneEditorForm::on_chkFadeInStateChanged(int state)
{
    if (!m_currentItem)
        return;
    const bool on = state == Qt::Checked;
    spinFadeInTime->setEnabled(on);
    m_editBlock->fadeIn = on ? spinFadeInTime->value() : 0;
    emit updateInput();
}

void RingtoneEditorForm::on_chkFadeOutStateChanged(int state)
{
    if (!m_currentItem)
        return;
    const bool on = state == Qt::Checked;
    spinFadeOutTime->setEnabled(on);
    m_editBlock->fadeOut = on ? spinFadeOutTime->value() : 0;
    emit updateInput();
}

// Setting 0 here leaves the box ticked for now; the next time the item is loaded, the stored 0
// shows it unticked.
void RingtoneEditorForm::on_FadeInChanged(int seconds)
{
    if (!m_currentItem)
        return;
    m_editBlock->fadeIn = seconds;
    emit updateInput();
}

void RingtoneEditorForm::on_FadeOutChanged(int seconds)
{
    if (!m_currentItem)
        return;
    m_editBlock->fadeOut = seconds;
    emit updateInput();
}

// Makes a player for the whole file or for the section alone. An existing player is kept as it is
// and the argument then has no effect. Returns false, with no player left, if preparing fails.
bool RingtoneEditorForm::createPreview(bool sectionOnly)
{
    if (m_preview)
        return true;
    m_preview = new QFFPreviewWrapper(this);
    connect(m_preview, &QFFPreviewWrapper::previewStarted, this, &RingtoneEditorForm::onPreviewStarted);
    connect(m_preview, &QFFPreviewWrapper::previewPaused, this, &RingtoneEditorForm::onPreviewPaused);
    connect(m_preview, &QFFPreviewWrapper::previewStopped, this, &RingtoneEditorForm::onPreviewStopped);
    connect(m_preview, &QFFPreviewWrapper::progressChanged, this, &RingtoneEditorForm::onProgressChanged);

    // Init reads its settings from the edit block, so the block is changed for that call and put
    // back afterwards. No updateInput is emitted in between, so the item does not see the
    // temporary values, and the restoring comes before the failure return so that both outcomes
    // get it.
    const double start = m_editBlock->sectionStart;
    const double length = m_editBlock->sectionLength;
    const int volume = m_editBlock->effect.volume;
    if (!sectionOnly) {
        m_editBlock->sectionStart = 0;
        m_editBlock->sectionLength = 0;
    }
    if (!sliderVolumn->isEnabled())
        m_editBlock->effect.volume = 0;
    const QSize size(100, 100);
    const bool prepared = m_preview->Init(m_editBlock->mediaInfo.videoStreamCount != 0, size, size, size, false,
                                          window()->winId(), m_editBlock.get());
    // Comes before the restoring on purpose: it shows 0 for the whole file and the section's start
    // for a section.
    updatePlayPosition(int(m_editBlock->sectionStart), durationSeconds());
    m_editBlock->sectionStart = start;
    m_editBlock->sectionLength = length;
    m_editBlock->effect.volume = volume;
    if (!prepared) {
        // A player that could not prepare its source is never played: the next Play
        // makes a new one from the block as it then is.
        deletePreview();
        return false;
    }
    return true;
}

void RingtoneEditorForm::deletePreview()
{
    if (!m_preview)
        return;
    // The member is cleared and the signals are cut before the deletion is queued, so nothing the
    // old player still emits reaches the form and a new player can be made right away.
    QFFPreviewWrapper* player = m_preview;
    m_preview = nullptr;
    disconnect(player, nullptr, this, nullptr);
    // It may be in the middle of a signal to us.
    player->deleteLater();
}

// A player that exists is played again in the mode it was made with: after pausing a section, Play
// goes on with that section. A change of mode needs a stop first.
void RingtoneEditorForm::on_play()
{
    if (!m_preview && !createPreview(false))
        return;
    m_preview->Play();
}

void RingtoneEditorForm::on_playTrim()
{
    if (!m_preview && !createPreview(true))
        return;
    m_preview->Play();
}

void RingtoneEditorForm::on_pause()
{
    if (m_preview)
        m_preview->Pause();
}

// Only asks the player to stop; the buttons and the player itself are dealt with in
// onPreviewStopped.
void RingtoneEditorForm::on_stop()
{
    if (m_preview)
        m_preview->Stop();
}

// The section button is disabled because a player now exists and on_playTrim would merely play
// that one.
void RingtoneEditorForm::onPreviewStarted()
{
    if (!m_currentItem)
        return;
    btnPlay->hide();
    btnPause->show();
    btnPause->setEnabled(true);
    btnPlayTrim->setEnabled(false);
    btnStop->setEnabled(true);
}

// Stop stays enabled and the section button disabled, since the paused player still exists.
void RingtoneEditorForm::onPreviewPaused()
{
    btnPause->hide();
    btnPlay->show();
}

// The argument is ignored, as every stop is handled alike. Dropping the player here makes the next
// Play build a new one from the block with any edits made since.
void RingtoneEditorForm::onPreviewStopped(bool)
{
    updatePlayPosition(0, durationSeconds());
    btnPause->hide();
    btnPlay->show();
    btnPlayTrim->setEnabled(m_currentItem != nullptr);
    btnStop->setEnabled(false);
    deletePreview();
}

// Progress is held back while a user's move is pending, or it would pull the bar away from the
// chosen position.
void RingtoneEditorForm::onProgressChanged(int seconds)
{
    if (!m_seeking)
        updatePlayPosition(seconds, durationSeconds());
}

// Marks the coming value as the user's. Values set by code raise no slider action, so they leave
// the flag off; without a player there is nothing to seek and it stays off too.
void RingtoneEditorForm::on_playPosPreChanged(int)
{
    if (m_preview)
        m_seeking = true;
}

void RingtoneEditorForm::on_playPosChanged(int value)
{
    if (!m_seeking)
        return;
    if (m_preview)
        m_preview->SeekPos(value);
    // One flag covers one value; each further step of a drag raises a new action that sets it
    // again. Progress is shown again from here on.
    m_seeking = false;
}

// The output area of a conversion page: the current item, its profile, sound track and
// subtitle, and the page's profile model and file filter.
#include "convert/pages/FfVideoForm.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/PreferenceParams.h"

#include <OvProductInfo.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <mipsora/Acceleration.h>
#include <mipsora/MediaRecords.h>
#include <prandel/FfFileInputFilter.h>
#include <prandel/PrandelBox.h>
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QComboBox>

#include <cstring>

namespace {

int productNumber(const char* name)
{
    bool ok = false;
    const int value = OvProductInfo::instance()->extendParam(QLatin1String(name)).toInt(&ok, 10);
    return ok ? value : 0;
}

QString fixedText(const char* text, int size) { return QString::fromUtf8(text, int(qstrnlen(text, size))).trimmed(); }

} // namespace

void FfVideoForm::initProfiles()
{
    OvResourceMgr* resources = OvResourceMgr::instance();
    auto* filter = new FfFileInputFilter(this);
    filter->loadFileInputFilterFromDB(resources->profileFilePath(), productNumber("input_set_id"));
    PrandelModel* previous = profileModel;
    profileModel = new PrandelModel(this);
    profileModel->loadProfileFromDB(resources->profileFilePath(), productNumber("profile_set_id"),
                                    resources->profileIconsPath(), resources->profileUserGroupFilePath(),
                                    resources->profileRecentUsedGroupFilePath());
    ConverterOptionHolder::instance();
    profileModel->setCUDAShow(productNumber("showCUDAControls") == 1 && Mipsora::isCUDASystemSupported());
    profileModel->setATIShow(productNumber("showATIControls") == 1 && Mipsora::isATISystemSupported());
    connect(profileModel, &PrandelModel::userprofileDelete, this, &FfVideoForm::curProfileDelete);

    int group = 0;
    int profile = 0;
    QString videoCodec;
    QString audioCodec;
    int width = 0, height = 0, frameRate = 0, videoBitRate = 0, ratioWidth = 0, ratioHeight = 0;
    int sampleRate = 0, audioBitRate = 0, channels = 0;
    OvSettings::instance()->registerProfile(group, profile, videoCodec, width, height, frameRate, videoBitRate,
                                            ratioWidth, ratioHeight, audioCodec, sampleRate, audioBitRate, channels);
    if (group < 1 || group > 65535 || profile < 1 || profile > 65535 || !profileModel->groupByID(group)) {
        group = productNumber("profile_group_id");
        profile = productNumber("profile_item_id");
    } else if (!videoCodec.isEmpty() && !audioCodec.isEmpty()) {
        if (PrandelItem* remembered = profileModel->profileByID(profile)) {
            remembered->setVideoCodec(videoCodec);
            remembered->setWidth(width);
            remembered->setHeight(height);
            remembered->setFrameRate(frameRate);
            remembered->setVideoBitRate(videoBitRate);
            remembered->setDisplayRatioWidth(ratioWidth);
            remembered->setDisplayRatioHeight(ratioHeight);
            remembered->setAudioCodec(audioCodec);
            remembered->setSampleRate(sampleRate);
            remembered->setAudioBitRate(audioBitRate);
            remembered->setChannels(channels);
        }
    }
    const QModelIndex index = profileModel->indexByGroupIDAndProfileID(group, profile);
    profileModel->setDefaultIndex(index);
    profileSyncEnabled = false;
    cmbProfile->setProfileModel(profileModel, index);
    profileSyncEnabled = true;
    delete previous;
    if (videoModel) {
        videoModel->setProfileModel(profileModel);
        videoModel->setFileInputFilter(filter);
    }
    delete inputFilter;
    inputFilter = filter;
    profileModel->setDefaultVideoIndex(profileModel->indexByGroupIDAndProfileID(
            productNumber("video_profile_group_id"), productNumber("video_profile_item_id")));
    profileModel->setDefaultAudioIndex(profileModel->indexByGroupIDAndProfileID(
            productNumber("audio_profile_group_id"), productNumber("audio_profile_item_id")));
    defaultPreferences.profileModel = profileModel;
    defaultPreferences.audioProfileIndex =
            profileModel->indexByGroupIDAndProfileID(productNumber("audio_profile_group_id"), 26);
}

void FfVideoForm::onCurrentItemChanged(FfVideoModelItem* item, bool refresh)
{
    if (isMoving)
        return;
    if (!refresh)
        publishPlayInfo(item);
    if (item == currentItem && !refresh) {
        updateButtons();
        return;
    }
    currentItem = item;

    QModelIndex index;
    if (item) {
        if (item->outputCount(0) != 0)
            index = item->profileIndex();
        else if (item->parentItem())
            index = item->parentItem()->profileIndex();
        if (profileModel && profileModel->profileByModelIndex(index))
            profileModel->setDefaultIndex(index);
    } else if (profileModel) {
        index = profileModel->defaultIndex();
    }
    if (index.isValid()) {
        profileSyncEnabled = false;
        cmbProfile->setCurrentItemIndex(index);
        profileSyncEnabled = true;
    }

    cmbAudioTrack->clear();
    cmbSubtitle->clear();
    const CIInput* block = item ? item->input() : nullptr;
    if (!block) {
        updateButtons();
        return;
    }
    const bool disc = item->sourceKind() == 14 || item->sourceKind() == 4;
    const auto languageName = [disc](const char* code) {
        QString name = OvResourceMgr::longLanguage(code);
        if (name.isEmpty() && disc)
            name = tr("Unknown");
        return name;
    };
    const AVFileMediaInfo& media = block->mediaInfo;
    const auto* audioInfo = item->audioStreamInfo();
    for (int i = 0; i < qMin(media.audioStreamCount, AVMaxAudioStreams); ++i) {
        const AVAudioInfo& track = media.audios[i];
        // The records are packed: their ints are read by value, never bound to a reference.
        const int id = track.streamId;
        const int channels = track.channels;
        QString text;
        if (audioInfo && audioInfo->contains(id)) {
            const FfAudioStreamInfo& info = audioInfo->value(id);
            QString language = OvResourceMgr::longLanguage(info.languageCode);
            if (language.isEmpty())
                language = tr("Unknown");
            text = QStringLiteral("%1 %2 %3ch (0x%4)")
                           .arg(language, fixedText(info.codecName, 32))
                           .arg(channels)
                           .arg(info.id, 0, 16);
        } else {
            char code[31] = {};
            std::memcpy(code, track.languageCode, 30);
            text = QStringLiteral("%1 %2 %3 (0x%4)")
                           .arg(languageName(code), fixedText(track.description2, 36),
                                fixedText(track.description1, 32))
                           .arg(id, 0, 16);
        }
        cmbAudioTrack->addItem(text.simplified(), id);
    }
    if (cmbAudioTrack->count() == 0)
        cmbAudioTrack->addItem(tr("No Audio"), -1);
    cmbAudioTrack->setCurrentIndex(cmbAudioTrack->findData(block->audioStreamId));

    const auto* subtitleInfo = item->subtitleStreamInfo();
    for (int i = 0; i < qMin(media.subtitleCount, AVMaxSubtitleStreams); ++i) {
        const AVSubtitleInfo& subtitle = media.subtitles[i];
        QString language;
        int id = subtitle.streamId;
        if (subtitleInfo && subtitleInfo->contains(id)) {
            const FfSubtitleStreamInfo& info = subtitleInfo->value(id);
            language = OvResourceMgr::longLanguage(info.languageCode);
            if (language.isEmpty())
                language = tr("Unknown");
            id = info.id;
        } else {
            char code[15] = {};
            std::memcpy(code, subtitle.languageCode, 14);
            language = languageName(code);
        }
        cmbSubtitle->addItem(QStringLiteral("%1 (0x%2)").arg(language).arg(id, 0, 16).trimmed(), id);
    }
    cmbSubtitle->addItem(tr("No Subtitle"), -1);
    cmbSubtitle->setCurrentIndex(cmbSubtitle->findData(block->subtitleId));
    updateButtons();
}

void FfVideoForm::onAudioTrackSelectChanged(int row)
{
    if (!currentItem || row < 0)
        return;
    setItemAudioTrack(currentItem, cmbAudioTrack->itemData(row, Qt::UserRole).toInt());
}

void FfVideoForm::onSubtitleSelectChanged(int row)
{
    if (!currentItem || row < 0)
        return;
    setItemSubtitle(currentItem, cmbSubtitle->itemData(row, Qt::UserRole).toInt());
}

void FfVideoForm::setItemAudioTrack(FfVideoModelItem* item, int id)
{
    if (videoModel && item->setAudioTrack(id))
        videoModel->notifyIndexEditDataChanged(videoModel->itemIndex(item, 0));
}

void FfVideoForm::setItemSubtitle(FfVideoModelItem* item, int id)
{
    if (videoModel && item->setSubtitle(id))
        videoModel->notifyIndexEditDataChanged(videoModel->itemIndex(item, 0));
}

void FfVideoForm::onProfileItemChanged(const QModelIndex& index)
{
    if (!profileSyncEnabled)
        return;
    if (currentItem) {
        QString error;
        if (!currentItem->setProfile(index, 0, 0, &error)) {
            profileSyncEnabled = false;
            cmbProfile->setCurrentItemIndex(currentItem->profileIndex());
            profileSyncEnabled = true;
            return;
        }
        // The list shows the item's new profile and output name.
        if (videoModel)
            videoModel->notifyModelIndexChanged(videoModel->itemIndex(currentItem, 0));
    }
    if (profileModel)
        profileModel->setDefaultIndex(index);
}

void FfVideoForm::onCurrentItemProfileChanged(FfVideoModelItem* item)
{
    if (item == currentItem && item)
        cmbProfile->setCurrentItemIndex(item->profileIndex());
}

void FfVideoForm::onBtnProfileApplyToAllClicked()
{
    if (videoModel)
        videoModel->applyProfile2All(cmbProfile->currentItemIndex(), this);
}

void FfVideoForm::curProfileDelete(const QModelIndex& deleted)
{
    if ((cmbProfile->currentItemIndex().internalId() & 0xFFFF) == (deleted.internalId() & 0xFFFF) && profileModel)
        cmbProfile->setCurrentItemIndex(profileModel->defaultIndex());
}

QModelIndex FfVideoForm::currentProfileIndex() const
{
    const QModelIndex index = cmbProfile->currentItemIndex();
    if (!profileModel)
        return index;
    if (profileModel->profileByModelIndex(index))
        return index;
    const QModelIndex fallback = profileModel->defaultIndex();
    if (profileModel->profileByModelIndex(fallback))
        return fallback;
    return profileModel->indexByGroupIDAndProfileID(productNumber("profile_group_id"),
                                                    productNumber("profile_item_id"));
}

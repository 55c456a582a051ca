/*
 * Loads the product's conversion profiles at start-up and hands the model to the shared
 * defaultPreferences. setUp points the converter's log at its file, loads the database, and only
 * then looks up the default profiles, because those are found by searching the loaded model. The
 * profile numbers come from product parameters. The indexes are tied to that one model, so a
 * handler on its destruction takes model and sound index out of defaultPreferences again.
 */
#include "convert/options/ConversionProfileSetup.h"

#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/PreferenceParams.h"

#include <OvProductInfo.h>
#include <OvResourceMgr.h>

#include <mipsora/Acceleration.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoConverter.h>

#include <QObject>

namespace {

// The sound profile conversions before a transfer start from, in the product's sound
// group.
constexpr int kDefaultAudioProfileId = 26;

// A parameter that is absent or not a decimal number gives 0, since toInt returns 0 on failure. A
// product without showCUDAControls therefore counts as one that does not offer those profiles.
int productNumber(const char* name)
{
    return OvProductInfo::instance()->extendParam(QLatin1String(name)).toInt(nullptr, 10);
}

QModelIndex productProfile(const PrandelModel* model, const char* group, const char* profile)
{
    return model->indexByGroupIDAndProfileID(productNumber(group), productNumber(profile));
}

} // namespace

PrandelModel* ConversionProfileSetup::setUp(QObject* owner)
{
    OvResourceMgr* resources = OvResourceMgr::instance();
    FfVideoConverter::setConvertLogPath(resources->convertOutputLogPath());

    auto* model = new PrandelModel(owner);
    // A database that cannot be read is logged by the model and leaves it empty.
    model->loadProfileFromDB(resources->profileFilePath(), productNumber("profile_set_id"),
                             resources->profileIconsPath(), resources->profileUserGroupFilePath(),
                             resources->profileRecentUsedGroupFilePath());
    ConverterOptionHolder::instance();
    // The graphics cards are asked only where the product offers their profiles.
    model->setCUDAShow(productNumber("showCUDAControls") == 1 && Mipsora::isCUDASystemSupported());
    model->setATIShow(productNumber("showATIControls") == 1 && Mipsora::isATISystemSupported());
    model->setDefaultIndex(productProfile(model, "profile_group_id", "profile_item_id"));
    model->setDefaultVideoIndex(productProfile(model, "video_profile_group_id", "video_profile_item_id"));
    model->setDefaultAudioIndex(productProfile(model, "audio_profile_group_id", "audio_profile_item_id"));

    defaultPreferences.profileModel = model;
    defaultPreferences.audioProfileIndex =
            model->indexByGroupIDAndProfileID(productNumber("audio_profile_group_id"), kDefaultAudioProfileId);
    // The comparison matters when setUp has run a second time: defaultPreferences then holds the
    // newer model, and the end of the older one must not clear it. The captured pointer is only
    // compared, not followed, as the object is already being destroyed.
    QObject::connect(model, &QObject::destroyed, [model] {
        if (defaultPreferences.profileModel != model)
            return;
        defaultPreferences.profileModel = nullptr;
        defaultPreferences.audioProfileIndex = QModelIndex();
    });
    return model;
}

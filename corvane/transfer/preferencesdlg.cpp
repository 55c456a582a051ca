/*
 * Runs the preferences dialog: it loads the stored values into the form, keeps section headers and
 * their boxes in step, and writes everything back on acceptance. Values live in two places, the
 * global currentPreferences and the persistent settings, and saving updates both for the folders,
 * rules and flags. What the form showed for the remaining options is held in a snapshot, and
 * isChanged compares against both to decide whether leaving needs a question. loadSettings must
 * run before the dialog is shown, as execPreferences does, since the constructor only builds and
 * connects the controls.
 */
#include "transfer/preferencesdlg.h"
#include "ui_preferencesdlg.h"

#include "device/controller/DeviceModel.h"
#include "device/log/LogHelperThread.h"
#include "device/settings/ConvertSettingsKeys.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/SharedUtils.h"

#include <OvDialogContainer.h>
#include <OvFileUtils.h>
#include <OvMessageBox.h>
#include <OvProductInfo.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <mipsora/Acceleration.h>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

const QString cudaKey = QLatin1String(ConvertSettingsKeys::cudaEnabled);
const QString atiKey = QLatin1String(ConvertSettingsKeys::atiEnabled);
const QString showModeSelKey = QLatin1String(ConvertSettingsKeys::showModeSelection);
const QString loadingModeKey = QLatin1String(ConvertSettingsKeys::dvdLoadingMode);
// These two numbers are what is stored under loadingModeKey, so changing them would alter the
// meaning of existing settings. On loading, anything other than parserMode selects the navigator
// button.
constexpr int navigatorMode = 3;
constexpr int parserMode = 2;

// The error report's folder under the temporary folder.
const QString reportFolderName = QStringLiteral("7D2E91C4-A58F-4C36-B0E7-19F6D2A8C453_ovbk");

// Whether the media library can accelerate conversions on this machine's GPUs; the
// media library works each answer out once and keeps it.
bool cudaSupported() { return Mipsora::isCUDASystemSupported(); }

bool atiSupported() { return Mipsora::isATISystemSupported(); }

// A parameter that is absent or not a number converts to 0 and so reads as off; the text "true" is
// off as well, only a numeric 1 is on.
bool isParameterOn(const QString& parameter) { return OvProductInfo::instance()->extendParam(parameter).toInt() == 1; }

OvSettings* settings() { return OvSettings::instance(); }

// The products that lead with phone data, and the two basic ones: they share layouts.
bool isPhoneDataProduct()
{
    return ProductType == ProductTypes::PhoneData || ProductType == ProductTypes::PhoneDataContactsFirst;
}

bool isBasicProduct() { return ProductType == ProductTypes::Basic || ProductType == ProductTypes::BasicWithToolBar; }

// A content box counts as on only when fully checked: a partly checked section header
// stands for a section that is not shown whole.
bool isOn(const QCheckBox* box) { return box->checkState() == Qt::Checked; }

void setState(QCheckBox* box, bool checked, bool enabled)
{
    box->setChecked(checked);
    box->setEnabled(enabled);
}

void showAtStart(QLineEdit* field, const QString& text)
{
    // setText leaves the cursor at the end, which would scroll a long path to its last folders.
    // Moving it to position 0 shows the beginning of the path.
    field->setText(text);
    field->setCursorPosition(0);
    field->deselect();
    // A folder longer than its field is read whole from the tool tip.
    field->setToolTip(text);
}

// Opens a link of the product's own documents in the user's browser (web links only).
void openWebLink(const QString& link)
{
    const QUrl url(link);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

} // namespace

preferencesdlg::preferencesdlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::preferencesdlg>())
{
    m_ui->setupUi(this);
    Ui::preferencesdlg& ui = *m_ui;
    // A folder field shows a usual folder below the user's documents whole.
    for (QLineEdit* field :
         {ui.lineEditTempDir, ui.lineEditDestination, ui.EditiTunes, ui.editMyCacheFolder, ui.lineEditLog}) {
        // The width is measured in the field's own font, as folderFieldChars letters "n", so it
        // grows with a larger font.
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(folderFieldChars, QLatin1Char('n')))
                               + 12);
    }
    // The position in this list is the position of the box's byte in inputContent: cbCategories is
    // 0, cbMusic 3 and cbPhotos 12. The flags in applyFeatureVisibility and the enabled table in
    // loadContents use the same order, so a box that is added or moved here must be added or moved
    // there as well, and stored bytes would otherwise land on the wrong box.
    m_contentBoxes = {ui.cbCategories,    ui.cbAllMedia,       ui.cbPodcasts,   ui.cbMusic,      ui.cbiTunesU,
                      ui.cbMovies,        ui.cbBooks,          ui.cbTVShows,    ui.cbRingtones,  ui.cbPlayList,
                      ui.cbSmartPalylist, ui.cbCustomPlaylist, ui.cbPhotos,     ui.cbCameraRoll, ui.cbPiacures,
                      ui.cbRecordings,    ui.cbCameraShot,     ui.cbVoiceMenos, ui.cbIphones,    ui.cbSMS,
                      ui.cbContacts,      ui.cbCalllist};
    // A section is one header box and the boxes it stands for. Loading and the synchronising slots
    // work from this table, so it must be complete before connectControls walks it.
    m_sections[CategoriesSection] = {ui.cbCategories,
                                     {ui.cbAllMedia, ui.cbPodcasts, ui.cbMusic, ui.cbiTunesU, ui.cbMovies, ui.cbBooks,
                                      ui.cbTVShows, ui.cbRingtones}};
    m_sections[PlaylistsSection] = {ui.cbPlayList, {ui.cbSmartPalylist, ui.cbCustomPlaylist}};
    m_sections[PhotosSection] = {ui.cbPhotos, {ui.cbCameraRoll, ui.cbPiacures}};
    m_sections[RecordingsSection] = {ui.cbRecordings, {ui.cbCameraShot, ui.cbVoiceMenos}};
    m_sections[IPhonesSection] = {ui.cbIphones, {ui.cbSMS, ui.cbContacts, ui.cbCalllist}};

    const QIcon browse = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirLinkIcon);
    for (QToolButton* button : {ui.prebtnBrowseriTunes, ui.prebtnBrowserMyCache, ui.prebtnBrowser2, ui.prebtnBrowser})
        button->setIcon(browse);
    for (QToolButton* button :
         {ui.prebtnOpeniTunes, ui.prebtnOpenLog, ui.prebtnOpenMyCache, ui.prebtnOpen2, ui.prebtnOpen})
        button->setIcon(open);

    // The connections have to exist before the click below, because the click opens the General
    // page through onChangeDisplayPage.
    connectControls();
    ui.btnGeneral->click();
    applyFeatureVisibility();
    setUpConversionControls();
}

preferencesdlg::~preferencesdlg() = default;

void preferencesdlg::connectControls()
{
    Ui::preferencesdlg& ui = *m_ui;
    for (QToolButton* tab : {ui.btnGeneral, ui.btnShowContents, ui.btnFile, ui.btnConvert, ui.btnOutput})
        connect(tab, &QToolButton::clicked, this, &preferencesdlg::onChangeDisplayPage);
    // Both output rule buttons are connected through clicked, which setChecked does not emit. Code
    // that selects one of them must call click() for the sub-folder boxes to follow.
    connect(ui.rdbOutToFolder, &QRadioButton::clicked, this, &preferencesdlg::onOutputToFolderChecked);
    connect(ui.rdbCreateSubfolder, &QRadioButton::clicked, this, &preferencesdlg::onCreateSubFolderChecked);
    // The button box emits clicked for OK and Cancel as well as for Restore Defaults; the slot
    // reacts only to the last, and the two lines below handle the others.
    connect(ui.PredlgButtonBox, &QDialogButtonBox::clicked, this, &preferencesdlg::onButtonBoxClicked);
    connect(ui.PredlgButtonBox, &QDialogButtonBox::accepted, this, &preferencesdlg::accept);
    connect(ui.PredlgButtonBox, &QDialogButtonBox::rejected, this, &preferencesdlg::reject);
    connect(ui.prebtnBrowser, &QToolButton::clicked, this, &preferencesdlg::onBtnBrowseClicked);
    connect(ui.prebtnOpen, &QToolButton::clicked, this, &preferencesdlg::onBtnFolderOpenClicked);
    connect(ui.prebtnBrowser2, &QToolButton::clicked, this, &preferencesdlg::onBtnBrowseClicked2);
    connect(ui.prebtnOpen2, &QToolButton::clicked, this, &preferencesdlg::onBtnFolderOpenClicked2);
    connect(ui.cbGenre, &QCheckBox::toggled, this, &preferencesdlg::onCheckBoxGenreToggled);
    connect(ui.cbArtist, &QCheckBox::toggled, this, &preferencesdlg::onCheckBoxArtistToggled);
    connect(ui.cbAlbum, &QCheckBox::toggled, this, &preferencesdlg::onCheckBoxAlbumToggled);

    using ChildSlot = void (preferencesdlg::*)();
    using ParentSlot = void (preferencesdlg::*)(int);
    // One row for each section ties its slots to its boxes. The slots take no section argument, so
    // each section needs its own set, and the loop below connects them all alike.
    const struct
    {
        SectionId id;
        ChildSlot childChanged;
        ChildSlot parentClicked;
        ParentSlot parentChanged;
    } sections[] = {
            {CategoriesSection, &preferencesdlg::onCategoriesStateChanged, &preferencesdlg::onCategoriesClicked,
             &preferencesdlg::onCategoriesSubItemStateChanged},
            {PlaylistsSection, &preferencesdlg::onPlaylistStateChanged, &preferencesdlg::onPlaylistClicked,
             &preferencesdlg::onPlaylistSubItemStateChanged},
            {PhotosSection, &preferencesdlg::onPhotosStateChanged, &preferencesdlg::onPhotosClicked,
             &preferencesdlg::onPhotosSubItemStateChanged},
            {RecordingsSection, &preferencesdlg::onRecordingsChanged, &preferencesdlg::onRecordingClicked,
             &preferencesdlg::onRecordingSubItemStateChanged},
            {IPhonesSection, &preferencesdlg::onIPhonesChanged, &preferencesdlg::onIPhonesClicked,
             &preferencesdlg::onIPhonesSubItemStateChanged},
    };
    for (const auto& entry : sections) {
        const Section& section = m_sections[entry.id];
        for (QCheckBox* child : section.children)
            connect(child, &QCheckBox::stateChanged, this, entry.childChanged);
        // The header needs both signals: clicked comes only from the user and corrects the partly
        // checked state, while stateChanged also follows changes made by code and passes them on
        // to the children.
        connect(section.parent, &QCheckBox::clicked, this, entry.parentClicked);
        connect(section.parent, &QCheckBox::stateChanged, this, entry.parentChanged);
    }

    connect(ui.prebtnBrowseriTunes, &QToolButton::clicked, this, &preferencesdlg::onBrowseriTunesClicked);
    connect(ui.prebtnOpeniTunes, &QToolButton::clicked, this, &preferencesdlg::onOpeniTunesClicked);
    connect(ui.prebtnOpenLog, &QToolButton::clicked, this, &preferencesdlg::onOpenLogClicked);
    connect(ui.btnGetDB, &QPushButton::clicked, this, &preferencesdlg::onGetDBClicked);
    for (QLabel* link : {ui.lblCUDALogo, ui.lblCUDALink, ui.lblATILogo, ui.lblATILink}) {
        // With external links off, the label emits linkActivated instead of opening the browser
        // itself, so a link passes through the scheme test of openWebLink.
        link->setOpenExternalLinks(false);
        connect(link, &QLabel::linkActivated, this, &openWebLink);
    }
}

void preferencesdlg::applyFeatureVisibility()
{
    Ui::preferencesdlg& ui = *m_ui;
    const ProductFeatureBlock& f = ProductFeatures;
    // Same order as m_contentBoxes, because the loop below pairs flag and box by index. Flag 12,
    // for example, decides on cbPhotos.
    const unsigned char flags[PreferenceParams::inputContentSize] = {
            f.isContainCategories, f.isContainAllmedia,   f.isContainPodcats,       f.isContainMusic,
            f.isContainiTunesU,    f.isContainMovies,     f.isContainBooks,         f.isContainTVShows,
            f.isContainRingtones,  f.isContainPlaylist,   f.isContainSmartPlaylist, f.isContainCustomPlaylist,
            f.isContainPhotos,     f.isContainCameraRoll, f.isContainPictures,      f.isContainRecordings,
            f.isContainCameraShot, f.isContainVoiceMenos, f.isContainIPhones,       f.isContainSMS,
            f.isContainContacts,   f.isContainCalllist};
    for (int i = 0; i < PreferenceParams::inputContentSize; ++i)
        m_contentBoxes.at(i)->setVisible(flags[i] != 0);
    ui.line_5->setVisible(f.isContainPlaylist);
    ui.line_6->setVisible(f.isContainPhotos);
    ui.line_7->setVisible(f.isContainRecordings);
    ui.line_8->setVisible(f.isContainIPhones);
    showAtStart(ui.lineEditLog, defaultPreferences.logDirectory);
}

// Runs once, from the constructor. A second call would double the connections made near its end,
// and each click would then run its slot twice.
void preferencesdlg::setUpConversionControls()
{
    Ui::preferencesdlg& ui = *m_ui;
    ui.PredlgButtonBox->button(QDialogButtonBox::Ok)->setDefault(true);

    const bool showCuda = isParameterOn(QStringLiteral("showCUDAControls"));
    const bool showAti = isParameterOn(QStringLiteral("showATIControls"));
    // The group disappears only when both makers are switched off. With one of them on, the group
    // stays and the other maker's check box and logo are hidden.
    if (!showCuda && !showAti) {
        ui.grpCUDASetting->hide();
    } else {
        // A logo the product does not ship is left out rather than shown as a broken picture.
        const QString root = OvResourceMgr::instance()->productResourceRoot();
        ui.chkCUDAFlag->setVisible(showCuda);
        ui.lblCUDALogo->setVisible(showCuda && QFileInfo::exists(root + QStringLiteral("/about_cuda.png")));
        ui.chkATIFlag->setVisible(showAti);
        ui.lblATILogo->setVisible(showAti && QFileInfo::exists(root + QStringLiteral("/about_ati.png")));
        ui.lblATILink->setVisible(showAti);
    }
    // The enabled state doubles as the record of what the machine supports. Loading, restoring
    // defaults and saving all test isEnabled before touching these boxes, so enabling one for
    // another reason would let its value be stored.
    ui.chkCUDAFlag->setEnabled(cudaSupported());
    ui.chkATIFlag->setEnabled(atiSupported());
    if (!OvProductInfo::instance()->isSupportAutoUpdate())
        ui.groupUpdateSetting->hide();
    ui.groupBox_4->setVisible(ProductFeatures.isContainDVDRip);

    connect(ui.prebtnBrowserMyCache, &QToolButton::clicked, this, &preferencesdlg::onBrowserMyCacheClicked);
    connect(ui.prebtnOpenMyCache, &QToolButton::clicked, this, &preferencesdlg::onOpenMyCacheClicked);
    connect(ui.chkAutoUpdate, &QCheckBox::stateChanged, this, &preferencesdlg::onChkAutoUpdateStateChanged);
    applyTexts();
}

// The texts the form does not hold: the interval choices, the GPU links and the tab and
// group names of product type 6. Applied again when the language changes.
void preferencesdlg::applyTexts()
{
    Ui::preferencesdlg& ui = *m_ui;
    const QString root = OvResourceMgr::instance()->productResourceRoot();
    const QString cudaUrl = OvProductInfo::instance()->extendParam(QStringLiteral("aboutCUDAUrl")).toHtmlEscaped();
    const QString atiUrl = OvProductInfo::instance()->extendParam(QStringLiteral("aboutATIUrl")).toHtmlEscaped();
    // Both values go in with a single arg call, which fills the markers in one pass. With chained
    // calls a URL containing "%2F" would have its "%2" taken for the second marker.
    ui.lblCUDALogo->setText(QStringLiteral("<a href=\"%1\"><img src=\"%2/about_cuda.png\" /></a>").arg(cudaUrl, root));
    ui.lblATILogo->setText(QStringLiteral("<a href=\"%1\"><img src=\"%2/about_ati.png\" /></a>").arg(atiUrl, root));
    ui.lblCUDALink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(cudaUrl, tr("Learn more...")));
    ui.lblATILink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(atiUrl, tr("Learn more...")));

    // Clearing the list loses the selection, so the index is remembered and set again. The
    // translated entries keep their order, and -1, meaning no choice, is restored as no choice.
    const int current = ui.cmbUpdateInterval->currentIndex();
    ui.cmbUpdateInterval->clear();
    // The item data is the interval in days, which is what the settings hold. Loading looks an
    // entry up by this number and not by its translated text.
    ui.cmbUpdateInterval->addItem(tr("Every Day"), 1);
    ui.cmbUpdateInterval->addItem(tr("Every Week"), 7);
    ui.cmbUpdateInterval->addItem(tr("Every Month"), 30);
    ui.cmbUpdateInterval->setCurrentIndex(current);

    // These texts replace ones set by the form, so they must be written again after each
    // retranslateUi.
    if (ProductType == ProductTypes::Ringtones) {
        ui.btnFile->setText(tr("Option"));
        ui.gbMyCache->setTitle(tr("Directory"));
        ui.btnConvert->setText(tr("DVD"));
    }
}

QList<QRadioButton*> preferencesdlg::copyRuleButtons() const
{
    // The position is the stored rule: 0 ask, 1 replace, 2 rename, 3 skip. loadConflictRule turns
    // the number into a button and ruleOf turns the button back into the number, so reordering the
    // list would change the meaning of saved settings.
    return {m_ui->rdbAskme, m_ui->rdbReplace, m_ui->rdbAutoRename, m_ui->rdbSkip};
}

QList<QRadioButton*> preferencesdlg::convertRuleButtons() const
{
    // Must keep the order of copyRuleButtons, because for the ringtone product
    // savePreferenceValues copies this rule's number into the copy rule.
    return {m_ui->rdbAskme_convert, m_ui->rdbReplace_convert, m_ui->rdbAutoRename_convert, m_ui->rdbSkip_convert};
}

// The order artist, album, genre is the order of the bytes in subFolderRule.
QList<QCheckBox*> preferencesdlg::subFolderBoxes() const { return {m_ui->cbArtist, m_ui->cbAlbum, m_ui->cbGenre}; }

// ---- Loading ----

void preferencesdlg::loadContents(const unsigned char* flags)
{
    // Parents first (their bytes are not read: they follow their children), each child
    // from its byte; the enabled pattern is the one every product starts with.
    static const bool enabled[PreferenceParams::inputContentSize] = {
            false, true,  true, false, true, false, false, true, false, false, true,
            false, false, true, false, true, true,  true,  true, true,  true,  true};
    // Checking the header first makes its slot check the children; each child is then set from its
    // byte, and its slot recalculates the header. For the photo section with the bytes 1 and 0,
    // both boxes are first on, then the second goes off and the header ends partly checked.
    for (const Section& section : m_sections) {
        const int parentByte = int(m_contentBoxes.indexOf(section.parent));
        setState(section.parent, true, enabled[parentByte]);
        for (QCheckBox* child : section.children) {
            const int byte = int(m_contentBoxes.indexOf(child));
            setState(child, flags[byte] != 0, enabled[byte]);
        }
    }
    // For these products the header's own byte counts after all: byte 0 sets cbCategories, and its
    // slot gives all boxes of the section the same state.
    if (isPhoneDataProduct())
        setState(m_ui->cbCategories, flags[0] != 0, true);
}

void preferencesdlg::loadConflictRule(const QList<QRadioButton*>& buttons, int rule)
{
    // A stored number outside the list, such as 4 or -1, leaves the selection as it is.
    if (rule >= 0 && rule < buttons.size())
        buttons.at(rule)->setChecked(true);
}

void preferencesdlg::loadUpdateInterval(int days)
{
    // findData returns -1 for a number of days that is not offered, for instance 14, and the box
    // then shows no choice. saveOtherSettings leaves the stored interval alone in that case.
    m_ui->cmbUpdateInterval->setCurrentIndex(m_ui->cmbUpdateInterval->findData(days));
}

// The Output page's folder organisation, conflict rule and folders.
void preferencesdlg::loadOutputPage(const PreferenceParams& values)
{
    Ui::preferencesdlg& ui = *m_ui;
    const QList<QCheckBox*> subFolders = subFolderBoxes();
    for (int i = 0; i < PreferenceParams::subFolderRuleSize; ++i)
        subFolders.at(i)->setChecked(values.subFolderRule[i] != 0);
    // Clicked, so the sub-folder boxes follow the rule.
    if (values.outputRule == 0)
        ui.rdbOutToFolder->click();
    else
        ui.rdbCreateSubfolder->click();
    loadConflictRule(copyRuleButtons(), values.copyRule);
    showAtStart(ui.lineEditTempDir, values.backupDirectory);
    showAtStart(ui.lineEditDestination, values.destinationDirectory);
}

// The General page's iTunes folder and the two prompts.
void preferencesdlg::loadGeneralPage(const PreferenceParams& values)
{
    showAtStart(m_ui->EditiTunes, values.iTunesDirectory);
    // Byte 1 belongs to the conversion prompt and byte 0 to the task completed prompt. isChanged
    // and savePreferenceValues use the same positions.
    m_ui->chkConvertInfo->setChecked(values.promptInfo[1] != 0);
    m_ui->chkTaskCompletedInfo->setChecked(values.promptInfo[0] != 0);
}

// Fills the form in three steps whose order counts: the values, then the snapshot of what the form
// shows, then the product layout, which overrides the enabled states that loadContents has set.
void preferencesdlg::loadSettings()
{
    Ui::preferencesdlg& ui = *m_ui;
    const PreferenceParams& current = currentPreferences;

    loadContents(current.inputContent);
    loadOutputPage(current);
    loadGeneralPage(current);
    loadConflictRule(convertRuleButtons(), current.covertReplaceRule);

    // The ringtone product edits its destination folder in this field, all others the cache
    // folder. saveOtherSettings makes the same choice in reverse, so both places have to change
    // together.
    const QString cacheFolder =
            ProductType == ProductTypes::Ringtones ? current.destinationDirectory : current.cacheDirectory;
    showAtStart(ui.editMyCacheFolder, OvFileUtils::makeOSLikePath(cacheFolder));
    ConverterOptionHolder* options = ConverterOptionHolder::instance();
    if (ui.chkCUDAFlag->isEnabled())
        ui.chkCUDAFlag->setChecked(options->isCUDAEnabled());
    if (ui.chkATIFlag->isEnabled())
        ui.chkATIFlag->setChecked(isATIEnabled());
    ui.chkAutoUpdate->setChecked(settings()->appAutoUpdateEnabled());
    // Set explicitly because stateChanged is not emitted when the box already had the loaded
    // state, and the slot that enables the interval would then not run.
    ui.cmbUpdateInterval->setEnabled(ui.chkAutoUpdate->isChecked());
    loadUpdateInterval(settings()->appUpdateCheckInterval());
    ui.chkBoxShowModeSel->setChecked(options->showModeSel());
    if (options->dvdLoadingMode() == parserMode)
        ui.rBtnParserMode->setChecked(true);
    else
        ui.rBtnNavigatorMode->setChecked(true);

    // The snapshot is read from the controls and not from the settings, since the path may have
    // been rewritten for display. Comparing the field with the stored path could then report a
    // change the user never made.
    m_snapshot.cacheFolder = ui.editMyCacheFolder->text();
    m_snapshot.cuda = ui.chkCUDAFlag->checkState() == Qt::Checked;
    m_snapshot.ati = ui.chkATIFlag->checkState() == Qt::Checked;
    m_snapshot.autoUpdate = ui.chkAutoUpdate->checkState() == Qt::Checked;
    m_snapshot.updateInterval = ui.cmbUpdateInterval->currentIndex();
    m_snapshot.navigatorMode = ui.rBtnNavigatorMode->isChecked();
    m_snapshot.parserMode = ui.rBtnParserMode->isChecked();
    m_snapshot.showModeSel = ui.chkBoxShowModeSel->checkState() != Qt::Unchecked;

    applyProductLayout();
}

// Adjusts the enabled states for the product. loadContents resets them for every box, so this has
// to run after each call of it, both when loading and when restoring the defaults.
void preferencesdlg::applyEnablePattern()
{
    Ui::preferencesdlg& ui = *m_ui;
    if (isPhoneDataProduct()) {
        for (const Section& section : m_sections) {
            // Disabling only blocks the user. The section header can still switch these boxes from
            // code through parentToChildren, so a section is turned on or off as a whole here.
            for (QCheckBox* child : section.children)
                child->setEnabled(false);
        }
        ui.cbCategories->setEnabled(true);
        ui.cbPlayList->setEnabled(true);
        ui.cbPhotos->setEnabled(true);
        ui.cbIphones->setEnabled(false);
        // Hiding the box also takes it out of the header's calculation, because childrenToParent
        // and parentToChildren skip it while it is hidden.
        ui.cbCalllist->hide();
        ui.gbSettings->hide();
        ui.gbCopyRule->hide();
    } else if (isBasicProduct()) {
        // All boxes become available except cbCategories and cbMusic.
        for (QCheckBox* box : std::as_const(m_contentBoxes))
            box->setEnabled(box != ui.cbCategories && box != ui.cbMusic);
    }
}

// Apart from the two folder groups set just below, this only hides widgets and never shows them
// again, so the layout suits one product for the life of the dialog.
void preferencesdlg::applyProductLayout()
{
    Ui::preferencesdlg& ui = *m_ui;
    ui.btnShowContents->setProperty("roundedCorner", QString());
    const bool computerFolders = isBasicProduct() || isPhoneDataProduct();
    ui.gbOutput->setVisible(computerFolders);
    ui.gbTemporary->setVisible(computerFolders);

    switch (ProductType) {
    case ProductTypes::PhoneData:
    case ProductTypes::PhoneDataContactsFirst:
        // The casts give the braced list a single element type; with pointers to different widget
        // classes the loop would not compile.
        for (QWidget* widget : {static_cast<QWidget*>(ui.grpDisplay), static_cast<QWidget*>(ui.gbiTunesTempFolder_2),
                                static_cast<QWidget*>(ui.btnConvert), static_cast<QWidget*>(ui.btnFile)})
            widget->hide();
        applyEnablePattern();
        break;
    case ProductTypes::Basic:
    case ProductTypes::BasicWithToolBar:
        for (QWidget* widget :
             {static_cast<QWidget*>(ui.btnConvert), static_cast<QWidget*>(ui.btnFile),
              static_cast<QWidget*>(ui.gbiTunesTempFolder_2), static_cast<QWidget*>(ui.chkConvertInfo)})
            widget->hide();
        applyEnablePattern();
        // The two basic products differ only here: the one with the tool bar also loses the
        // temporary folder group that was shown above.
        if (ProductType == ProductTypes::BasicWithToolBar)
            ui.gbTemporary->hide();
        break;
    case ProductTypes::Books:
        for (QWidget* widget : {static_cast<QWidget*>(ui.btnFile), static_cast<QWidget*>(ui.btnShowContents),
                                static_cast<QWidget*>(ui.btnConvert), static_cast<QWidget*>(ui.chkConvertInfo)})
            widget->hide();
        break;
    case ProductTypes::NoITunesExport:
        for (QWidget* widget :
             {static_cast<QWidget*>(ui.btnFile), static_cast<QWidget*>(ui.btnConvert),
              static_cast<QWidget*>(ui.chkConvertInfo), static_cast<QWidget*>(ui.gbiTunesTempFolder_2),
              static_cast<QWidget*>(ui.line_5), static_cast<QWidget*>(ui.line_6), static_cast<QWidget*>(ui.line_7),
              static_cast<QWidget*>(ui.line_8), static_cast<QWidget*>(ui.gbSettings)})
            widget->hide();
        break;
    case ProductTypes::Ringtones:
        for (QWidget* widget : {static_cast<QWidget*>(ui.gbiTunesTempFolder_2),
                                static_cast<QWidget*>(ui.btnShowContents), static_cast<QWidget*>(ui.btnOutput)})
            widget->hide();
        break;
    default: break;
    }
}

// ---- Tabs and sections ----

void preferencesdlg::onChangeDisplayPage()
{
    Ui::preferencesdlg& ui = *m_ui;
    // Tabs, frames and the pages of the stacked widget correspond by position. restoreDefaults
    // later receives the current page index, so a tab moved here has to move in the page constants
    // as well.
    const QList<QToolButton*> tabs{ui.btnGeneral, ui.btnShowContents, ui.btnFile, ui.btnConvert, ui.btnOutput};
    const QList<QFrame*> frames{ui.frmGeneral, ui.frmShowContents, ui.frmFile, ui.frmConvert, ui.frmOutput};
    // The page is found from the button that sent the signal. In a direct call sender() is null,
    // the index is -1 and nothing changes.
    const int page = int(tabs.indexOf(qobject_cast<QToolButton*>(sender())));
    if (page < 0)
        return;
    ui.stackedWidget->setCurrentIndex(page);
    for (int i = 0; i < tabs.size(); ++i) {
        tabs.at(i)->setChecked(i == page);
        frames.at(i)->setVisible(i == page);
    }
}

void preferencesdlg::childrenToParent(SectionId id)
{
    // While parentToChildren sets the boxes one at a time, each of them signals here. Without this
    // guard the header would turn partly checked after the first box, before the rest have
    // followed.
    if (m_settingChildren)
        return;
    const Section& section = m_sections[id];
    int checked = 0;
    int unchecked = 0;
    for (QCheckBox* child : section.children) {
        // A box the product leaves out does not count.
        if (child == m_ui->cbCalllist && child->isHidden())
            continue;
        if (child->checkState() == Qt::Checked)
            ++checked;
        else if (child->checkState() == Qt::Unchecked)
            ++unchecked;
    }
    // Two boxes on and one off give a partly checked header, all on give checked and all off give
    // unchecked. With cbCalllist hidden, cbSMS and cbContacts alone decide for their section.
    Qt::CheckState state = Qt::PartiallyChecked;
    if (unchecked == 0)
        state = Qt::Checked;
    else if (checked == 0)
        state = Qt::Unchecked;
    // This can call parentToChildren through the header's signal, but the chain ends there: the
    // children already have that state, or the state is partly checked and ignored.
    section.parent->setCheckState(state);
}

void preferencesdlg::parentToChildren(SectionId id, int state)
{
    // Partly checked only describes a mixture of children and is no state to hand down; passing it
    // on would wipe out the user's separate choices.
    if (state == Qt::PartiallyChecked)
        return;
    const Section& section = m_sections[id];
    m_settingChildren = true;
    for (QCheckBox* child : section.children) {
        if (child == m_ui->cbCalllist && child->isHidden())
            continue;
        // Works on disabled boxes too. A hidden cbCalllist is skipped above, so it keeps its own
        // value whatever happens to the header.
        child->setCheckState(Qt::CheckState(state));
    }
    m_settingChildren = false;
}

void preferencesdlg::parentClicked(SectionId id)
{
    QCheckBox* parent = m_sections[id].parent;
    // Once a header has been partly checked it is a three-state box, and a click on an unchecked
    // one moves it to partly checked. Raising that to checked makes the user's click mean the
    // whole section, and the resulting signal checks the children. A click on a checked header
    // still unchecks it.
    if (parent->checkState() == Qt::PartiallyChecked)
        parent->setCheckState(Qt::Checked);
}

void preferencesdlg::onCategoriesStateChanged() { childrenToParent(CategoriesSection); }
void preferencesdlg::onPlaylistStateChanged() { childrenToParent(PlaylistsSection); }
void preferencesdlg::onPhotosStateChanged() { childrenToParent(PhotosSection); }
void preferencesdlg::onRecordingsChanged() { childrenToParent(RecordingsSection); }
void preferencesdlg::onIPhonesChanged() { childrenToParent(IPhonesSection); }
void preferencesdlg::onCategoriesClicked() { parentClicked(CategoriesSection); }
void preferencesdlg::onPlaylistClicked() { parentClicked(PlaylistsSection); }
void preferencesdlg::onPhotosClicked() { parentClicked(PhotosSection); }
void preferencesdlg::onRecordingClicked() { parentClicked(RecordingsSection); }
void preferencesdlg::onIPhonesClicked() { parentClicked(IPhonesSection); }
void preferencesdlg::onCategoriesSubItemStateChanged(int state) { parentToChildren(CategoriesSection, state); }
void preferencesdlg::onPlaylistSubItemStateChanged(int state) { parentToChildren(PlaylistsSection, state); }
void preferencesdlg::onPhotosSubItemStateChanged(int state) { parentToChildren(PhotosSection, state); }
void preferencesdlg::onRecordingSubItemStateChanged(int state) { parentToChildren(RecordingsSection, state); }
void preferencesdlg::onIPhonesSubItemStateChanged(int state) { parentToChildren(IPhonesSection, state); }

// ---- Output page ----

void preferencesdlg::onOutputToFolderChecked()
{
    for (QCheckBox* box : subFolderBoxes())
        box->setEnabled(false);
}

void preferencesdlg::onCreateSubFolderChecked()
{
    for (QCheckBox* box : subFolderBoxes())
        box->setEnabled(true);
}

void preferencesdlg::keepOneSubFolder(QCheckBox* toggled)
{
    // At least one sub-folder box stays checked, though several may be. When the user unchecks the
    // last one, no other box is found and it is checked again. That emits toggled once more, but
    // the second run changes nothing, so the recursion stops.
    for (QCheckBox* box : subFolderBoxes()) {
        if (box != toggled && box->isChecked())
            return;
    }
    toggled->setChecked(true);
}

void preferencesdlg::onCheckBoxGenreToggled() { keepOneSubFolder(m_ui->cbGenre); }
void preferencesdlg::onCheckBoxArtistToggled() { keepOneSubFolder(m_ui->cbArtist); }
void preferencesdlg::onCheckBoxAlbumToggled() { keepOneSubFolder(m_ui->cbAlbum); }

void preferencesdlg::onChkAutoUpdateStateChanged(int state)
{
    // Only greys the interval out; its selection is kept for when the check is switched on again.
    m_ui->cmbUpdateInterval->setEnabled(state == Qt::Checked);
}

// ---- Folder rows ----

QString preferencesdlg::pickFolder(const QString& caption, const QString& start)
{
    // The field holds the path in the system's notation, so it is converted to forward slashes for
    // Qt first. Cancelling yields an empty string, which the callers test before they touch the
    // field.
    return QFileDialog::getExistingDirectory(this, caption, pickerStartFolder(QDir::fromNativeSeparators(start)),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

// Puts a chosen folder into its field and returns whether the field changed. The stored value
// stays untouched until the dialog is saved. The folder should arrive in the system's notation, as
// the callers here pass it, because the comparison is on plain text and the same folder written
// with other separators would count as new.
bool preferencesdlg::takeFolder(QLineEdit* field, const QString& folder, const QString& title)
{
    if (folder == field->text())
        return false;
    // A folder that cannot be written to is refused after a message, and the field keeps its
    // former folder.
    if (!OvFileUtils::isFolderPathWritable(folder)) {
        OvMessageBox::information(this, title, tr("\"%1\" is not writable. Please select another one.").arg(folder),
                                  QDialogButtonBox::Ok);
        return false;
    }
    showAtStart(field, folder);
    return true;
}

void preferencesdlg::takeConvertedFolder(QLineEdit* field, const QString& folder)
{
    // The title of the refusal message is the product name here, whereas the backup and
    // destination rows use the dialog's own title.
    takeFolder(field, OvFileUtils::makeOSLikePath(folder), OvProductInfo::instance()->productName());
}

void preferencesdlg::openFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // A folder that is only configured so far may not exist yet, so it is created before the file
    // manager is asked to show it.
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void preferencesdlg::onBtnBrowseClicked()
{
    const auto answer = OvMessageBox::question(
            this, tr("Preferences"),
            tr("The directory change may cause failed to load the former backup files. Continue?"),
            QDialogButtonBox::Yes | QDialogButtonBox::No);
    if (answer == QDialogButtonBox::Yes)
        QTimer::singleShot(1, this, &preferencesdlg::SelectBackupFolder);
}

void preferencesdlg::SelectBackupFolder()
{
    const QString folder = pickFolder(tr("Select Backup Folder"), m_ui->lineEditTempDir->text());
    if (!folder.isEmpty())
        takeFolder(m_ui->lineEditTempDir, OvFileUtils::makeOSLikePath(folder), tr("Preferences"));
}

void preferencesdlg::onBtnBrowseClicked2()
{
    const QString folder = pickFolder(tr("Select Folder"), m_ui->lineEditDestination->text());
    if (!folder.isEmpty())
        takeFolder(m_ui->lineEditDestination, OvFileUtils::makeOSLikePath(folder), tr("Preferences"));
}

void preferencesdlg::onBrowseriTunesClicked()
{
    const QString folder = pickFolder(tr("Select Output Folder"), m_ui->EditiTunes->text());
    if (!folder.isEmpty())
        takeConvertedFolder(m_ui->EditiTunes, folder);
}

void preferencesdlg::onBrowserMyCacheClicked()
{
    const QString folder = pickFolder(tr("Select Output Folder"), m_ui->editMyCacheFolder->text());
    if (!folder.isEmpty())
        takeConvertedFolder(m_ui->editMyCacheFolder, folder);
}

void preferencesdlg::onOpeniTunesClicked() { openFolder(m_ui->EditiTunes->text()); }
void preferencesdlg::onOpenMyCacheClicked() { openFolder(m_ui->editMyCacheFolder->text()); }
void preferencesdlg::onBtnFolderOpenClicked() { openFolder(m_ui->lineEditTempDir->text()); }
void preferencesdlg::onBtnFolderOpenClicked2() { openFolder(m_ui->lineEditDestination->text()); }
// Opens the folder that applyFeatureVisibility displays. It comes from the defaults, as the dialog
// offers no way to change it.
void preferencesdlg::onOpenLogClicked() { openFolder(defaultPreferences.logDirectory); }

// ---- Error report ----

void preferencesdlg::onGetDBClicked()
{
    // The report is made in two stages: fresh copies of the logs go into a temporary folder, then
    // that folder is copied to "log" below the folder the user picks. The first stage runs before
    // the question, so cancelling leaves the copies in the temporary folder.
    const QString reportFolder = QDir::toNativeSeparators(QDir::tempPath() + QLatin1Char('/') + reportFolderName);
    QDir().mkpath(reportFolder);

    // The program's log and the device library's, each as it is now (an older copy
    // never stands in for a log that is gone).
    const struct
    {
        QString source;
        QString name;
    } logs[] = {
            {LogHelperThread::folderInUse() + QStringLiteral("/log.log"), QStringLiteral("log.log")},
            {defaultPreferences.logDirectory + QStringLiteral("/log_ovbk.log"), QStringLiteral("log_ovbk.log")},
    };
    QStringList failed;
    int copied = 0;
    for (const auto& log : logs) {
        const QString copy = reportFolder + QLatin1Char('/') + log.name;
        // QFile::copy does not overwrite an existing file, so a copy from an earlier report has to
        // be removed before the new one can be made.
        QFile::remove(copy);
        // A log that does not exist is not a failure. It merely leaves the count of copies lower,
        // and a count of 0 leads to the message that there is nothing to report.
        if (!QFileInfo::exists(log.source))
            continue;
        if (QFile::copy(log.source, copy))
            ++copied;
        else
            failed << QDir::toNativeSeparators(log.source);
    }

    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The home folder is the starting point when the system names no desktop or its folder is
    // absent.
    if (desktop.isEmpty() || !QDir(desktop).exists())
        desktop = QDir::homePath();
    const QString chosen = pickFolder(tr("Select Output Folder"), desktop);
    if (chosen.isEmpty())
        return;

    const QString target = chosen + QStringLiteral("/log");
    // Without the target folder the copy is not attempted, the target is listed as failed, and the
    // folder is not opened at the end.
    const bool made = QDir().mkpath(target);
    if (!made || !copyDirectory(QDir(reportFolder), QDir(target), true))
        failed << QDir::toNativeSeparators(target);

    // Failures take precedence over the message about missing logs. When copies were made and
    // nothing failed there is no message, and the opened folder is the only answer.
    if (!failed.isEmpty()) {
        OvMessageBox::warning(this, tr("Preferences"),
                              tr("The error report could not copy:\n%1").arg(failed.join(QLatin1Char('\n'))),
                              QDialogButtonBox::Ok);
    } else if (copied == 0) {
        OvMessageBox::information(this, tr("Preferences"), tr("There is no log to report yet."), QDialogButtonBox::Ok);
    }
    if (made)
        QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

// ---- Restore Defaults ----

void preferencesdlg::onButtonBoxClicked(QAbstractButton* button)
{
    // Only the page in view is reset; changes made on the other pages stay as they are.
    if (m_ui->PredlgButtonBox->standardButton(button) == QDialogButtonBox::RestoreDefaults)
        restoreDefaults(m_ui->stackedWidget->currentIndex());
}

// Changes controls only. The defaults become the stored values when the dialog is saved, and
// leaving it otherwise leads to the usual question if they differ from the current values.
void preferencesdlg::restoreDefaults(int page)
{
    Ui::preferencesdlg& ui = *m_ui;
    const PreferenceParams& defaults = defaultPreferences;
    switch (page) {
    case GeneralPage:
        loadGeneralPage(defaults);
        ui.chkAutoUpdate->setChecked(true);
        // The 7 days correspond to the "Every Week" entry of the list.
        loadUpdateInterval(7);
        break;
    case ShowContentsPage:
        loadContents(defaults.inputContent);
        // loadContents has just put back the common enabled states, so the product's own have to
        // be applied again.
        applyEnablePattern();
        break;
    case CachePage:
        loadConflictRule(convertRuleButtons(), defaults.covertReplaceRule);
        takeConvertedFolder(ui.editMyCacheFolder, defaults.cacheDirectory);
        break;
    case ConvertPage:
        // Acceleration is on by default, for both makers.
        if (ui.chkCUDAFlag->isEnabled())
            ui.chkCUDAFlag->setChecked(true);
        if (ui.chkATIFlag->isEnabled())
            ui.chkATIFlag->setChecked(true);
        ui.chkBoxShowModeSel->setChecked(true);
        ui.rBtnNavigatorMode->setChecked(true);
        break;
    case OutputPage: loadOutputPage(defaults); break;
    default: break;
    }
}

// ---- Change test and saving ----

int preferencesdlg::ruleOf(const QList<QRadioButton*>& buttons)
{
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            return i;
    }
    // With no button checked the result is 0, the first rule, which is to ask.
    return 0;
}

// Uses two references. The cache folder and the acceleration, update and DVD options are compared
// with the snapshot taken at loading, everything else with currentPreferences. A new control needs
// its comparison here, or its change would be lost without a question on Cancel.
bool preferencesdlg::isChanged() const
{
    const Ui::preferencesdlg& ui = *m_ui;
    const PreferenceParams& current = currentPreferences;
    const Snapshot& s = m_snapshot;
    // The interval counts only if automatic updates were on at loading. If they were off and still
    // are, the list is disabled and does not matter; if they have been switched on, the line
    // before has already found a change.
    if (ui.editMyCacheFolder->text() != s.cacheFolder || (ui.chkCUDAFlag->checkState() == Qt::Checked) != s.cuda
        || (ui.chkATIFlag->checkState() == Qt::Checked) != s.ati
        || (ui.chkAutoUpdate->checkState() == Qt::Checked) != s.autoUpdate
        || (s.autoUpdate && ui.cmbUpdateInterval->currentIndex() != s.updateInterval)
        || ui.rBtnNavigatorMode->isChecked() != s.navigatorMode || ui.rBtnParserMode->isChecked() != s.parserMode
        || (ui.chkBoxShowModeSel->checkState() != Qt::Unchecked) != s.showModeSel)
        return true;
    for (int i = 0; i < PreferenceParams::inputContentSize; ++i) {
        // A partly checked header compares as 0, the same way savePreferenceValues writes it.
        if (isOn(m_contentBoxes.at(i)) != (current.inputContent[i] != 0))
            return true;
    }
    const QList<QCheckBox*> subFolders = subFolderBoxes();
    for (int i = 0; i < PreferenceParams::subFolderRuleSize; ++i) {
        if (subFolders.at(i)->isChecked() != (current.subFolderRule[i] != 0))
            return true;
    }
    return (ui.rdbOutToFolder->isChecked() ? 0 : 1) != current.outputRule
           || ruleOf(copyRuleButtons()) != current.copyRule || ruleOf(convertRuleButtons()) != current.covertReplaceRule
           || ui.EditiTunes->text() != current.iTunesDirectory || ui.lineEditTempDir->text() != current.backupDirectory
           || ui.lineEditDestination->text() != current.destinationDirectory
           || ui.chkConvertInfo->isChecked() != (current.promptInfo[1] != 0)
           || ui.chkTaskCompletedInfo->isChecked() != (current.promptInfo[0] != 0);
}

int preferencesdlg::askToSave()
{
    // An unchanged form answers No without asking, so both callers close it at once. Any answer
    // other than Yes or No keeps the dialog open.
    if (!isChanged())
        return QDialogButtonBox::No;
    return OvMessageBox::question(this, tr("Preferences"),
                                  tr("You have changed some settings. Do you want to save the changes before exiting?"),
                                  QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
                                  QDialogButtonBox::Yes);
}

void preferencesdlg::saveOtherSettings()
{
    Ui::preferencesdlg& ui = *m_ui;
    const QString cacheFolder = ui.editMyCacheFolder->text();
    // The counterpart of the choice in loadSettings: the field's text goes back to the folder it
    // was read from, in memory and in the settings.
    if (ProductType == ProductTypes::Ringtones) {
        currentPreferences.destinationDirectory = cacheFolder;
        settings()->setApplicationParam(PreferenceKeys::destinationDirectory, cacheFolder);
    } else {
        currentPreferences.cacheDirectory = cacheFolder;
        settings()->setApplicationParam(PreferenceKeys::cacheDirectory, cacheFolder);
    }
    // A box the machine cannot use leaves its stored choice alone.
    if (ui.chkCUDAFlag->isEnabled())
        setCUDAEnabled(ui.chkCUDAFlag->isChecked());
    if (ui.chkATIFlag->isEnabled())
        setATIEnabled(ui.chkATIFlag->isChecked());
    settings()->setAppAutoUpdateEnabled(ui.chkAutoUpdate->isChecked());
    // Without a chosen interval the stored one stays.
    if (ui.chkAutoUpdate->isChecked() && ui.cmbUpdateInterval->currentIndex() >= 0)
        settings()->setAppUpdateCheckInterval(ui.cmbUpdateInterval->currentData().toInt());
    settings()->setApplicationParam(showModeSelKey, ui.chkBoxShowModeSel->isChecked());
    // If neither button is checked, the stored loading mode remains.
    if (ui.rBtnNavigatorMode->isChecked())
        settings()->setApplicationParam(loadingModeKey, navigatorMode);
    else if (ui.rBtnParserMode->isChecked())
        settings()->setApplicationParam(loadingModeKey, parserMode);
}

// Each value goes to currentPreferences first and from there to the settings, so the running
// program and the next start see the same. The signal comes last, when all of them are in place.
void preferencesdlg::savePreferenceValues()
{
    Ui::preferencesdlg& ui = *m_ui;
    PreferenceParams& current = currentPreferences;

    for (int i = 0; i < PreferenceParams::inputContentSize; ++i)
        current.inputContent[i] = isOn(m_contentBoxes.at(i)) ? 1 : 0;
    settings()->setApplicationParam(PreferenceKeys::inputContent,
                                    flagBytes(current.inputContent, PreferenceParams::inputContentSize));

    current.outputRule = ui.rdbOutToFolder->isChecked() ? 0 : 1;
    settings()->setApplicationParam(PreferenceKeys::outputRule, current.outputRule);

    const QList<QCheckBox*> subFolders = subFolderBoxes();
    for (int i = 0; i < PreferenceParams::subFolderRuleSize; ++i)
        current.subFolderRule[i] = subFolders.at(i)->isChecked() ? 1 : 0;
    settings()->setApplicationParam(PreferenceKeys::subFolderRule,
                                    flagBytes(current.subFolderRule, PreferenceParams::subFolderRuleSize));

    current.copyRule = ruleOf(copyRuleButtons());
    settings()->setApplicationParam(PreferenceKeys::copyRule, current.copyRule);
    current.covertReplaceRule = ruleOf(convertRuleButtons());
    settings()->setApplicationParam(PreferenceKeys::covertReplaceRule, current.covertReplaceRule);
    // The ringtone product has one conflict rule for both cases. The copy rule written just above
    // is replaced by the convert rule, so 2 (rename) chosen for conversions applies to copying
    // too.
    if (ProductType == ProductTypes::Ringtones) {
        current.copyRule = current.covertReplaceRule;
        settings()->setApplicationParam(PreferenceKeys::copyRule, current.copyRule);
    }

    current.iTunesDirectory = ui.EditiTunes->text();
    settings()->setApplicationParam(PreferenceKeys::iTunesDirectory, current.iTunesDirectory);

    current.promptInfo[1] = ui.chkConvertInfo->isChecked() ? 1 : 0;
    current.promptInfo[0] = ui.chkTaskCompletedInfo->isChecked() ? 1 : 0;
    settings()->setApplicationParam(PreferenceKeys::promptInfo,
                                    flagBytes(current.promptInfo, PreferenceParams::promptInfoSize));

    current.backupDirectory = ui.lineEditTempDir->text();
    settings()->setApplicationParam(PreferenceKeys::backupDirectory, current.backupDirectory);
    // For the ringtone product saveOtherSettings has already stored the destination from the cache
    // field. lineEditDestination still holds the folder loaded at the start, and writing it here
    // would undo the user's choice.
    if (ProductType != ProductTypes::Ringtones) {
        current.destinationDirectory = ui.lineEditDestination->text();
        settings()->setApplicationParam(PreferenceKeys::destinationDirectory, current.destinationDirectory);
    }
    emit resetpreparms();
}

void preferencesdlg::saveAll()
{
    // Goes first because savePreferenceValues ends by emitting resetpreparms; a directly connected
    // receiver then already finds the new cache folder and options.
    saveOtherSettings();
    savePreferenceValues();
}

void preferencesdlg::accept()
{
    // OK saves without asking isChanged, so unchanged values are written again too.
    saveAll();
    QDialog::accept();
}

// Reached by the Cancel button and by the Escape key.
void preferencesdlg::reject()
{
    switch (askToSave()) {
    case QDialogButtonBox::Yes:
        saveAll();
        // Calls the base class on purpose: this class's own accept() would save everything a
        // second time.
        QDialog::accept();
        break;
    case QDialogButtonBox::No: QDialog::reject(); break;
    default: break;
    }
}

// Does not pass the event to QDialog, whose handler calls reject(). That would put the same
// question to a user who has just answered No.
void preferencesdlg::closeEvent(QCloseEvent* event)
{
    switch (askToSave()) {
    case QDialogButtonBox::Yes:
        // Saved through the frame's close button, the dialog still ends as accepted, so
        // its caller applies the new folders at once.
        saveAll();
        event->accept();
        QDialog::accept();
        break;
    case QDialogButtonBox::No: event->accept(); break;
    // After Cancel the event is ignored, which keeps the window open with all edits in place.
    default: event->ignore(); break;
    }
}

void preferencesdlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi writes the form's own texts back, among them the ones applyTexts replaces,
        // so applyTexts must come second.
        m_ui->retranslateUi(this);
        applyTexts();
    }
}

// ---- GPU keys and the main window's protocol ----

void preferencesdlg::setCUDAEnabled(bool enabled) { settings()->setApplicationParam(cudaKey, enabled); }

// The conversion options keep the one default of the key (on).
bool preferencesdlg::isATIEnabled() { return ConverterOptionHolder::instance()->isATIEnabled(); }

void preferencesdlg::setATIEnabled(bool enabled) { settings()->setApplicationParam(atiKey, enabled); }

int preferencesdlg::execPreferences(QWidget* parent)
{
    DeviceModel* model = DeviceModel::instance();
    OvDialogContainer<preferencesdlg> window(parent, true);
    window.m_pContent->loadSettings();
    // Remembered before the dialog runs, because saving overwrites currentPreferences and the old
    // folder could not be compared afterwards.
    const QString backupFolder = currentPreferences.backupDirectory;
    const int result = window.exec();
    if (result == QDialog::Accepted)
        model->applyPreferences();
    // The backup nodes are renewed only when the folder really differs, on top of the general
    // update after an accepted dialog.
    if (currentPreferences.backupDirectory != backupFolder)
        model->onUpdateBackupNodes(currentPreferences.backupDirectory);
    return result;
}

/*
 * Runs the Preferences dialog by copying stored options into controls and writing the controls
 * back. The constructor builds the parts that depend on the machine and the product, then
 * loadSettings fills the controls and keeps a snapshot of them in m_loaded. It has to run before
 * the dialog is shown, because every way out except Ok compares the controls with that snapshot to
 * decide whether to ask about saving. Options are split between two process-wide holders,
 * OvSettings and ConverterOptionHolder. The static functions go straight to the option holder or
 * the acceleration library and need no dialog.
 */
#include "transfer/OptionDialog.h"

#include "device/settings/ConverterOptionHolder.h"
#include "ui_OptionDialog.h"

#include <OvFileUtils.h>
#include <OvMessageBox.h>
#include <OvProductInfo.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>
#include <mipsora/Acceleration.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

#include <cmath>

namespace {

// Upper bound for threadCountOf: 12 chosen processors still give 8 threads.
constexpr int MaxConvertThreads = 8;
// The untranslated key that is stored and looked up; the user sees its translation instead.
const char* const NoAction = "No Action";

// Only the text 1 turns a switch on, with blanks around it ignored; an absent or empty value, or a
// word such as true, leaves it off.
bool productSwitch(const char* name)
{
    return OvProductInfo::instance()->extendParam(QLatin1String(name)).trimmed() == QLatin1String("1");
}

} // namespace

OptionDialog::OptionDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::OptionDialog>())
{
    // Everything below reaches into the form's widgets, so the form is set up first.
    m_ui->setupUi(this);

    // One box per processor, four to a row; box 0 is the form's.
    m_processorCount = ConverterOptionHolder::instance()->processorsCount();
    // Box 5, for example, lands in row 1, column 1. The object name is what processorBox searches
    // for later, so both places must build it the same way.
    for (int i = 1; i < m_processorCount; ++i) {
        auto* box = new QCheckBox(m_ui->groupBoxCPU);
        box->setObjectName(QStringLiteral("chkCPUAffinity%1").arg(i));
        connect(box, &QCheckBox::stateChanged, this, &OptionDialog::onCUPAffinityStateChanged);
        m_ui->layoutCPUAffinity->addWidget(box, i / 4, i % 4);
    }
    // Needs the processor boxes to exist already, since it also writes their labels.
    updateDynamicTexts();

    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    m_ui->tabWidget->setCurrentIndex(0);
    // removeTab takes the page out of view but does not delete it, so loadSettings and
    // saveSettings can go on using its radio buttons.
    if (OvProductInfo::instance()->extendParam(QStringLiteral("enableDVDInput")).toInt() != 1)
        m_ui->tabWidget->removeTab(m_ui->tabWidget->indexOf(m_ui->pageDVD));

    // The group is only hidden; its boxes are still loaded, compared and saved.
    if (!productSwitch("showCPUAccelControls"))
        m_ui->groupBoxCPU->hide();
    const bool cuda = productSwitch("showCUDAControls");
    const bool ati = productSwitch("showATIControls");
    if (cuda || ati) {
        m_ui->chkCUDAFlag->setVisible(cuda);
        m_ui->lblCUDALogo->setVisible(cuda);
        m_ui->chkATIFlag->setVisible(ati);
        m_ui->lblATILogo->setVisible(ati);
        // The enabled state set here is read again by loadSettings and by Restore Defaults, which
        // tick a box only where it is enabled.
        m_ui->chkCUDAFlag->setEnabled(Mipsora::isCUDASystemSupported());
        m_ui->chkATIFlag->setEnabled(Mipsora::isATISystemSupported());
    } else {
        m_ui->grpCUDASetting->hide();
    }
    if (!OvProductInfo::instance()->isSupportAutoUpdate())
        m_ui->groupUpdateSetting->hide();

    const double zoom = OvResourceMgr::getZoomDPI();
    for (QWidget* label : {m_ui->label, m_ui->label_2, m_ui->label_3, m_ui->label_4, m_ui->label_5})
        label->setMinimumWidth(int(100 * zoom));
    // Never smaller than the controls need: with every group shown they take more than
    // the form's own height.
    const QSize formSize(int(std::lround(514 * zoom)), int(std::lround(451 * zoom)));
    // At a zoom of 1.5 the form asks for 771 by 677 (676.5 rounded up); the layout's own minimum
    // wins in whichever direction it is larger.
    setMinimumSize(formSize.expandedTo(layout()->minimumSize()));
    resize(sizeHint().expandedTo(minimumSize()));

    connect(m_ui->btnOutputFolderBrowse, &QPushButton::clicked, this, &OptionDialog::onOutputFolderBrowseClicked);
    connect(m_ui->btnOutputFolderOpen, &QPushButton::clicked, this, &OptionDialog::onOutputFolderOpenClicked);
    connect(m_ui->btnSnapshotFolderBrowse, &QPushButton::clicked, this, &OptionDialog::onSnapshotFolderBrowseClicked);
    connect(m_ui->btnSnapshotFolderOpen, &QPushButton::clicked, this, &OptionDialog::onSnapshotFolderOpenClicked);
    connect(m_ui->chkCPUAffinity0, &QCheckBox::stateChanged, this, &OptionDialog::onCUPAffinityStateChanged);
    connect(m_ui->chkAutoUpdate, &QCheckBox::stateChanged, this, &OptionDialog::onChkAutoUpdateStateChanged);
    // Restore Defaults emits neither accepted nor rejected, so it is picked out of the general
    // clicked signal; Ok and Cancel arrive there too and are ignored by that slot.
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &OptionDialog::onButtonBoxClicked);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &OptionDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &OptionDialog::reject);
}

OptionDialog::~OptionDialog() = default;

// Rebuilds the texts made in code, once from the constructor and again after each language change.
// Both lists are emptied and refilled, so the item data of the current choice is kept beforehand
// and found again afterwards. On the first run there is no such data and the first row stays
// selected.
void OptionDialog::updateDynamicTexts()
{
    // Refilled in the current language; the choices shown stay.
    const QVariant action = m_ui->cmbConvertionDoneAction->currentData();
    m_ui->cmbConvertionDoneAction->clear();
    // The text is translated while the data stays in English, so a stored action is found again
    // whatever the language.
    m_ui->cmbConvertionDoneAction->addItem(tr("No Action"), QString::fromLatin1(NoAction));
    m_ui->cmbConvertionDoneAction->addItem(tr("Shut Down"), QStringLiteral("Shut Down"));
    if (action.isValid())
        m_ui->cmbConvertionDoneAction->setCurrentIndex(m_ui->cmbConvertionDoneAction->findData(action));

    OvProductInfo* product = OvProductInfo::instance();
    const QString root = OvResourceMgr::instance()->productResourceRoot();
    const QString cudaUrl = product->extendParam(QStringLiteral("aboutCUDAUrl")).toHtmlEscaped();
    const QString atiUrl = product->extendParam(QStringLiteral("aboutATIUrl")).toHtmlEscaped();
    // A logo the product does not ship is shown as the maker's name, not as a broken picture.
    const auto logo = [&root](const QString& url, const QString& picture, const QString& maker) {
        const QString path = root + QLatin1Char('/') + picture;
        const QString content = QFileInfo::exists(path)
                                        ? QStringLiteral("<img src=\"%1/%2\" />").arg(root.toHtmlEscaped(), picture)
                                        : maker;
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(url, content);
    };
    m_ui->lblCUDALogo->setText(logo(cudaUrl, QStringLiteral("about_cuda.png"), QStringLiteral("NVIDIA")));
    m_ui->lblATILogo->setText(logo(atiUrl, QStringLiteral("about_ati.png"), QStringLiteral("AMD")));
    m_ui->lblCUDALink->setText(
            QStringLiteral("<a href=\"%1\">%2</a>").arg(cudaUrl, tr("Learn more...").toHtmlEscaped()));

    // Starts at 1 because box 0 and its label belong to the form.
    for (int i = 1; i < m_processorCount; ++i) {
        if (QCheckBox* box = processorBox(i))
            box->setText(tr("CPU %1").arg(i));
    }

    const QVariant interval = m_ui->cmbUpdateInterval->currentData();
    m_ui->cmbUpdateInterval->clear();
    // The number beside each text is what gets stored as the check interval and what loadSettings
    // looks up.
    m_ui->cmbUpdateInterval->addItem(tr("Every Day"), 1);
    m_ui->cmbUpdateInterval->addItem(tr("Every Week"), 7);
    m_ui->cmbUpdateInterval->addItem(tr("Every Month"), 30);
    if (interval.isValid())
        m_ui->cmbUpdateInterval->setCurrentIndex(m_ui->cmbUpdateInterval->findData(interval));
}

// Finds the form's box 0 and the added boxes alike by object name. The result is null when there
// is no such box, which the callers check.
QCheckBox* OptionDialog::processorBox(int i) const
{
    return m_ui->groupBoxCPU->findChild<QCheckBox*>(QStringLiteral("chkCPUAffinity%1").arg(i));
}

bool OptionDialog::loadSettings()
{
    OvSettings* settings = OvSettings::instance();
    ConverterOptionHolder* options = ConverterOptionHolder::instance();
    m_ui->editOutputFolder->setText(OvFileUtils::makeOSLikePath(settings->outputVideoDir()));
    m_ui->editSnapshotFolder->setText(OvFileUtils::makeOSLikePath(settings->snapshotDir()));
    // Moves the cursor to the start so that a long path shows from its beginning; the argument
    // also selects the text.
    m_ui->editOutputFolder->home(true);
    m_ui->editSnapshotFolder->home(true);
    // MatchFixedString ignores case, so a stored jpeg finds the entry JPEG.
    m_ui->cmbSnapshotType->setCurrentIndex(
            m_ui->cmbSnapshotType->findText(settings->snapshotFormat(), Qt::MatchFixedString));

    // A stored action the list does not know (an older or damaged value) shows, and is
    // saved as, "No Action" rather than nothing.
    const QString action = options->doneAction(QString::fromLatin1(NoAction));
    int actionRow = m_ui->cmbConvertionDoneAction->findData(action);
    if (actionRow < 0)
        actionRow = m_ui->cmbConvertionDoneAction->findData(QString::fromLatin1(NoAction));
    m_ui->cmbConvertionDoneAction->setCurrentIndex(actionRow);

    setCPUAffinityChecks(options->cpuAffinity());
    // A stored "enabled" shows as a tick only if the box can be used on this machine.
    m_ui->chkCUDAFlag->setChecked(m_ui->chkCUDAFlag->isEnabled() && options->isCUDAEnabled());
    m_ui->chkATIFlag->setChecked(m_ui->chkATIFlag->isEnabled() && options->isATIEnabled());

    m_ui->chkAutoUpdate->setChecked(settings->appAutoUpdateEnabled());
    // Set directly because setChecked emits nothing when the box already has that state, and the
    // slot would then not run.
    m_ui->cmbUpdateInterval->setEnabled(m_ui->chkAutoUpdate->isChecked());
    m_ui->cmbUpdateInterval->setCurrentIndex(m_ui->cmbUpdateInterval->findData(settings->appUpdateCheckInterval()));

    m_ui->chkBoxShowModeSel->setChecked(options->showModeSel());
    // Mode 2 selects the parser and every other value the navigator, which saveSettings writes as
    // 3.
    if (options->dvdLoadingMode() == 2)
        m_ui->rBtnParserMode->setChecked(true);
    else
        m_ui->rBtnNavigatorMode->setChecked(true);
    // Comes last, so that the snapshot holds what the controls really show, including replaced or
    // unavailable values, and an untouched dialog closes without a question.
    rememberValues();
    return true;
}

// Lists are recorded by row and not by text, so a language change while the dialog is open does
// not count as a change by the user.
OptionDialog::Values OptionDialog::currentValues() const
{
    Values v;
    v.outputFolder = m_ui->editOutputFolder->text();
    v.snapshotFolder = m_ui->editSnapshotFolder->text();
    v.snapshotFormat = m_ui->cmbSnapshotType->currentIndex();
    v.doneAction = m_ui->cmbConvertionDoneAction->currentIndex();
    v.processors = checkedCPUAffinity();
    v.cuda = m_ui->chkCUDAFlag->isChecked();
    v.ati = m_ui->chkATIFlag->isChecked();
    v.autoUpdate = m_ui->chkAutoUpdate->isChecked();
    v.updateInterval = m_ui->cmbUpdateInterval->currentIndex();
    v.navigator = m_ui->rBtnNavigatorMode->isChecked();
    v.parser = m_ui->rBtnParserMode->isChecked();
    v.showModeSelection = m_ui->chkBoxShowModeSel->isChecked();
    return v;
}

void OptionDialog::rememberValues() { m_loaded = currentValues(); }

// Bit i of the mask belongs to box i: mask 5 ticks boxes 0 and 2. Without the flag, going from
// mask 1 to mask 2 would end as 3, because clearing box 0 leaves nothing ticked for a moment and
// the slot would tick it again.
void OptionDialog::setCPUAffinityChecks(int mask)
{
    // While the boxes are set one by one, none of them may be checked again on its own.
    m_settingProcessors = true;
    for (int i = 0; i < m_processorCount; ++i) {
        // A shift by 32 or more is undefined for a 32-bit value, so boxes from 32 on are left
        // unticked.
        if (QCheckBox* box = processorBox(i))
            box->setChecked(i < 32 && (quint32(mask) >> i) & 1u);
    }
    m_settingProcessors = false;
}

// The reverse of setCPUAffinityChecks: boxes 0 and 2 give 1 + 4 = 5. With box 31 ticked the
// returned int is negative, so treat it as bits and not as a number.
int OptionDialog::checkedCPUAffinity() const
{
    quint32 mask = 0;
    for (int i = 0; i < m_processorCount && i < 32; ++i) {
        if (QCheckBox* box = processorBox(i); box && box->isChecked())
            mask |= 1u << i;
    }
    return int(mask);
}

// Unticking the last box ticks it again at once. That calls this slot a second time, where the
// mask is no longer 0 and it returns.
void OptionDialog::onCUPAffinityStateChanged(int)
{
    if (m_settingProcessors || checkedCPUAffinity() != 0)
        return;
    // At least one processor stays chosen.
    if (auto* box = qobject_cast<QCheckBox*>(sender()))
        box->setChecked(true);
}

void OptionDialog::onChkAutoUpdateStateChanged(int state) { m_ui->cmbUpdateInterval->setEnabled(state == Qt::Checked); }

bool OptionDialog::acceptFolder(const QString& shown)
{
    if (OvFileUtils::isFolderPathWritable(shown))
        return true;
    OvMessageBox::information(this, OvProductInfo::instance()->productName(),
                              tr("\"%1\" is not writable. Please select another one.").arg(shown),
                              QDialogButtonBox::Ok);
    return false;
}

// Returns true only if the field was changed. An empty path or the folder already shown is turned
// away before the write check, so neither brings up a message.
bool OptionDialog::setOutputFolder(const QString& path)
{
    const QString shown = OvFileUtils::makeOSLikePath(path);
    if (shown.isEmpty() || shown == m_ui->editOutputFolder->text())
        return false;
    if (!acceptFolder(shown))
        return false;
    m_ui->editOutputFolder->setText(shown);
    m_ui->editOutputFolder->home(true);
    return true;
}

void OptionDialog::onOutputFolderBrowseClicked()
{
    const QString folder =
            QFileDialog::getExistingDirectory(this, tr("Select Folder"), m_ui->editOutputFolder->text(),
                                              QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // The file dialog returns an empty path when the user cancels.
    if (!folder.isEmpty())
        setOutputFolder(folder);
}

void OptionDialog::onSnapshotFolderBrowseClicked()
{
    const QString folder =
            QFileDialog::getExistingDirectory(this, tr("Select Snapshot Folder"), m_ui->editSnapshotFolder->text(),
                                              QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty() || folder == m_ui->editSnapshotFolder->text())
        return;
    // A refused folder leaves the field as it was, after the user has been told.
    if (!acceptFolder(folder))
        return;
    m_ui->editSnapshotFolder->setText(OvFileUtils::makeOSLikePath(folder));
    m_ui->editSnapshotFolder->home(true);
}

void OptionDialog::onOutputFolderOpenClicked()
{
    // Opens the folder now in the field, which need not be saved yet.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_ui->editOutputFolder->text()));
}

void OptionDialog::onSnapshotFolderOpenClicked()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_ui->editSnapshotFolder->text()));
}

// Puts the defaults into the controls only. Nothing is stored until Ok, and leaving by Cancel
// still asks, since the controls then differ from the snapshot.
void OptionDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (m_ui->buttonBox->standardButton(button) != QDialogButtonBox::RestoreDefaults)
        return;
    OvSettings* settings = OvSettings::instance();
    // Goes through the write check, so an unwritable default brings up the message and keeps the
    // present folder while the other controls are still reset.
    setOutputFolder(settings->defaultOutputRootDir() + QStringLiteral("/Video"));
    m_ui->editSnapshotFolder->setText(OvFileUtils::makeOSLikePath(settings->defaultSnapshotDir()));
    m_ui->cmbSnapshotType->setCurrentIndex(
            m_ui->cmbSnapshotType->findText(QStringLiteral("JPEG"), Qt::MatchFixedString));
    m_ui->cmbConvertionDoneAction->setCurrentIndex(
            m_ui->cmbConvertionDoneAction->findData(QString::fromLatin1(NoAction)));
    setCPUAffinityChecks(ConverterOptionHolder::instance()->defaultCPUAffinity());
    // Acceleration is on by default wherever its box is enabled.
    m_ui->chkCUDAFlag->setChecked(m_ui->chkCUDAFlag->isEnabled());
    m_ui->chkATIFlag->setChecked(m_ui->chkATIFlag->isEnabled());
    // If this changes the box, its slot enables the interval list as well.
    m_ui->chkAutoUpdate->setChecked(true);
    m_ui->cmbUpdateInterval->setCurrentIndex(m_ui->cmbUpdateInterval->findData(7));
    m_ui->chkBoxShowModeSel->setChecked(true);
    m_ui->rBtnNavigatorMode->setChecked(true);
}

// Does not renew the snapshot in m_loaded, because both callers close the dialog right afterwards.
void OptionDialog::saveSettings()
{
    OvSettings* settings = OvSettings::instance();
    ConverterOptionHolder* options = ConverterOptionHolder::instance();
    settings->setOutputVideoDir(m_ui->editOutputFolder->text());
    settings->setSnapshotDir(m_ui->editSnapshotFolder->text());
    settings->setSnapshotFormat(m_ui->cmbSnapshotType->currentText());
    // Stores the untranslated item data, not the text shown.
    options->setDoneAction(m_ui->cmbConvertionDoneAction->currentData().toString());
    options->setCPUAffinity(checkedCPUAffinity());
    options->setCUDAEnabled(m_ui->chkCUDAFlag->isChecked());
    options->setATIEnabled(m_ui->chkATIFlag->isChecked());
    settings->setAppAutoUpdateEnabled(m_ui->chkAutoUpdate->isChecked());
    // With the update check off, the stored interval is left alone.
    if (m_ui->chkAutoUpdate->isChecked())
        settings->setAppUpdateCheckInterval(m_ui->cmbUpdateInterval->currentData().toInt());
    options->setShowModeSel(m_ui->chkBoxShowModeSel->isChecked());
    options->setDvdLoadingMode(m_ui->rBtnNavigatorMode->isChecked() ? 3 : 2);
}

// Answers No without asking when nothing has changed, so callers treat "nothing to save" and "do
// not save" alike. The interval counts only while the update check is on, matching saveSettings:
// ticking the check, picking another interval and unticking it again is no change.
QDialogButtonBox::StandardButton OptionDialog::askSaveChanges()
{
    const Values now = currentValues();
    const Values& was = m_loaded;
    const bool changed = now.outputFolder != was.outputFolder || now.snapshotFolder != was.snapshotFolder
                         || now.snapshotFormat != was.snapshotFormat || now.doneAction != was.doneAction
                         || now.processors != was.processors || now.cuda != was.cuda || now.ati != was.ati
                         || now.autoUpdate != was.autoUpdate
                         || (now.autoUpdate && now.updateInterval != was.updateInterval)
                         || now.navigator != was.navigator || now.parser != was.parser
                         || now.showModeSelection != was.showModeSelection;
    if (!changed)
        return QDialogButtonBox::No;
    return OvMessageBox::question(this, tr("Preferences"),
                                  tr("You have changed some settings. Do you want to save the changes before exiting?"),
                                  QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
                                  QDialogButtonBox::Yes);
}

// Ok saves without comparing or asking.
void OptionDialog::accept()
{
    saveSettings();
    QDialog::accept();
}

bool OptionDialog::mayLeave()
{
    switch (askSaveChanges()) {
    case QDialogButtonBox::Yes: saveSettings(); return true;
    case QDialogButtonBox::No: return true;
    // Cancel keeps the dialog open with the edits intact.
    default: return false;
    }
}

// Reached from the Cancel button and from the Escape key.
void OptionDialog::reject()
{
    if (mayLeave())
        QDialog::reject();
}

// Closing the window asks here and then ends through done, not reject, which would ask a second
// time.
void OptionDialog::closeEvent(QCloseEvent* event)
{
    if (!mayLeave()) {
        event->ignore();
        return;
    }
    done(QDialog::Rejected);
    event->accept();
}

void OptionDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Renews only the texts the form knows; those made in code follow in updateDynamicTexts.
        m_ui->retranslateUi(this);
        updateDynamicTexts();
    }
}

bool OptionDialog::showModeSel() { return ConverterOptionHolder::instance()->showModeSel(); }
int OptionDialog::dvdLoadingMode() { return ConverterOptionHolder::instance()->dvdLoadingMode(); }

// Counts the set bits below the processor count. Mask 11 (binary 1011) gives 3 on four processors
// but 2 on two, as bit 3 is then out of range. An empty mask or no processors gives 0, which
// callers must expect.
int OptionDialog::threadCountOf(int mask, int processors)
{
    if (processors <= 0)
        return 0;
    int count = 0;
    for (int i = 0; i < processors && i < 32; ++i)
        count += (quint32(mask) >> i) & 1u;
    return qMin(count, MaxConvertThreads);
}

// Uses the stored mask, so ticks in an open dialog count only after they are saved.
int OptionDialog::convertThreadCount()
{
    ConverterOptionHolder* options = ConverterOptionHolder::instance();
    return threadCountOf(options->cpuAffinity(), options->processorsCount());
}

bool OptionDialog::isCUDASystemSupported() { return Mipsora::isCUDASystemSupported(); }
// An open dialog does not follow this change; its Ok writes its own tick over it.
void OptionDialog::setCUDAEnabled(bool enabled) { ConverterOptionHolder::instance()->setCUDAEnabled(enabled); }
bool OptionDialog::isATISystemSupported() { return Mipsora::isATISystemSupported(); }
bool OptionDialog::isATIHardwareSupported() { return Mipsora::isATIHardwareSupported(); }
bool OptionDialog::isATISupportShowAtStartUp()
{
    return ConverterOptionHolder::instance()->isATISupportShowAtStartUp();
}
void OptionDialog::setATISupportShowAtStartUp(bool show)
{
    ConverterOptionHolder::instance()->setATISupportShowAtStartUp(show);
}
// The remembered paths and folders below are passed on as given. They are not among the dialog's
// controls, so opening, cancelling or saving the dialog leaves them alone.
QString OptionDialog::lastVideoFilePath() { return ConverterOptionHolder::instance()->lastVideoFilePath(); }
void OptionDialog::setLastVideoFilePath(const QString& path)
{
    ConverterOptionHolder::instance()->setLastVideoFilePath(path);
}
QString OptionDialog::lastVideoFolder() { return ConverterOptionHolder::instance()->lastVideoFolder(); }
void OptionDialog::setLastVideoFolder(QString folder) { ConverterOptionHolder::instance()->setLastVideoFolder(folder); }
QString OptionDialog::lastDVDFolder() { return ConverterOptionHolder::instance()->lastDVDFolder(); }
void OptionDialog::setLastDVDFolder(const QString& folder)
{
    ConverterOptionHolder::instance()->setLastDVDFolder(folder);
}
QString OptionDialog::lastDVDIfoPath() { return ConverterOptionHolder::instance()->lastDVDIfoPath(); }
void OptionDialog::setLastDVDIfoPath(const QString& path)
{
    ConverterOptionHolder::instance()->setLastDVDIfoPath(path);
}
void OptionDialog::setLastBDPlaylist(const QString& folder)
{
    ConverterOptionHolder::instance()->setLastBDPlaylist(folder);
}
QString OptionDialog::lastBDFolder() { return ConverterOptionHolder::instance()->lastBDFolder(); }
void OptionDialog::setLastBDFolder(const QString& folder)
{
    ConverterOptionHolder::instance()->setLastBDFolder(folder);
}
// Also kept outside the dialog; the mode number is passed through without a range check.
int OptionDialog::videoViewShowMode() { return ConverterOptionHolder::instance()->videoViewShowMode(); }
void OptionDialog::setVideoViewShowMode(int mode) { ConverterOptionHolder::instance()->setVideoViewShowMode(mode); }

#include "convert/ringtone/RingtoneToolbarForm.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"

#include <OvFileUtils.h>
#include <OvMessageBox.h>

#include <transfer/IIPod.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

namespace {

qulonglong deviceIdOf(const AppleDevice* device)
{
    return device && device->iPod() ? qulonglong(reinterpret_cast<quintptr>(device->iPod())) : 0;
}

AppleDevice* connectedDevice(qulonglong id)
{
    if (id == 0)
        return nullptr;
    for (AppleDevice* device : DeviceModel::instance()->appleDevices()) {
        if (deviceIdOf(device) == id)
            return device;
    }
    return nullptr;
}

} // namespace

RingtoneToolbarForm::RingtoneToolbarForm(QWidget* parent)
    : QFrame(parent)
{
    setUpForm();
    connect(chkDevice, &QCheckBox::clicked, this, &RingtoneToolbarForm::onUpdateToDeviceStatus);
    connect(chkPC, &QCheckBox::clicked, this, &RingtoneToolbarForm::onUpdateToLocaleStatus);
    connect(chkiTunes, &QCheckBox::clicked, this, &RingtoneToolbarForm::oniTunesClicked);
    setFolder(currentPreferences.destinationDirectory);
    connect(btnBrowse, &QToolButton::clicked, this, &RingtoneToolbarForm::onBrowse);
    connect(btnOpenFolder, &QToolButton::clicked, this, &RingtoneToolbarForm::onOpenFolder);
    connect(btnGenerate, &QToolButton::clicked, this, &RingtoneToolbarForm::onBtnGenerateClicked);
    if (ProductType == ProductTypes::Ringtones) {
        DeviceModel* model = DeviceModel::instance();
        connect(model, &DeviceModel::deviceAdded, this, &RingtoneToolbarForm::onAddDevice);
        connect(model, &DeviceModel::deviceDeleting, this, &RingtoneToolbarForm::onDeleteDevice);
        connect(model, &DeviceModel::PreferencesChanged, this, &RingtoneToolbarForm::onUpdateFolder);
        chkDevice->setChecked(true);
        chkPC->setChecked(true);
        // Devices that were connected before the bar was made.
        for (AppleDevice* device : model->appleDevices())
            onAddDevice(device);
        updateAllStates();
    }
}

RingtoneToolbarForm::~RingtoneToolbarForm() = default;

void RingtoneToolbarForm::setUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RingtoneToolbarFormClass"));
    resize(646, 70);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setColumnStretch(1, 1);

    chkDevice = new QCheckBox(this);
    chkDevice->setObjectName(QStringLiteral("chkDevice"));
    gridLayout->addWidget(chkDevice, 0, 0);
    comboBoxDevice = new QComboBox(this);
    comboBoxDevice->setObjectName(QStringLiteral("comboBoxDevice"));
    comboBoxDevice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    gridLayout->addWidget(comboBoxDevice, 0, 1);
    gridLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 3);
    chkiTunes = new QCheckBox(this);
    chkiTunes->setObjectName(QStringLiteral("chkiTunes"));
    gridLayout->addWidget(chkiTunes, 0, 4);
    gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), 0, 5);

    chkPC = new QCheckBox(this);
    chkPC->setObjectName(QStringLiteral("chkPC"));
    gridLayout->addWidget(chkPC, 1, 0);
    auto* folderRow = new QHBoxLayout;
    folderRow->setObjectName(QStringLiteral("horizontalLayout"));
    folderRow->setSpacing(0);
    lineEditFolder = new QLineEdit(this);
    lineEditFolder->setObjectName(QStringLiteral("lineEditFolder"));
    lineEditFolder->setReadOnly(true);
    btnBrowse = new QToolButton(this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    folderRow->addWidget(lineEditFolder);
    folderRow->addWidget(btnBrowse);
    gridLayout->addLayout(folderRow, 1, 1, 1, 4);
    btnOpenFolder = new QToolButton(this);
    btnOpenFolder->setObjectName(QStringLiteral("btnOpenFolder"));
    btnOpenFolder->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    gridLayout->addWidget(btnOpenFolder, 1, 5);

    btnGenerate = new QToolButton(this);
    btnGenerate->setObjectName(QStringLiteral("btnGenerate"));
    btnGenerate->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnGenerate->setFocusPolicy(Qt::StrongFocus);
    btnGenerate->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    btnGenerate->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gridLayout->addWidget(btnGenerate, 0, 6, 2, 1);
    retranslate();
}

void RingtoneToolbarForm::retranslate()
{
    // The form's own texts are known by the form's name.
    setWindowTitle(QCoreApplication::translate("RingtoneToolbarFormClass", "RingtoneToolbarForm"));
    chkDevice->setText(QCoreApplication::translate("RingtoneToolbarFormClass", "Add to iPhone:"));
    chkiTunes->setText(QCoreApplication::translate("RingtoneToolbarFormClass", "Add to iTunes"));
    chkPC->setText(QCoreApplication::translate("RingtoneToolbarFormClass", "Add to PC:"));
    btnBrowse->setToolTip(QCoreApplication::translate("RingtoneToolbarFormClass", "Select destination folder"));
    btnOpenFolder->setToolTip(QCoreApplication::translate("RingtoneToolbarFormClass", "Open destination folder"));
    btnGenerate->setText(QCoreApplication::translate("RingtoneToolbarFormClass", "Generate"));
    btnGenerate->setToolTip(
            QCoreApplication::translate("RingtoneToolbarFormClass", "Generate ringtone(s) from the checked file(s)"));
}

void RingtoneToolbarForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        onUpdateToDeviceStatus();
    }
}

void RingtoneToolbarForm::onUpdateBtnGenerate()
{
    bool destination = false;
    for (QCheckBox* box : {chkDevice, chkiTunes, chkPC})
        destination = destination || (box->isChecked() && box->isEnabled());
    btnGenerate->setEnabled(hasInput && destination);
}

void RingtoneToolbarForm::onUpdateToLocaleStatus()
{
    // A copy in the computer's folder always comes with the iTunes destination.
    if (chkiTunes->isChecked())
        chkPC->setChecked(true);
    chkPC->setEnabled(!chkiTunes->isChecked());
    onUpdateBtnGenerate();
}

void RingtoneToolbarForm::oniTunesClicked() { onUpdateToLocaleStatus(); }

void RingtoneToolbarForm::onUpdateToDeviceStatus()
{
    chkDevice->setEnabled(hasDevice);
    comboBoxDevice->setEnabled(chkDevice->isChecked() && chkDevice->isEnabled());
    if (!hasDevice) {
        comboBoxDevice->clear();
        comboBoxDevice->addItem(tr("Please connect Device"));
    }
    onUpdateBtnGenerate();
}

void RingtoneToolbarForm::updateAllStates()
{
    onUpdateToDeviceStatus();
    onUpdateToLocaleStatus();
}

void RingtoneToolbarForm::onInputDataChanged(bool input)
{
    hasInput = input;
    updateAllStates();
}

void RingtoneToolbarForm::onAddDevice(AbstractDevice* node)
{
    // Only a device the model still holds is looked at: a queued report may come after
    // the device left.
    AppleDevice* device = nullptr;
    for (AppleDevice* connected : DeviceModel::instance()->appleDevices()) {
        if (connected == node)
            device = connected;
    }
    if (!device || !device->iPod())
        return;
    const qulonglong id = deviceIdOf(device);
    if (hasDevice && comboBoxDevice->findData(id) >= 0)
        return;
    if (!device->iPod()->supportsRingtones()) {
        OvMessageBox::information(
                this, tr("Information"),
                tr("The connected Device does not support Ringtone file. Please connect the supported Apple Device."),
                QDialogButtonBox::Ok);
        return;
    }
    if (!hasDevice)
        comboBoxDevice->clear();
    comboBoxDevice->addItem(device->name(), id);
    hasDevice = true;
    publishDeviceList();
}

void RingtoneToolbarForm::onDeleteDevice(qulonglong id)
{
    const int row = hasDevice ? comboBoxDevice->findData(id) : -1;
    if (row < 0)
        return;
    comboBoxDevice->removeItem(row);
    if (comboBoxDevice->count() == 0)
        hasDevice = false;
    publishDeviceList();
}

void RingtoneToolbarForm::publishDeviceList()
{
    onUpdateToDeviceStatus();
    emit deviceListChanged(listedDevices());
}

AppleDevice* RingtoneToolbarForm::currentDevice() const
{
    if (comboBoxDevice->currentIndex() < 0)
        return nullptr;
    return connectedDevice(comboBoxDevice->currentData().toULongLong());
}

QList<AppleDevice*> RingtoneToolbarForm::listedDevices() const
{
    QList<AppleDevice*> devices;
    for (int row = 0; row < comboBoxDevice->count(); ++row) {
        if (AppleDevice* device = connectedDevice(comboBoxDevice->itemData(row).toULongLong()))
            devices.append(device);
    }
    return devices;
}

QString RingtoneToolbarForm::folder() const { return lineEditFolder->text().trimmed(); }

void RingtoneToolbarForm::setFolder(const QString& path)
{
    lineEditFolder->setText(OvFileUtils::makeOSLikePath(path));
    lineEditFolder->setCursorPosition(0);
}

void RingtoneToolbarForm::onUpdateFolder() { setFolder(currentPreferences.destinationDirectory); }

void RingtoneToolbarForm::onBrowse()
{
    const QString current = folder();
    const QString chosen = QFileDialog::getExistingDirectory(
            this, tr("Select Folder"), current, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty() || chosen == current)
        return;
    if (!OvFileUtils::isFolderPathWritable(chosen)) {
        OvMessageBox::information(this, tr("Information"),
                                  tr("\"%1\" is not writable. Please select another one.").arg(chosen),
                                  QDialogButtonBox::Ok);
        return;
    }
    setFolder(chosen);
}

void RingtoneToolbarForm::onOpenFolder()
{
    const QString path = folder();
    if (path.isEmpty())
        return;
    if (!QDir(path).exists())
        QDir().mkpath(path);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void RingtoneToolbarForm::onBtnGenerateClicked()
{
    const bool toDevice = chkDevice->isChecked() && chkDevice->isEnabled();
    const bool toITunes = chkiTunes->isChecked();
    const bool deviceOnly = toDevice && !toITunes && !chkPC->isChecked();
    // The run writes into the conversion output folder; the user's My Cache folder is
    // given back once the run is over, so later conversions do not land here.
    const QString cacheFolder = currentPreferences.cacheDirectory;
    currentPreferences.cacheDirectory = chkPC->isChecked() ? folder() : currentPreferences.destinationDirectory;
    DeviceModel* model = DeviceModel::instance();
    if (toDevice) {
        if (AppleDevice* device = currentDevice()) {
            QList<AppleDevice*> targets{device};
            model->importFromVideoModel2Dev(targets, toITunes, deviceOnly);
        }
    } else if (toITunes) {
        model->onImportFromVideoModel2iTunes();
    } else {
        model->onImportFromVideoModelItem2MyCache();
    }
    currentPreferences.cacheDirectory = cacheFolder;
}

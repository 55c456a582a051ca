/*
 * Builds the ringtone dialog in code and turns its buttons into calls on the device model and the
 * track table. setDevice has to come first: it remembers the device and queues the load that fills
 * the list. Adding, deleting and the main To Device action load the list again at once, and
 * updateButtons then works out what is enabled from the model's counts and from m_devices, which
 * onDevicesChange keeps up to date. The output folder and the iTunes choice live in globals
 * outside the dialog; the widgets show them and write them back.
 */
#include "convert/ringtone/ManagerRingtoneDlg.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "tracks/TrackMetaform.h"

#include <OvFileUtils.h>
#include <OvMessageBox.h>

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Passing the parent to the layout's constructor installs it as that widget's top layout, so call
// this once per widget. Spacing and margins are zeroed because the style's defaults would
// otherwise add gaps.
template <class Layout>
Layout* bareLayout(QWidget* parent, const char* name)
{
    auto* layout = new Layout(parent);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QToolButton* button(QWidget* parent, const char* name, bool textBeside)
{
    auto* created = new QToolButton(parent);
    created->setObjectName(QLatin1String(name));
    if (textBeside)
        created->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    created->setAutoRaise(true);
    return created;
}

// The fixed vertical policy keeps a tool bar at its natural height, so the track table between the
// two bars takes up the extra height when the dialog grows.
QFrame* barFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

} // namespace

// The order matters. setUpForm creates the widgets that the connections need, and it sets the
// iTunes box before onToiTunesStateChanged is connected, so showing the flag does not write it
// back.
ManagerRingtoneDlg::ManagerRingtoneDlg(QWidget* parent)
    : QDialog(parent)
{
    setUpForm();
    onSetDstDir();
    connect(btnAddRingtone, &QToolButton::clicked, this, &ManagerRingtoneDlg::onAddRingtone);
    connect(btnRemove, &QToolButton::clicked, this, &ManagerRingtoneDlg::onDeleteRingtone);
    connect(btnBrowser, &QToolButton::clicked, this, &ManagerRingtoneDlg::onBtnBrowseClicked);
    connect(btnOpenOutputFolder, &QToolButton::clicked, this, &ManagerRingtoneDlg::onBtnFolderOpenClicked);
    connect(btnExport, &QToolButton::clicked, DeviceModel::instance(), &DeviceModel::onExportChecked2PC);
    connect(cbToiTunes, &QCheckBox::stateChanged, this, &ManagerRingtoneDlg::onToiTunesStateChanged);
    connect(btnToDev, &QToolButton::clicked, this, &ManagerRingtoneDlg::onExport2Device);
    connect(frmTrackRingtone, &TrackMetaform::UpdateButtonStatus, this, &ManagerRingtoneDlg::onRingtoneListUpdate);
    connect(btnRename, &QToolButton::clicked, frmTrackRingtone, &TrackMetaform::onEditTitle);

    // With MenuButtonPopup the button has two parts: a click on its face runs onExport2Device,
    // while its arrow opens this menu, which is filled just before it shows.
    m_toDeviceMenu = new QMenu(this);
    connect(m_toDeviceMenu, &QMenu::aboutToShow, this, &ManagerRingtoneDlg::onToDeviceMenuAboutToShow);
    btnToDev->setMenu(m_toDeviceMenu);
    btnToDev->setPopupMode(QToolButton::MenuButtonPopup);

    DeviceModel::instance()->setDialogParent(this);
    updateButtons();
}

ManagerRingtoneDlg::~ManagerRingtoneDlg() = default;

void ManagerRingtoneDlg::setUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ManagerRingtoneDlg"));
    resize(600, 550);
    setMinimumSize(600, 550);
    auto* column = bareLayout<QVBoxLayout>(this, "verticalLayout_2");

    frmTopToolBar = barFrame(this, "frmTopToolBar");
    auto* top = bareLayout<QHBoxLayout>(frmTopToolBar, "horizontalLayout");
    // Equal expanding spacers before and after the three buttons keep them centred in the bar.
    top->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnAddRingtone = button(frmTopToolBar, "btnAddRingtone", true);
    btnRename = button(frmTopToolBar, "btnRename", true);
    btnRemove = button(frmTopToolBar, "btnRemove", true);
    btnAddRingtone->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnRename->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnRemove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    for (QToolButton* b : {btnAddRingtone, btnRename, btnRemove})
        top->addWidget(b);
    top->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(frmTopToolBar);

    frmTrackRingtone = new TrackMetaform(this);
    frmTrackRingtone->setObjectName(QStringLiteral("frmTrackRingtone"));
    frmTrackRingtone->setFrameShape(QFrame::NoFrame);
    frmTrackRingtone->setFrameShadow(QFrame::Plain);
    column->addWidget(frmTrackRingtone);

    frmBottomToolBar = barFrame(this, "frmBottomToolBar");
    auto* bottom = bareLayout<QHBoxLayout>(frmBottomToolBar, "horizontalLayout_3");
    auto* rows = new QVBoxLayout;
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setSpacing(0);
    cbToiTunes = new QCheckBox(frmBottomToolBar);
    cbToiTunes->setObjectName(QStringLiteral("cbToiTunes"));
    cbToiTunes->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rows->addWidget(cbToiTunes);
    auto* folderRow = new QHBoxLayout;
    folderRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    folderRow->setSpacing(0);
    lblOpenFolderTip = new QLabel(frmBottomToolBar);
    lblOpenFolderTip->setObjectName(QStringLiteral("lblOpenFolderTip"));
    leOutputFolder = new QLineEdit(frmBottomToolBar);
    leOutputFolder->setObjectName(QStringLiteral("leOutputFolder"));
    // The user cannot type a path here; a new one comes through Browse, which first checks that
    // the folder can be written to.
    leOutputFolder->setReadOnly(true);
    btnBrowser = button(frmBottomToolBar, "btnBrowser", false);
    btnOpenOutputFolder = button(frmBottomToolBar, "btnOpenOutputFolder", false);
    btnBrowser->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnOpenOutputFolder->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    folderRow->addWidget(lblOpenFolderTip);
    folderRow->addWidget(leOutputFolder);
    folderRow->addWidget(btnBrowser);
    folderRow->addWidget(btnOpenOutputFolder);
    rows->addLayout(folderRow);
    bottom->addLayout(rows);
    btnExport = button(frmBottomToolBar, "btnExport", true);
    btnToDev = button(frmBottomToolBar, "btnToDev", true);
    btnExport->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnToDev->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    bottom->addWidget(btnExport);
    bottom->addWidget(btnToDev);
    column->addWidget(frmBottomToolBar);

    retranslate();
    // The box shows what exports will do: the flag the other export bars share.
    cbToiTunes->setChecked(ProductFeatures.toiTunesChecked != 0);
}

// Runs once while the form is built and again on every language change, so the text of a new
// widget belongs here and not in setUpForm.
void ManagerRingtoneDlg::retranslate()
{
    setWindowTitle(tr("Dialog"));
    btnAddRingtone->setText(tr("Add Ringtone"));
    btnAddRingtone->setToolTip(tr("Add ringtone file(s)"));
    btnRename->setText(tr("Rename"));
    btnRename->setToolTip(tr("Rename selected file"));
    btnRemove->setText(tr("Remove"));
    btnRemove->setToolTip(tr("Delete selected file(s)"));
    cbToiTunes->setText(tr("Add to iTunes"));
    lblOpenFolderTip->setText(tr("Output Folder:"));
    btnBrowser->setToolTip(tr("Select output folder"));
    btnOpenOutputFolder->setToolTip(tr("Open output folder"));
    btnExport->setText(tr("Export"));
    btnExport->setToolTip(tr("Export checked files to computer"));
    btnToDev->setText(tr("To Device"));
    btnToDev->setToolTip(tr("Transfer checked file(s) to other device(s)"));
}

void ManagerRingtoneDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslate() sets the form's own title, so the title the window has at this moment is
        // saved and put back. A title given from outside therefore survives a language change, but
        // in the language it was set in.
        const QString title = windowTitle();
        retranslate();
        setWindowTitle(title);
    }
}

// The load runs from the event loop after this method has returned. m_device is a QPointer, so if
// the device is destroyed in between, loadRingtones finds null and just updates the buttons.
void ManagerRingtoneDlg::setDevice(AppleDevice* device)
{
    m_device = device;
    QTimer::singleShot(1, this, &ManagerRingtoneDlg::loadRingtones);
}

void ManagerRingtoneDlg::loadRingtones()
{
    if (m_device)
        DeviceModel::instance()->onLoadRingtone(m_device);
    updateButtons();
}

// Used straight after a command, without the timer. The buttons come last because their state
// depends on the counts the model has after the load.
void ManagerRingtoneDlg::reloadList()
{
    if (m_device)
        DeviceModel::instance()->onLoadRingtone(m_device);
    updateButtons();
}

// Without a live device both counts are taken as 0, which leaves Add as the one enabled button
// among those for the list. Renaming needs exactly one selected row, removing at least one; the
// export buttons go by check marks and ignore the selection.
void ManagerRingtoneDlg::updateButtons()
{
    const DeviceModel* model = DeviceModel::instance();
    const int selected = m_device ? model->selectedTrackCount() : 0;
    const int checked = m_device ? model->checkedTrackCount() : 0;
    btnAddRingtone->setEnabled(true);
    btnRename->setEnabled(selected == 1);
    btnRemove->setEnabled(selected >= 1);
    btnExport->setEnabled(checked > 0);
    // m_devices includes the dialog's own device, so copying needs two live entries. With this
    // device and one that has since been destroyed, the null pointer adds 0, the sum is 1 and the
    // button stays off. It is also off until the first onDevicesChange.
    int connected = 0;
    for (const QPointer<AppleDevice>& device : m_devices)
        connected += device ? 1 : 0;
    btnToDev->setEnabled(checked > 0 && connected >= 2);
}

void ManagerRingtoneDlg::onRingtoneListUpdate() { updateButtons(); }

void ManagerRingtoneDlg::onAddRingtone()
{
    DeviceModel::instance()->onImportRingtone2Dev();
    reloadList();
}

void ManagerRingtoneDlg::onDeleteRingtone()
{
    DeviceModel::instance()->onDeleteSelected();
    reloadList();
}

void ManagerRingtoneDlg::onExport2Device()
{
    DeviceModel::instance()->onImportChecked2Device();
    reloadList();
}

// Rebuilt at each opening, so names are current and devices that have gone are left out. clear()
// also deletes the old actions, since the menu owns them.
void ManagerRingtoneDlg::onToDeviceMenuAboutToShow()
{
    m_toDeviceMenu->clear();
    for (const QPointer<AppleDevice>& device : std::as_const(m_devices)) {
        // A null entry is a device destroyed since the last onDevicesChange; the dialog's own
        // device is the source and cannot be a target.
        if (!device || device == m_device)
            continue;
        QAction* entry = m_toDeviceMenu->addAction(device->name());
        // The address is kept as a plain number that serves as an identity to compare, so the
        // action holds nothing that could be dereferenced later.
        entry->setData(qulonglong(reinterpret_cast<quintptr>(device.data())));
        connect(entry, &QAction::triggered, this, &ManagerRingtoneDlg::onImportFiles2SelectDevice);
    }
}

// Finds its device through sender(), so it works only as the slot of a menu action. Called
// directly it gets no action, the id becomes 0 and nothing happens.
void ManagerRingtoneDlg::onImportFiles2SelectDevice()
{
    auto* action = qobject_cast<QAction*>(sender());
    const qulonglong id = action ? action->data().toULongLong() : 0;
    if (id == 0)
        return;
    // Only a device that is still connected is a target: the number is never used as a
    // pointer before it is found among them.
    AppleDevice* target = nullptr;
    for (AppleDevice* device : DeviceModel::instance()->appleDevices()) {
        if (qulonglong(reinterpret_cast<quintptr>(device)) == id)
            target = device;
    }
    if (!target)
        return;
    // An input limit of 0 marks a device that cannot be edited; the user is told so and no copy is
    // started.
    if (target->inputLimit() == 0) {
        OvMessageBox::information(this, tr("Information"),
                                  tr("For the current iOS version of the device, the program does not support the "
                                     "editing functions (import files, delete files, edit ID3 and Playlist) "
                                     "temporarily."),
                                  QDialogButtonBox::Ok);
        return;
    }
    QList<AppleDevice*> targets{target};
    DeviceModel::instance()->ImportCheckedDev2Dev(targets);
}

// Expects the complete list of connected devices, this dialog's own included. If that one is
// missing or already destroyed, the dialog closes and leaves m_devices as it was.
void ManagerRingtoneDlg::onDevicesChange(const QList<AppleDevice*>& devices)
{
    if (!m_device || !devices.contains(m_device.data())) {
        reject();
        return;
    }
    // Must be tested before the list is replaced. On the first notification m_devices is still
    // empty and the load queued by setDevice is enough; each later one queues another load.
    if (!m_devices.isEmpty())
        QTimer::singleShot(1, this, &ManagerRingtoneDlg::loadRingtones);
    m_devices.clear();
    for (AppleDevice* device : devices)
        m_devices.append(device);
    updateButtons();
}

// Goes back to the folder from the preferences, dropping one chosen earlier with Browse. The field
// gets the path in the system's style, the global gets it as stored.
void ManagerRingtoneDlg::onSetDstDir()
{
    leOutputFolder->setText(OvFileUtils::makeOSLikePath(currentPreferences.destinationDirectory));
    // Moves the view to the start of the path, as a long one would otherwise show its end.
    leOutputFolder->setCursorPosition(0);
    exportDestinationDir = currentPreferences.destinationDirectory;
}

void ManagerRingtoneDlg::onBtnBrowseClicked()
{
    const QString current = leOutputFolder->text();
    const QString chosen = QFileDialog::getExistingDirectory(
            this, tr("Select Folder"), current, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Cancelling the folder dialog returns an empty string; that and an unchanged folder leave
    // everything as it is.
    if (chosen.isEmpty() || chosen == current)
        return;
    // Checked before anything is stored, so after a refusal the field and the export folder still
    // name the previous one.
    if (!OvFileUtils::isFolderPathWritable(chosen)) {
        OvMessageBox::information(this, tr("Information"),
                                  tr("\"%1\" is not writable. Please select another one.").arg(chosen),
                                  QDialogButtonBox::Ok);
        return;
    }
    leOutputFolder->setText(OvFileUtils::makeOSLikePath(chosen));
    leOutputFolder->setCursorPosition(0);
    // Only the shared export folder changes. The preferences are left alone, so the next
    // onSetDstDir returns to the preferred folder.
    if (!leOutputFolder->text().isEmpty())
        exportDestinationDir = leOutputFolder->text();
}

void ManagerRingtoneDlg::onBtnFolderOpenClicked()
{
    const QString path = leOutputFolder->text();
    if (path.isEmpty())
        return;
    // The folder may not exist yet; it is created with any missing parents so that the file
    // manager has something to open.
    if (!QDir(path).exists())
        QDir().mkpath(path);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Reads the box itself and ignores the state argument; the shared flag is stored as 1 or 0.
void ManagerRingtoneDlg::onToiTunesStateChanged(int)
{
    ProductFeatures.toiTunesChecked = cbToiTunes->isChecked() ? 1 : 0;
}

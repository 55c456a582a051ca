#include "shell/toolbars/BShortToolBarForm.h"
#include "ui_BShortToolBarForm.h"

#include "convert/pages/ConversionPageHooks.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AppleDevice.h"
#include "shell/toolbars/TargetDeviceMenu.h"
#include "shell/toolbars/ToolBarCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

BShortToolBarForm::BShortToolBarForm(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::BShortToolBarForm>())
{
    m_ui->setupUi(this);
    m_ui->btnDelete->hide();

    m_toDeviceMenu = new QMenu(this);
    connect(m_toDeviceMenu, &QMenu::aboutToShow, this, &BShortToolBarForm::onToDeviceMenuAboutToShow);
    m_ui->btnToDevice->setMenu(m_toDeviceMenu);
    m_ui->btnToDevice->setPopupMode(QToolButton::MenuButtonPopup);

    m_toDeviceConnection = connect(m_ui->btnToDevice, &QToolButton::clicked, this,
                                   ToolBarCommands::runner(&ToolBarCommands::convertedToDevice));
    connect(m_ui->btnToPC, &QToolButton::clicked, this, ToolBarCommands::runner(&ToolBarCommands::convertedToMyCache));
    m_toiTunesConnection = connect(m_ui->btnToiTunes, &QToolButton::clicked, this,
                                   ToolBarCommands::runner(&ToolBarCommands::convertedToiTunes));
}

BShortToolBarForm::~BShortToolBarForm() = default;

void BShortToolBarForm::setActionsEnabled(bool enabled)
{
    m_actionsEnabled = enabled;
    const ToolBarCommands& commands = ToolBarCommands::instance();
    m_ui->btnToiTunes->setEnabled(enabled && commands.convertedToiTunes);
    m_ui->btnToPC->setEnabled(enabled && commands.convertedToMyCache);
    m_ui->btnToDevice->setEnabled(enabled && DeviceModel::instance()->deviceCount() > 0 && commands.convertedToDevice);
}

void BShortToolBarForm::setTrackListMode()
{
    if (m_trackListMode)
        return;
    m_trackListMode = true;
    m_ui->btnToPC->hide();
    m_ui->btnDelete->show();

    DeviceModel* model = DeviceModel::instance();
    connect(model, &DeviceModel::deviceAdded, this, &BShortToolBarForm::onUpdateButtonStatus4MyCache);
    connect(model, &DeviceModel::deviceDeleted, this, &BShortToolBarForm::onUpdateButtonStatus4MyCache);

    disconnect(m_toDeviceConnection);
    disconnect(m_toiTunesConnection);
    connect(m_ui->btnToDevice, &QToolButton::clicked, this,
            ToolBarCommands::runner(&ToolBarCommands::sendCheckedToDevice));
    connect(m_ui->btnToiTunes, &QToolButton::clicked, this,
            ToolBarCommands::runner(&ToolBarCommands::exportCheckedToiTunes));
    connect(m_ui->btnDelete, &QToolButton::clicked, this, ToolBarCommands::runner(&ToolBarCommands::deleteChecked));
}

void BShortToolBarForm::onUpdateButtonStatus4MyCache()
{
    const DeviceModel* model = DeviceModel::instance();
    const ToolBarCommands& commands = ToolBarCommands::instance();
    const bool checked = model->checkedTrackCount() != 0;
    m_ui->btnDelete->setEnabled(checked && commands.deleteChecked);
    m_ui->btnToDevice->setEnabled(checked && model->deviceCount() > 0 && commands.sendCheckedToDevice);
    m_ui->btnToiTunes->setEnabled(checked && commands.exportCheckedToiTunes);
}

void BShortToolBarForm::onToDeviceMenuAboutToShow()
{
    const ToolBarCommands& commands = ToolBarCommands::instance();
    const bool available = bool(m_trackListMode ? commands.sendCheckedToDevices : commands.convertedToDevices);
    for (QAction* entry : TargetDeviceMenu::fill(m_toDeviceMenu)) {
        entry->setEnabled(available);
        connect(entry, &QAction::triggered, this, &BShortToolBarForm::onImportFiles2SelectDevice);
    }
}

void BShortToolBarForm::onImportFiles2SelectDevice()
{
    // The same checks as the long bar's menu: a device whose system version allows no
    // changes is refused here too, rather than sent to and failing there.
    const QList<AppleDevice*> chosen = TargetDeviceMenu::choose(sender(), this);
    const ToolBarCommands& commands = ToolBarCommands::instance();
    const ToolBarCommands::TargetsCommand send =
            m_trackListMode ? commands.sendCheckedToDevices : commands.convertedToDevices;
    if (!chosen.isEmpty() && send) {
        QList<AppleDevice*> targets = chosen;
        send(targets);
    }
}

void BShortToolBarForm::setRingtoneToolTips()
{
    m_toolTipMode = RingtoneToolTips;
    applyToolTips();
}

void BShortToolBarForm::setImportToolTips()
{
    m_toolTipMode = ImportToolTips;
    applyToolTips();
}

void BShortToolBarForm::setConvertToolTips()
{
    m_toolTipMode = ConvertToolTips;
    applyToolTips();
}

void BShortToolBarForm::applyToolTips()
{
    switch (m_toolTipMode) {
    case RingtoneToolTips:
        m_ui->btnToDevice->setToolTip(tr("Make ringtone(s) to devices"));
        m_ui->btnToiTunes->setToolTip(tr("Make ringtone(s) to iTunes"));
        m_ui->btnToPC->setToolTip(tr("Make ringtone to My Cache"));
        break;
    case ImportToolTips:
        m_ui->btnToDevice->setToolTip(tr("Import file(s) to devices"));
        m_ui->btnToiTunes->setToolTip(tr("Import file(s) to iTunes"));
        m_ui->btnDelete->setToolTip(tr("Delete checked file(s)"));
        break;
    case ConvertToolTips:
        m_ui->btnToDevice->setToolTip(tr("Convert file(s) to devices"));
        m_ui->btnToiTunes->setToolTip(tr("Convert file(s) to iTunes"));
        m_ui->btnToPC->setToolTip(tr("Convert file(s) to My Cache"));
        break;
    default: break;
    }
}

void BShortToolBarForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        applyToolTips();
    }
}

void BShortToolBarForm::installHooks()
{
    ConversionPageHooks& hooks = ConversionPageHooks::instance();
    hooks.makeToolBar = [](QWidget* parent) -> QWidget* {
        auto* bar = new BShortToolBarForm(parent);
        bar->setConvertToolTips();
        return bar;
    };
    hooks.makeRingtoneToolBar = [](QWidget* parent) -> QWidget* {
        auto* bar = new BShortToolBarForm(parent);
        bar->setRingtoneToolTips();
        return bar;
    };
    hooks.setToolBarActionsEnabled = [](QWidget* bar, bool enabled) {
        if (auto* shortBar = qobject_cast<BShortToolBarForm*>(bar))
            shortBar->setActionsEnabled(enabled);
    };
}

namespace {
void installShortToolBarHooks() { BShortToolBarForm::installHooks(); }
} // namespace
Q_COREAPP_STARTUP_FUNCTION(installShortToolBarHooks)

/*
 * Routes menu codes, drive choices, disc removals and dropped files to two conversion pages that
 * may not exist yet. DeviceModel's two signals arrive as integer codes; the handlers for the rip
 * page and the converter page share run() for the commands both understand. Pages are held by
 * QPointer, so a call for a page that was never set or is already deleted does nothing. Drives
 * chosen early are remembered in members and handed over by takePage.
 */
#include "convert/commands/ConversionPageCommands.h"

#include "convert/dialogs/ATISupportNotifyDlg.h"
#include "convert/pages/FfVideoForm.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ProductConfiguration.h"

#include <OvDialogContainer.h>
#include <OvProductInfo.h>
#include <OvResourceMgr.h>

#include <mipsora/Acceleration.h>
#include <prandel/FfFileInputFilter.h>

#include <velloric/FfVideoView.h>

ConversionPageCommands::ConversionPageCommands(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    DeviceModel* model = DeviceModel::instance();
    connect(model, &DeviceModel::ferrySignal2DVDRipForm, this, &ConversionPageCommands::onDVDRipSignalProcessing);
    connect(model, &DeviceModel::ferrySignal2VideoConverterForm, this,
            &ConversionPageCommands::onVideoConverterSignalProcessing);
}

void ConversionPageCommands::setDvdRipPage(FfVideoForm* page)
{
    // The first page wins while it lives. Once it is deleted the QPointer reads null, and a new
    // page can be set.
    if (m_ripper || !page)
        return;
    m_ripper = page;
    page->setDVDRipMode(ProductFeatures.isContainDVDRip != 0);
    page->setModel(DeviceModel::instance()->dvdRipModel());
    takePage(page);
}

void ConversionPageCommands::setConverterPage(FfVideoForm* page)
{
    if (m_converter || !page)
        return;
    m_converter = page;
    page->setDVDRipMode(false);
    page->setModel(DeviceModel::instance()->videoConverterModel());
    takePage(page);
}

void ConversionPageCommands::takePage(FfVideoForm* page)
{
    // Catches up on drives chosen before this page existed: the setters store the drive first, and
    // a page arriving later gets it here. An empty string counts as no choice yet.
    if (!m_dvdRomDrive.isEmpty())
        page->setDVDRomDrive(m_dvdRomDrive);
    if (!m_bdDiscDrive.isEmpty())
        page->setBDDiscDrive(m_bdDiscDrive);
    // One filter serves both pages, so the second page stops here. A parameter that does not parse
    // as a number selects input set 0.
    if (m_inputFilter)
        return;
    // The window's own file-type filter of the product's input set, as the pages load it.
    bool ok = false;
    const int inputSet = OvProductInfo::instance()->extendParam(QStringLiteral("input_set_id")).toInt(&ok, 10);
    m_inputFilter = new FfFileInputFilter(this);
    m_inputFilter->loadFileInputFilterFromDB(OvResourceMgr::instance()->profileFilePath(), ok ? inputSet : 0);
}

// Holds the commands both pages share. Codes without a case, such as 10, are ignored.
void ConversionPageCommands::run(FfVideoForm* page, int code)
{
    if (!page)
        return;
    switch (code) {
    case Play: page->onActPlay(); break;
    case AddVideo: page->onActAddVideo(); break;
    case AddFolder: page->onActAddFolder(); break;
    case SelectAll: page->onSelectAll(); break;
    case CheckAll: page->onActCheckAll(); break;
    case UncheckAll: page->onActUncheckAll(); break;
    case Remove: page->onActRemove(); break;
    default: break;
    }
}

void ConversionPageCommands::onDVDRipSignalProcessing(qint32 code)
{
    FfVideoForm* page = m_ripper;
    if (!page)
        return;
    switch (code) {
    case LoadDVDRom: page->onActLoadDVDRom(); break;
    case LoadDVDFolder: page->onActLoadDVDFolder(); break;
    case LoadDVDIfos: page->onActLoadDVDIfos(); break;
    case LoadBDDisc: page->onActLoadBDDisc(); break;
    case LoadBDFolder: page->onActLoadBDFolder(); break;
    case ConversionEnded: page->postConvertRemoveDiscItems(); break;
    // Disc loads and the end of a conversion are handled above; the rest falls through to the
    // shared commands.
    default: run(page, code); break;
    }
}

void ConversionPageCommands::onVideoConverterSignalProcessing(qint32 code)
{
    // The accepted codes are listed here as well as in run(), so a case added to run() alone
    // reaches the rip page but not the converter page.
    switch (code) {
    case Play:
    case AddVideo:
    case AddFolder:
    case SelectAll:
    case CheckAll:
    case UncheckAll:
    case Remove: run(m_converter, code); break;
    default: break;
    }
}

void ConversionPageCommands::setDVDRomDrive(const QString& drive)
{
    m_dvdRomDrive = drive;
    for (FfVideoForm* page : {m_ripper.data(), m_converter.data()}) {
        if (page)
            page->setDVDRomDrive(drive);
    }
}

void ConversionPageCommands::setBDDiscDrive(const QString& drive)
{
    m_bdDiscDrive = drive;
    for (FfVideoForm* page : {m_ripper.data(), m_converter.data()}) {
        if (page)
            page->setBDDiscDrive(drive);
    }
}

void ConversionPageCommands::onDiscMoveComplete(uint unitMask)
{
    if (m_ripper)
        m_ripper->onDiscMoveComplete(unitMask);
}

void ConversionPageCommands::onUpdateCudaState()
{
    for (FfVideoForm* page : {m_ripper.data(), m_converter.data()}) {
        if (page)
            page->onUpdateCudaState();
    }
}

void ConversionPageCommands::dropOnConverter(const QStringList& files)
{
    if (!m_converter)
        return;
    m_converter->focusVideoView();
    m_converter->onFfVideoViewFileDropped(files);
}

void ConversionPageCommands::checkATINotice()
{
    if (m_atiOffered || !m_window)
        return;
    // Set before the checks, so a failed check also uses up the one offer, and a call made while
    // exec() spins its event loop returns at once.
    m_atiOffered = true;
    bool ok = false;
    const bool shown = OvProductInfo::instance()->extendParam(QStringLiteral("showATIControls")).toInt(&ok, 10) == 1;
    // The settings are tested before the Mipsora queries, which short-circuiting skips when the
    // notice is switched off. The notice needs supported hardware together with an unsupported
    // system.
    if (!ok || !shown || !ConverterOptionHolder::instance()->isATISupportShowAtStartUp()
        || !Mipsora::isATIHardwareSupported() || Mipsora::isATISystemSupported())
        return;
    OvDialogContainer<ATISupportNotifyDlg> dialog(m_window, true);
    dialog.setWindowTitle(OvProductInfo::instance()->productName());
    dialog.setModal(true);
    dialog.exec();
}

// A page that is not set, or another item type, answers false.
bool ConversionPageCommands::isRemoveCanPerformed(int itemType) const
{
    if (itemType == AbstractDeviceItemData::DvdRipPage)
        return m_ripper && m_ripper->isRemoveCanPerformed();
    if (itemType == AbstractDeviceItemData::VideoConverterPage)
        return m_converter && m_converter->isRemoveCanPerformed();
    return false;
}

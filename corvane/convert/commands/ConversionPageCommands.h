#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class FfFileInputFilter;
class FfVideoForm;
class QWidget;

// What the main window asks of its two conversion pages, set up with the window's own
// file-type filter ("input_set_id"): menu commands by their codes,
// loads from a drive entry of its own menus, removed discs, dropped files, the switch
// states after the preferences, and the AMD acceleration notice offered once.
//
// The window makes each page when it is first shown, so the commands start without
// pages and take each one when it comes; a drive chosen before a page exists is kept
// for it.
class ConversionPageCommands : public QObject
{
    Q_OBJECT
public:
    // Menu codes the device model passes on to the pages.
    enum Code {
        Play = 1,
        AddVideo = 2,
        AddFolder = 3,
        LoadDVDRom = 4,
        LoadDVDFolder = 5,
        LoadDVDIfos = 6,
        LoadBDDisc = 7,
        LoadBDFolder = 8,
        SelectAll = 9,
        CheckAll = 11,
        UncheckAll = 12,
        Remove = 13,
        ConversionEnded = 17
    };

    // The pages will belong to window.
    explicit ConversionPageCommands(QWidget* window);

    // A newly made page: it takes its model, its mode (the DVD rip page the
    // "isContainDVDRip" one) and the drives chosen so far. Each page is set once.
    void setDvdRipPage(FfVideoForm* page);
    void setConverterPage(FfVideoForm* page);

    FfVideoForm* dvdRipPage() const { return m_ripper; }
    FfVideoForm* converterPage() const { return m_converter; }

    // Runs a menu code on the DVD rip page (every code above) or the converter page
    // (play, add files and folder, select, check, uncheck, remove).
    void onDVDRipSignalProcessing(qint32 code);
    void onVideoConverterSignalProcessing(qint32 code);
    // A drive chosen in the main window's "Load DVD" or "Load Blu-ray" menu.
    void setDVDRomDrive(const QString& drive);
    void setBDDiscDrive(const QString& drive);
    // A medium left the drives of the mask.
    void onDiscMoveComplete(uint unitMask);
    void onUpdateCudaState();
    // Files dropped on the video converter entry of the device tree.
    void dropOnConverter(const QStringList& files);
    // The first time a conversion page is shown, at most once: the AMD notice, when the
    // product shows AMD controls, the user did not switch it off, and an AMD card
    // without working acceleration is found.
    void checkATINotice();
    // Whether the current conversion page can remove its selection (the Edit menu).
    bool isRemoveCanPerformed(int itemType) const;
    // Null until a page was set.
    FfFileInputFilter* inputFilter() const { return m_inputFilter; }

private:
    static void run(FfVideoForm* page, int code);
    // The first page loads the window's file-type filter.
    void takePage(FfVideoForm* page);

    QPointer<QWidget> m_window;
    QPointer<FfVideoForm> m_ripper;
    QPointer<FfVideoForm> m_converter;
    FfFileInputFilter* m_inputFilter = nullptr;
    QString m_dvdRomDrive;
    QString m_bdDiscDrive;
    bool m_atiOffered = false;
};

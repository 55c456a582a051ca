#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <functional>

class FfVideoModel;
class FfVideoModelItem;
class FfVideoView;
class QMenu;
class QWidget;

// What the conversion pages and the ringtone maker do alike to fill their list: a
// folder of files, dropped files, DVD folders, IFO files and discs, Blu-ray folders and
// discs, the optical-drive menus, and taking the selected items or a disc that left its
// drive out again. One is made for a page's command, over the page (parent of its
// dialogs), its list, its view and the profile new items get; the texts it shows are its
// own.
class ConversionListSources
{
    Q_DECLARE_TR_FUNCTIONS(ConversionListSources)

public:
    ConversionListSources(QWidget* page, FfVideoModel* model, FfVideoView* view, const QModelIndex& profile);

    // A folder the user picks, its files appended; true when the list took them.
    bool addFolder();
    // Asks for a DVD folder, an IFO file or loads the DVD under path; on success the
    // disc's titles are shown and *unit becomes the drive bit of the disc (0 when it is
    // not on a drive). loadDVDIfos names its files filterName in the dialog.
    bool loadDVDFolder(uint* unit);
    bool loadDVDIfos(const QString& filterName, uint* unit);
    bool loadDVD(const QString& path, uint* unit);
    // The Blu-ray under path in the given mode (1 playlists, 0 files), remembered as the
    // last folder when it is not on a drive.
    bool loadBD(const QString& path, int mode, uint* unit);
    // A Blu-ray folder the user picks, starting at the disc in a drive or the last one;
    // empty when none was picked.
    QString chooseBDFolder() const;
    // The files dropped on the page appended to the list.
    void addDroppedFiles(const QStringList& files);
    void removeSelected();
    // The DVD item or the Blu-ray item out of the list (a disc that left its drive); the
    // row after it becomes the current one.
    void removeDisc(bool bluRay);
    void expandItem(FfVideoModelItem* item) const;
    // The first title of a disc item becomes the current row.
    void selectFirstTitle(FfVideoModelItem* disc) const;

    // The disc button: in the Blu-ray product the Blu-ray in a drive, else a folder
    // picked; otherwise the DVD in a drive, else a folder picked.
    static void loadFirstDisc(const std::function<void(const QString&)>& loadBDDrive,
                              const std::function<void()>& chooseBD,
                              const std::function<void(const QString&)>& loadDVDRoot,
                              const std::function<void()>& chooseDVD);

    // Fills a drive menu afresh: one entry for every optical drive, named with its volume,
    // enabled when it holds a disc of the kind, carrying the drive as data and running
    // load on page. The entries of the last filling go.
    template <class Page>
    static void fillDriveMenu(QMenu* menu, QList<QAction*>& actions, bool bluRay, Page* page, void (Page::*load)())
    {
        refillDriveActions(menu, actions, bluRay, page);
        for (QAction* action : std::as_const(actions))
            QObject::connect(action, &QAction::triggered, page, load);
    }

private:
    static void refillDriveActions(QMenu* menu, QList<QAction*>& actions, bool bluRay, QObject* parent);
    // Shows the titles of the DVD item just appended and sets *unit to the drive bit of
    // source; with askDrive, 0 when the system does not call source an optical drive.
    void showDVD(const QString& source, bool askDrive, uint* unit) const;
    void makeCurrent(FfVideoModelItem* item) const;

    QWidget* m_pPage;
    FfVideoModel* m_pModel;
    FfVideoView* m_pView;
    QModelIndex m_profile;
};

#pragma once

#include "device/nodes/MediaTrack.h"
#include "tracks/SaveID3Thread.h"

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>

class ITrackMetadata;
class QLineEdit;

namespace Ui {
class ID3InfoDlg;
}

// The tag editor for one track at a time: its read-only properties, its tags, sort fields,
// lyrics and artwork, with steps to the previous or next track of the list. A device track
// is read and written through its metadata object, a file of the cache folder through a
// tag handle on the file. Every save is written off the GUI thread behind the "Saving..."
// window and checked; a save that did not reach the track is said so, and its edits stay.
class ID3InfoDlg : public QDialog
{
    Q_OBJECT
public:
    enum Tab {
        SummaryTab = 0,
        InfoTab = 1,
        SortingTab = 2,
        LyricsTab = 3,
        ArtworkTab = 4
    };

    explicit ID3InfoDlg(QWidget* parent = nullptr);
    ~ID3InfoDlg() override;

    // Opens the framed editor on the track at the tab and runs it; step answers Previous
    // and Next with the track to show (null: stay). Accepted when the editor ended with OK.
    static int runForTrack(QWidget* parent, MediaTrack* track, int tab,
                           const std::function<MediaTrack*(bool next)>& step);

    void loadTrack(MediaTrack* track);
    void setCurrentTab(int index);
    // The save question; -1 when nothing changed, else the standard button answered.
    // mode 1 offers Cancel as well (leaving), 0 only Yes and No (stepping).
    int askToSave(int mode);

    MediaTrack* track() const { return m_pTrack.data(); }
    bool isChanged() const { return m_bChanged; }
    // The values a save would write now.
    ID3WriteValues values() const;

signals:
    void getNextMateID3Info(ID3InfoDlg* dialog);
    void getPriorMateID3Info(ID3InfoDlg* dialog);

public slots:
    void saveID3Info();
    void exitDlg();
    void addArtwork();
    void deleteArtwork();
    void next();
    void prior();
    void needSave(const QString& text);
    void isChange();
    void isStatesChange(int state);
    void onTabCurrentChanged(int index);
    void reject() override;
    void delayShowArtWork();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether the track's device takes changes; says why not (under the title) when not.
    bool editingAllowed(const QString& title);
    // Writes the edits behind the saving window; true when they reached the track, else
    // says which track failed.
    bool runSave();
    void fillGenres();
    void selectGenre(const QString& genre);
    void fillFields();
    void connectEdits();
    void disconnectEdits();
    void paintPicture(QWidget* label, const QPixmap* pixmap);
    QList<QLineEdit*> lineEdits() const;
    void releaseTagHandle();
    // The shown track went (its device left, or its list was read again): the editor ends
    // as rejected, with nothing left to save into.
    void onTrackGone();
    // The artwork stored in the track's file, read through the device library; null when none.
    QImage storedArtwork() const;
    // The picture a movie file gives (its own artwork or a frame), null when none.
    QImage videoArtwork() const;

    std::unique_ptr<Ui::ID3InfoDlg> m_ui;
    // The track goes with its device at any moment; its metadata object goes with it.
    QPointer<MediaTrack> m_pTrack;
    QMetaObject::Connection m_trackGone;
    ITrackMetadata* m_pMetadata = nullptr;
    bool m_bHasArtwork = false;
    bool m_bVideoArtwork = false;
    int m_nTagHandle = 0;
    QImage m_artworkImage;
    QString m_artworkFile;
    bool m_bArtworkDeleted = false;
    bool m_bChanged = false;
    QPixmap m_noArtworkPixmap;
    std::unique_ptr<QPixmap> m_summaryPixmap;
    std::unique_ptr<QPixmap> m_artworkPixmap;
    bool m_bLoading = false;
    QString m_noArtworkPath;
    // The load the artwork timer belongs to; a later load makes an older timer do nothing.
    int m_nLoadGeneration = 0;
};

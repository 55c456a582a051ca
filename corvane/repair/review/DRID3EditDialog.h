#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class DRTrack;
class DRTrackModel;
class FileThumbnailThread;
class QCloseEvent;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// Edits the tags of one repair item before the rebuild; Previous and Next carry it
// through the review table without closing it. A modified item is saved on Ok, Next and
// Previous, and the user is asked before unsaved changes go.
class DRID3EditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DRID3EditDialog(QWidget* parent = nullptr);
    ~DRID3EditDialog() override;

    void setTrack(DRTrackModel* model, int row, DRTrack* track);
    DRTrackModel* trackModel() const { return m_model; }
    int row() const { return m_row; }
    DRTrack* track() const { return m_track; }
    bool isModified() const { return m_modified; }
    void setThumbnailThread(FileThumbnailThread* thread);

    // The genre entries in their untranslated form, "Custom" last.
    static QStringList genreNames();

signals:
    void editNextID3(DRID3EditDialog* dialog);
    void editPrevID3(DRID3EditDialog* dialog);

public slots:
    void accept() override;
    void reject() override;
    void onGotTrackThumbnail(DRTrack* track);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void dataChanged();
    bool alertDataChange();
    void saveID3Info();
    void onEditNext();
    void onEditPrev();
    void showArtwork();

private:
    void buildForm();
    void retranslate();
    void fillGenres();
    void selectGenre(const QString& genre);
    void loadID3Info();
    void paintArtwork(DRTrack* track);
    QList<QLineEdit*> numberEdits() const;

    QPointer<DRTrackModel> m_model;
    int m_row = -1;
    bool m_filling = false;
    bool m_modified = false;
    QPointer<DRTrack> m_track;
    // The numbers as loaded, so a save writes only those the user changed.
    QStringList m_loadedNumbers;

    QLabel* m_lblName = nullptr;
    QLabel* m_lblArtist = nullptr;
    QLabel* m_lblAlbumArtist = nullptr;
    QLabel* m_lblAlbum = nullptr;
    QLabel* m_lblGrouping = nullptr;
    QLabel* m_lblComposer = nullptr;
    QLabel* m_lblComments = nullptr;
    QLabel* m_lblGenre = nullptr;
    QLabel* m_lblYear = nullptr;
    QLabel* m_lblTrackNumber = nullptr;
    QLabel* m_lblTrackOf = nullptr;
    QLabel* m_lblDiscNumber = nullptr;
    QLabel* m_lblDiscOf = nullptr;
    QLabel* m_lblBPM = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_artist = nullptr;
    QLineEdit* m_albumArtist = nullptr;
    QLineEdit* m_album = nullptr;
    QLineEdit* m_grouping = nullptr;
    QLineEdit* m_composer = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_trackNumber = nullptr;
    QLineEdit* m_maxTrackNumber = nullptr;
    QLineEdit* m_discNumber = nullptr;
    QLineEdit* m_maxDiscNumber = nullptr;
    QLineEdit* m_bpm = nullptr;
    QTextEdit* m_comments = nullptr;
    QComboBox* m_genre = nullptr;
    QLabel* m_artwork = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};

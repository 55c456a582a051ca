#pragma once

#include <QDialog>
#include <QImage>
#include <QModelIndex>
#include <QPersistentModelIndex>

#include <memory>

class PhotoTrackModel;
class QBuffer;
class QMovie;
class SmsChartModel;
struct ItemEditData;

namespace Ui {
class OvPhotoPreviewDlg;
}

// The modal picture viewer: one photo of the photo list, or one picture attached to a
// message, fitted into the view and never enlarged. The user turns it by quarter turns
// and steps through the list, wrapping at either end; animated GIF attachments play.
// It is run inside an OvDialogContainer, which owns and deletes it.
class OvPhotoPreviewDlg : public QDialog
{
    Q_OBJECT

public:
    explicit OvPhotoPreviewDlg(QWidget* parent = nullptr);
    ~OvPhotoPreviewDlg() override;

    // Opens a framed, window-modal viewer on the photo of the photo model's row and runs it
    // to its end.
    static void runForPhoto(QWidget* parent, const QModelIndex& index);
    // The same for the picture of a chat row (index of the chat model's source model).
    static void runForSmsImage(QWidget* parent, const QModelIndex& index);
    // Makes the device controller's photo preview open this viewer.
    static void installHooks();

    void showImage(const QModelIndex& index);
    // index belongs to the chat model's source model.
    void showSmsImage(const QModelIndex& index);

    // Fits a picture of the source size into the box given in width and height, keeping the
    // aspect ratio in whole pixels (the second side from the already truncated first). False,
    // with nothing changed, when any of the four values is 0.
    static bool fitSize(int sourceWidth, int sourceHeight, int* width, int* height);

    int rotation() const { return m_nRotation; }
    QSize displaySize() const { return QSize(m_nDisplayWidth, m_nDisplayHeight); }
    QSize imageSize() const { return QSize(m_nImageWidth, m_nImageHeight); }
    const QImage& displayImage() const { return m_displayImage; }
    QModelIndex currentIndex() const { return m_currentIndex; }
    bool isMessageMode() const { return m_bMessageMode; }
    QMovie* movie() const { return m_pMovie; }

public slots:
    void onRotateCWImage();
    void onRotateCCWImage();
    void onPreviousImage();
    void onNextImage();
    void onPreviousSmsImage();
    void onNextSmsImage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The size of the row's picture as stored (stood upright); empty when it cannot be read.
    QSize pictureSizeOf(const QModelIndex& index) const;
    // The size of a chat row's picture; empty when it cannot be read.
    QSize smsPictureSizeOf(const QModelIndex& index) const;
    // The box the picture is fitted into: one pixel less than the view in each direction.
    QSize viewBox() const;
    // Sets the display size for a picture of that size: fitted into the box, then never
    // larger than the picture itself.
    void fitDisplay(int pictureWidth, int pictureHeight);
    void setBaseImage(const QImage& image);
    void showCameraItem(ItemEditData* record);
    void showAlbumPhoto(ItemEditData* record);
    void playGif(const unsigned char* bytes, int size);
    void stopMovie();
    void rotateTo(int angle);
    // One photo or message picture on, or back; wrapping at either end of the list.
    void stepPhoto(bool next);
    void stepMessagePicture(bool next);
    // The shown message picture's row among the chat's pictures; invalid when none is shown.
    QModelIndex currentChatRow() const;
    // The shown photo's row went (its device left or its list was read again): the viewer
    // ends, as its picture's records went with the row.
    void onPhotoRowsGone();

    std::unique_ptr<Ui::OvPhotoPreviewDlg> m_ui;
    QImage m_baseImage;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    int m_nDisplayWidth = 0;
    int m_nDisplayHeight = 0;
    QImage m_displayImage;
    int m_nRotation = 0;
    // Kept across the event loop: the rows can go while the viewer shows one of them.
    QPersistentModelIndex m_currentIndex;
    bool m_bPhotoShown = false;
    PhotoTrackModel* m_pPhotoModel = nullptr;
    SmsChartModel* m_pChatModel = nullptr;
    bool m_bMessageMode = false;
    QMovie* m_pMovie = nullptr;
    QBuffer* m_pMovieBuffer = nullptr;
    QByteArray* m_pMovieBytes = nullptr;
};

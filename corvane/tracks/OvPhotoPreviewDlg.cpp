#include "tracks/OvPhotoPreviewDlg.h"
#include "ui_OvPhotoPreviewDlg.h"

#include "device/controller/DeviceModel.h"
#include "device/models/AbstractTrackItem.h"
#include "device/models/ItemEditData.h"
#include "device/models/PhotoPreviewThread.h"
#include "device/models/PhotoTrackModel.h"
#include "pim/messages/SmsChartModel.h"

#include <transfer/IIPodCameraItem.h>
#include <transfer/IIPodPhoto.h>
#include <transfer/PimRecords.h>
#include <transfer/TransferTypes.h>

#include <OvDialogContainer.h>

#include <QBuffer>
#include <QEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QTransform>

#include <cstring>
#include <utility>

OvPhotoPreviewDlg::OvPhotoPreviewDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::OvPhotoPreviewDlg>())
{
    m_ui->setupUi(this);
    m_ui->StackedWidget->setCurrentWidget(m_ui->pgPictureView);
    // The framed container that runs the viewer owns and deletes it; deleting it on close as
    // well would free it twice.
    connect(m_ui->btnRotateCW, &QToolButton::clicked, this, &OvPhotoPreviewDlg::onRotateCWImage);
    connect(m_ui->btnRotateCCW, &QToolButton::clicked, this, &OvPhotoPreviewDlg::onRotateCCWImage);
    connect(m_ui->btnPreviousPhoto, &QToolButton::clicked, this, &OvPhotoPreviewDlg::onPreviousImage);
    connect(m_ui->btnNextPhoto, &QToolButton::clicked, this, &OvPhotoPreviewDlg::onNextImage);
    m_ui->FramePhotoViewReal->installEventFilter(this);
    DeviceModel* devices = DeviceModel::instance();
    m_pPhotoModel = devices->photoTrackModel();
    m_pChatModel = devices->smsChartModel();
    if (m_pChatModel)
        m_pChatModel->setFilterFixedString(QStringLiteral("image"));
}

OvPhotoPreviewDlg::~OvPhotoPreviewDlg()
{
    if (m_pChatModel)
        m_pChatModel->setFilterFixedString(QStringLiteral("media"));
    stopMovie();
}

namespace {

// Shows the viewer sized to a picture of that size (no change for an empty one), within
// most of the screen, centred on it.
void showSizedTo(OvDialogContainer<OvPhotoPreviewDlg>& viewer, QWidget* parent, QWidget* pictureFrame, QSize picture)
{
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize limit = area.size() * 0.85;
    viewer.show();
    const QSize chrome = viewer.size() - pictureFrame->size();
    if (!picture.isEmpty()) {
        const QSize room = (limit - chrome - QSize(1, 1)).expandedTo(QSize(1, 1));
        if (picture.width() > room.width() || picture.height() > room.height())
            picture = picture.scaled(room, Qt::KeepAspectRatio);
        viewer.resize((picture + QSize(1, 1) + chrome).expandedTo(viewer.minimumSizeHint()).boundedTo(limit));
    }
    viewer.move(area.center() - QPoint(viewer.width() / 2, viewer.height() / 2));
}

} // namespace

void OvPhotoPreviewDlg::runForPhoto(QWidget* parent, const QModelIndex& index)
{
    OvDialogContainer<OvPhotoPreviewDlg> viewer(parent, true);
    viewer.setWindowModality(Qt::WindowModal);
    OvPhotoPreviewDlg* content = viewer.m_pContent;
    // The viewer opens sized to its picture, within most of the screen.
    showSizedTo(viewer, parent, content->m_ui->FramePhotoViewReal, content->pictureSizeOf(index));
    content->showImage(index);
    viewer.exec();
}

void OvPhotoPreviewDlg::installHooks() { DeviceModel::setPhotoViewerRunner(&OvPhotoPreviewDlg::runForPhoto); }

void OvPhotoPreviewDlg::runForSmsImage(QWidget* parent, const QModelIndex& index)
{
    OvDialogContainer<OvPhotoPreviewDlg> viewer(parent, true);
    viewer.setWindowModality(Qt::WindowModal);
    OvPhotoPreviewDlg* content = viewer.m_pContent;
    showSizedTo(viewer, parent, content->m_ui->FramePhotoViewReal, content->smsPictureSizeOf(index));
    content->showSmsImage(index);
    viewer.exec();
}

QSize OvPhotoPreviewDlg::smsPictureSizeOf(const QModelIndex& index) const
{
    QStandardItem* item = index.isValid() && m_pChatModel ? m_pChatModel->itemFromIndex(index) : nullptr;
    const auto* attachment = item ? reinterpret_cast<const SmsAttachment*>(
                                     quintptr(item->data(SmsChartModel::AttachmentRole).toULongLong()))
                                  : nullptr;
    if (!attachment || !attachment->data || attachment->size <= 0)
        return QSize();
    // Only the header is read for the size.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(attachment->data), attachment->size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QSize OvPhotoPreviewDlg::pictureSizeOf(const QModelIndex& index) const
{
    AbstractTrackItem* item = index.isValid() && m_pPhotoModel ? m_pPhotoModel->itemFromIndex(index) : nullptr;
    auto* record =
            item ? reinterpret_cast<ItemEditData*>(quintptr(item->data(Qt::DisplayRole).toULongLong())) : nullptr;
    if (!record)
        return QSize();
    QSize size;
    if (record->kind == 1 && record->cameraItem) {
        CameraPictureInfo info;
        std::memset(&info, 0, sizeof(info));
        if (unsigned char* bytes = record->cameraItem->pictureData(&info)) {
            QImage decoded;
            if (info.byteCount > 0 && decoded.loadFromData(bytes, info.byteCount))
                size = decoded.size();
            const int degrees = uprightDegrees(info.orientation);
            if (degrees == 90 || degrees == 270)
                size.transpose();
            record->cameraItem->freePictureData(bytes);
        }
    } else if (record->photo) {
        // Asked for no box, the library gives the picture as stored, with its size.
        PhotoPictureInfo info;
        std::memset(&info, 0, sizeof(info));
        if (unsigned char* bytes = record->photo->pictureData(&info)) {
            size = QSize(info.width, info.height);
            record->photo->freePictureData(bytes);
        }
    }
    return size;
}

bool OvPhotoPreviewDlg::fitSize(int sourceWidth, int sourceHeight, int* width, int* height)
{
    return fitIntoBox(sourceWidth, sourceHeight, width, height);
}

QSize OvPhotoPreviewDlg::viewBox() const
{
    const QRect frame = m_ui->FramePhotoViewReal->rect();
    return QSize(frame.right() - frame.left(), frame.bottom() - frame.top());
}

void OvPhotoPreviewDlg::fitDisplay(int pictureWidth, int pictureHeight)
{
    const QSize box = viewBox();
    int width = box.width();
    int height = box.height();
    fitSize(pictureWidth, pictureHeight, &width, &height);
    m_nDisplayWidth = qMin(width, pictureWidth);
    m_nDisplayHeight = qMin(height, pictureHeight);
}

void OvPhotoPreviewDlg::setBaseImage(const QImage& image)
{
    m_baseImage = image;
    m_nImageWidth = image.width();
    m_nImageHeight = image.height();
    m_displayImage =
            m_baseImage.scaled(m_nDisplayWidth, m_nDisplayHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void OvPhotoPreviewDlg::showImage(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || !m_pPhotoModel)
        return;
    m_currentIndex = index;
    m_bPhotoShown = true;
    const QAbstractItemModel* rows = index.model();
    connect(rows, &QAbstractItemModel::modelReset, this, &OvPhotoPreviewDlg::onPhotoRowsGone, Qt::UniqueConnection);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &OvPhotoPreviewDlg::onPhotoRowsGone, Qt::UniqueConnection);
    connect(rows, &QAbstractItemModel::layoutChanged, this, &OvPhotoPreviewDlg::onPhotoRowsGone, Qt::UniqueConnection);
    AbstractTrackItem* item = m_pPhotoModel->itemFromIndex(index);
    if (!item)
        return;
    const QVariant address = item->data(Qt::DisplayRole);
    auto* record = reinterpret_cast<ItemEditData*>(quintptr(address.toULongLong()));
    if (!address.isValid() || !record)
        return;
    if (record->kind == 1 && record->cameraItem)
        showCameraItem(record);
    else if (record->photo)
        showAlbumPhoto(record);
    m_nRotation = 0;
}

void OvPhotoPreviewDlg::showCameraItem(ItemEditData* record)
{
    CameraPictureInfo info;
    std::memset(&info, 0, sizeof(info));
    unsigned char* bytes = record->cameraItem->pictureData(&info);
    if (!bytes)
        return;
    QImage decoded;
    if (info.byteCount > 0)
        decoded.loadFromData(bytes, info.byteCount);
    const int degrees = uprightDegrees(info.orientation);
    QSize picture = decoded.size();
    if (degrees == 90 || degrees == 270)
        picture.transpose();
    fitDisplay(picture.width(), picture.height());
    setBaseImage(degrees == 0 ? decoded : decoded.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation));
    record->cameraItem->freePictureData(bytes);
}

void OvPhotoPreviewDlg::showAlbumPhoto(ItemEditData* record)
{
    const QSize box = viewBox();
    PhotoPictureInfo info;
    std::memset(&info, 0, sizeof(info));
    info.wantedWidth = box.width();
    info.wantedHeight = box.height();
    unsigned char* bytes = record->photo->pictureData(&info);
    if (!bytes)
        return;
    if (info.format == 0) {
        fitDisplay(info.width, info.height);
        setBaseImage(packedRgbImage(bytes, info));
    } else if (info.format == 1) {
        QImage decoded;
        if (info.byteCount > 0)
            decoded.loadFromData(bytes, info.byteCount);
        fitDisplay(decoded.width(), decoded.height());
        setBaseImage(decoded);
    }
    record->photo->freePictureData(bytes);
}

void OvPhotoPreviewDlg::showSmsImage(const QModelIndex& index)
{
    m_bMessageMode = true;
    if (index.row() < 0 || index.column() < 0 || !index.model() || !m_pChatModel)
        return;
    m_currentIndex = index;
    QStandardItem* item = m_pChatModel->itemFromIndex(index);
    if (!item)
        return;
    const QVariant address = item->data(SmsChartModel::AttachmentRole);
    auto* attachment = reinterpret_cast<SmsAttachment*>(quintptr(address.toULongLong()));
    if (!address.isValid() || !attachment)
        return;
    // Type texts come from the device as written: "image/GIF" is as much a GIF as "image/gif".
    const QByteArray type(attachment->mimeType ? attachment->mimeType : "");
    if (type.toLower().contains("gif")) {
        playGif(attachment->data, attachment->size);
        m_ui->btnRotateCCW->setEnabled(false);
        m_ui->btnRotateCW->setEnabled(false);
        m_displayImage = QImage();
        return;
    }
    m_ui->StackedWidget->setCurrentWidget(m_ui->pgPictureView);
    m_ui->btnRotateCCW->setEnabled(true);
    m_ui->btnRotateCW->setEnabled(true);
    if (m_pMovie)
        m_pMovie->stop();
    if (attachment->data && attachment->size > 0) {
        QImage decoded;
        decoded.loadFromData(attachment->data, attachment->size);
        fitDisplay(decoded.width(), decoded.height());
        setBaseImage(decoded);
    } else {
        m_displayImage = QImage();
    }
    m_nRotation = 0;
}

void OvPhotoPreviewDlg::rotateTo(int angle)
{
    m_nRotation = angle;
    int width = m_nImageWidth;
    int height = m_nImageHeight;
    if (angle == 90 || angle == 270)
        std::swap(width, height);
    const QImage turned = m_baseImage.transformed(QTransform().rotate(angle), Qt::SmoothTransformation);
    fitDisplay(width, height);
    m_displayImage = turned.scaled(m_nDisplayWidth, m_nDisplayHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
    m_ui->FramePhotoViewReal->update();
}

void OvPhotoPreviewDlg::onRotateCWImage()
{
    switch (m_nRotation) {
    case 0: rotateTo(90); break;
    case 90: rotateTo(180); break;
    case 180: rotateTo(270); break;
    case 270: rotateTo(0); break;
    default: break;
    }
}

void OvPhotoPreviewDlg::onRotateCCWImage()
{
    switch (m_nRotation) {
    case 0: rotateTo(270); break;
    case 90: rotateTo(0); break;
    case 180: rotateTo(90); break;
    case 270: rotateTo(180); break;
    default: break;
    }
}

void OvPhotoPreviewDlg::onPreviousImage() { stepPhoto(false); }

void OvPhotoPreviewDlg::onNextImage() { stepPhoto(true); }

void OvPhotoPreviewDlg::onPreviousSmsImage() { stepMessagePicture(false); }

void OvPhotoPreviewDlg::onNextSmsImage() { stepMessagePicture(true); }

void OvPhotoPreviewDlg::stepPhoto(bool next)
{
    if (m_bMessageMode) {
        stepMessagePicture(next);
        return;
    }
    const QModelIndex shown = m_currentIndex;
    QModelIndex target = shown.sibling(shown.row() + (next ? 1 : -1), shown.column());
    if (!target.isValid() && m_pPhotoModel)
        target = m_pPhotoModel->model()->index(next ? 0 : m_pPhotoModel->rowCount() - 1, 0);
    showImage(target);
    update();
    m_ui->FramePhotoViewReal->update();
}

void OvPhotoPreviewDlg::stepMessagePicture(bool next)
{
    if (!m_pChatModel)
        return;
    const QModelIndex shown = currentChatRow();
    QModelIndex target = m_pChatModel->mapToSource(shown.sibling(shown.row() + (next ? 1 : -1), shown.column()));
    if (!target.isValid()) {
        const QAbstractItemModel* rows = m_pChatModel->proxyModel();
        target = m_pChatModel->mapToSource(rows->index(next ? 0 : rows->rowCount() - 1, qMax(0, shown.column())));
    }
    showSmsImage(target);
    update();
    m_ui->FramePhotoViewReal->update();
}

QModelIndex OvPhotoPreviewDlg::currentChatRow() const
{
    // A photo shown since is no row of the chat: the steps then start from either end.
    if (m_currentIndex.model() != m_pChatModel->sourceModel())
        return QModelIndex();
    return m_pChatModel->mapFromSource(m_currentIndex);
}

void OvPhotoPreviewDlg::onPhotoRowsGone()
{
    if (m_bMessageMode || !m_bPhotoShown || m_currentIndex.isValid())
        return;
    m_bPhotoShown = false;
    m_baseImage = QImage();
    m_displayImage = QImage();
    QDialog::reject();
}

void OvPhotoPreviewDlg::stopMovie()
{
    if (m_pMovie)
        m_pMovie->stop();
    m_ui->lblGif->setMovie(nullptr);
    delete m_pMovie;
    m_pMovie = nullptr;
    if (m_pMovieBuffer)
        m_pMovieBuffer->close();
    delete m_pMovieBuffer;
    m_pMovieBuffer = nullptr;
    delete m_pMovieBytes;
    m_pMovieBytes = nullptr;
}

void OvPhotoPreviewDlg::playGif(const unsigned char* bytes, int size)
{
    if (!bytes || size <= 0) {
        m_ui->lblGif->setMovie(nullptr);
        return;
    }
    m_ui->StackedWidget->setCurrentWidget(m_ui->pgGifView);
    stopMovie();
    m_pMovieBytes = new QByteArray(reinterpret_cast<const char*>(bytes), size);
    m_pMovieBuffer = new QBuffer(m_pMovieBytes);
    m_pMovieBuffer->open(QIODevice::ReadOnly);
    const QImage still = QImage::fromData(*m_pMovieBytes);
    m_pMovie = new QMovie(m_pMovieBuffer);
    m_ui->lblGif->setAlignment(Qt::AlignCenter);
    m_ui->lblGif->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ui->lblGif->setScaledContents(true);
    m_pMovie->setScaledSize(still.size());
    m_ui->lblGif->setMovie(m_pMovie);
    m_pMovie->setCacheMode(QMovie::CacheAll);
    m_pMovie->start();
}

bool OvPhotoPreviewDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->FramePhotoViewReal && event->type() == QEvent::Paint) {
        QWidget* frame = m_ui->FramePhotoViewReal;
        QPainter painter(frame);
        const QRect target((frame->width() - m_nDisplayWidth) / 2, (frame->height() - m_nDisplayHeight) / 2,
                           m_nDisplayWidth, m_nDisplayHeight);
        if (!m_displayImage.isNull())
            painter.drawImage(target, m_displayImage);
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OvPhotoPreviewDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

// The tool tips name the arrow keys, so the arrow keys step as the buttons do.
void OvPhotoPreviewDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left) {
        onPreviousImage();
        return;
    }
    if (event->key() == Qt::Key_Right) {
        onNextImage();
        return;
    }
    QDialog::keyPressEvent(event);
}

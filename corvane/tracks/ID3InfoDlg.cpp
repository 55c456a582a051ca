/*
 * Edits the tags, lyrics and artwork of one track at a time, read either from a device's metadata
 * or through a tag handle opened on a cache file. Loading a track fills the fields with change
 * tracking off, then fetches the artwork a second later. User edits set one changed flag, and Ok,
 * Cancel, closing, Next and Previous consult it before they go on. Saving collects the fields into
 * a value object, hands it to a worker thread and clears the flag only on success. If the track is
 * destroyed meanwhile, the editor drops its data and ends as rejected.
 */
#include "tracks/ID3InfoDlg.h"
#include "ui_ID3InfoDlg.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/MediaTrack.h"
#include "device/nodes/MediaTrackCache.h"
#include "device/nodes/MediaTrackMeta.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/utils/SharedUtils.h"
#include "tracks/ID3SaveProcessDialog.h"

#include <transfer/IPodBase.h>
#include <transfer/ITrackMetadata.h>
#include <transfer/TagInfo.h>
#include <transfer/TransferTypes.h>

#include <OvDialogContainer.h>
#include <OvMessageBox.h>
#include <OvResourceMgr.h>

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// The genres offered, as stored in tags; the list shows them translated.
const char* const kGenres[] = {
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Alternative"),    QT_TRANSLATE_NOOP("ID3InfoDlg", "Blues/R&B"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Books & Spoken"), QT_TRANSLATE_NOOP("ID3InfoDlg", "Children's Music"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Classical"),      QT_TRANSLATE_NOOP("ID3InfoDlg", "Country"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Dance"),          QT_TRANSLATE_NOOP("ID3InfoDlg", "Easy Listening"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Electronic"),     QT_TRANSLATE_NOOP("ID3InfoDlg", "Folk"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Hip Hop/Rap"),    QT_TRANSLATE_NOOP("ID3InfoDlg", "Holiday"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "House"),          QT_TRANSLATE_NOOP("ID3InfoDlg", "Industrial"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "iTunes\u00a0U"),  QT_TRANSLATE_NOOP("ID3InfoDlg", "Jazz"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "New Age"),        QT_TRANSLATE_NOOP("ID3InfoDlg", "Other"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Podcast"),        QT_TRANSLATE_NOOP("ID3InfoDlg", "Pop"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Religious"),      QT_TRANSLATE_NOOP("ID3InfoDlg", "Rock"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Soundtrack"),     QT_TRANSLATE_NOOP("ID3InfoDlg", "Techno"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Trance"),         QT_TRANSLATE_NOOP("ID3InfoDlg", "Unclassifiable"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Voice Memo"),     QT_TRANSLATE_NOOP("ID3InfoDlg", "World"),
        QT_TRANSLATE_NOOP("ID3InfoDlg", "Custom"),
};

// Reads one text through a pointer to the metadata getter. The buffer is zeroed and one character
// longer than the length passed, so a text that fills all 500 characters still ends in a zero. A
// getter that returns false gives an empty string.
QString deviceText(ITrackMetadata* track, bool (ITrackMetadata::*read)(wchar_t*, int), int length = 500)
{
    std::vector<wchar_t> buffer(size_t(length) + 1, 0);
    return (track->*read)(buffer.data(), length) ? QString::fromWCharArray(buffer.data()) : QString();
}

QString fileText(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

// Zero and negative numbers mean "not set" and show as an empty field; numberOf turns the empty
// field back into 0 on saving.
QString numberText(int value) { return value < 1 ? QString() : QString::number(value); }

// Text that is no whole number gives 0: " 12 " is read as 12, but "3/10" as 0.
int numberOf(const QLineEdit* edit) { return edit->text().trimmed().toInt(); }

} // namespace

ID3InfoDlg::ID3InfoDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ID3InfoDlg>())
{
    m_ui->setupUi(this);
    fillGenres();
    const QString root = DeviceModel::instance()->productResourceRoot();
    m_noArtworkPath =
            QStringLiteral("%1/device_ico/noartwork_%2.png").arg(root, OvResourceMgr::instance()->currentLanguage());
    // A language without a picture of its own falls back to the English one.
    if (!QFileInfo::exists(m_noArtworkPath))
        m_noArtworkPath = QStringLiteral("%1/device_ico/noartwork_en.png").arg(root);
    m_noArtworkPixmap = QPixmap(m_noArtworkPath);
    // The filter paints both picture labels itself, see eventFilter; elsewhere the code only
    // changes the pictures and asks for an update.
    m_ui->frmSummary->pictureLabel()->installEventFilter(this);
    m_ui->artworklabelImage->installEventFilter(this);
    setMinimumWidth(int(530 * OvResourceMgr::getZoomDPI()));

    connect(m_ui->buttonBox->button(QDialogButtonBox::Ok), &QAbstractButton::clicked, this, &ID3InfoDlg::saveID3Info);
    connect(m_ui->buttonBox->button(QDialogButtonBox::Cancel), &QAbstractButton::clicked, this, &ID3InfoDlg::exitDlg);
    connect(m_ui->btnAddImage, &QAbstractButton::clicked, this, &ID3InfoDlg::addArtwork);
    connect(m_ui->btnDeleteImage, &QAbstractButton::clicked, this, &ID3InfoDlg::deleteArtwork);
    connect(m_ui->btnNext, &QAbstractButton::clicked, this, &ID3InfoDlg::next);
    connect(m_ui->btnPrevious, &QAbstractButton::clicked, this, &ID3InfoDlg::prior);
    connect(m_ui->ID3tabWidget, &QTabWidget::currentChanged, this, &ID3InfoDlg::onTabCurrentChanged);
}

ID3InfoDlg::~ID3InfoDlg() { releaseTagHandle(); }

// Runs the editor modally for one track. The step callback supplies the neighbour for Next and
// Previous; when it is empty or returns null, the editor stays on the track it shows.
int ID3InfoDlg::runForTrack(QWidget* parent, MediaTrack* track, int tab,
                            const std::function<MediaTrack*(bool next)>& step)
{
    OvDialogContainer<ID3InfoDlg> editor(parent, true);
    ID3InfoDlg* content = editor.m_pContent;
    content->setWindowTitle(tr("ID3 Information"));
    content->loadTrack(track);
    content->setCurrentTab(tab);
    const auto answer = [content, step](bool next) {
        if (MediaTrack* other = step ? step(next) : nullptr)
            content->loadTrack(other);
    };
    // With the dialog as context object, both connections end when it is destroyed.
    connect(content, &ID3InfoDlg::getNextMateID3Info, content, [answer] { answer(true); });
    connect(content, &ID3InfoDlg::getPriorMateID3Info, content, [answer] { answer(false); });
    return editor.exec();
}

// Handle 0 means that no tag is open. Resetting it here keeps a second call, such as the one in
// the destructor, from freeing the same handle twice.
void ID3InfoDlg::releaseTagHandle()
{
    if (m_nTagHandle != 0)
        freeID3Info(m_nTagHandle);
    m_nTagHandle = 0;
}

// Runs from the track's destroyed signal, so nothing here may call the track. Clearing the changed
// flag prevents a question about edits that have no track left, and raising the generation makes a
// waiting artwork timer do nothing.
void ID3InfoDlg::onTrackGone()
{
    m_pMetadata = nullptr;
    m_bChanged = false;
    ++m_nLoadGeneration;
    releaseTagHandle();
    m_ui->buttonBox->setEnabled(false);
    // The base class reject is called by name because the override closes the window and so goes
    // through the save question. A standalone dialog that is not visible has nothing to close and
    // only records the result.
    if (isVisible() || window() != this)
        QDialog::reject();
    else
        setResult(QDialog::Rejected);
}

// Builds the genre list at start and again after a language change. Shown texts are translated,
// while the item data holds the stored name, so the selection can be found again in whatever
// language the list had before.
void ID3InfoDlg::fillGenres()
{
    // The genres the tracks brought along stay after the fixed list.
    QList<QPair<QString, QString>> extra;
    // The fixed list has 29 entries in rows 0 to 28; rows from 29 on were added by selectGenre and
    // would be lost in the clear below.
    for (int i = int(std::size(kGenres)); i < m_ui->cmbGenre->count(); ++i)
        extra.append({m_ui->cmbGenre->itemText(i), m_ui->cmbGenre->itemData(i).toString()});
    const QString current = m_ui->cmbGenre->currentData().toString();
    const bool wasLoading = m_bLoading;
    m_bLoading = true;
    // Clearing and refilling changes the current text. Without the blocker needSave would take a
    // language change for an edit.
    const QSignalBlocker quiet(m_ui->cmbGenre);
    m_ui->cmbGenre->clear();
    for (const char* genre : kGenres)
        m_ui->cmbGenre->addItem(tr(genre), QString::fromUtf8(genre));
    for (const auto& item : std::as_const(extra))
        m_ui->cmbGenre->addItem(item.first, item.second);
    // An empty name means that no genre was selected, and the box goes back to showing none.
    m_ui->cmbGenre->setCurrentIndex(current.isEmpty() ? -1 : m_ui->cmbGenre->findData(current));
    // The former value is restored rather than false, so a call during a load does not end the
    // loading state early.
    m_bLoading = wasLoading;
}

void ID3InfoDlg::selectGenre(const QString& genre)
{
    QComboBox* genres = m_ui->cmbGenre;
    if (genre.isEmpty()) {
        genres->setCurrentIndex(-1);
        return;
    }
    // A tag names a listed genre by its stored name, shown translated.
    int index = genres->findData(genre, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unlisted genre is appended with its own name as text and data, so values() returns it
    // unchanged. The match is case-sensitive: a tag "rock" does not select "Rock" but gets a row
    // of its own.
    if (index < 0) {
        genres->addItem(genre, genre);
        index = genres->count() - 1;
    }
    genres->setCurrentIndex(index);
}

// The text fields whose edits are tracked. Both connectEdits and disconnectEdits walk this list,
// so a field added to the form must be added here, or typing in it does not mark the track as
// changed.
QList<QLineEdit*> ID3InfoDlg::lineEdits() const
{
    const Ui::ID3InfoDlg* u = m_ui.get();
    return {u->lineEditName,
            u->lineEditArtist,
            u->lineEditYear,
            u->lineEditAlbumArtist,
            u->lineEditTrackNumber,
            u->lineEditMaxTrackNumber,
            u->lineEditAlbum,
            u->lineEditDiscNumber,
            u->lineEditMaxDiscNumber,
            u->lineEditGrouping,
            u->lineEditBPM,
            u->lineEditComposer,
            u->sorttab_NamelineEdit,
            u->sorttab_sortNamelineEdit,
            u->sorttab_ArtiselineEdit,
            u->sorttab_sortArtistlineEdit,
            u->sorttab_ablumlineEdit,
            u->sorttab_sortablumlineEdit,
            u->sorttab_albumartistlineEdit,
            u->sorttab_sortAlbumArtistlineEdit,
            u->sorttab_composerlineEdit,
            u->sorttab_sortcomposerlineEdit};
}

// Must undo exactly what connectEdits sets up; a connection left over would report the filling of
// the fields as a user edit.
void ID3InfoDlg::disconnectEdits()
{
    for (QLineEdit* edit : lineEdits())
        disconnect(edit, &QLineEdit::textEdited, this, &ID3InfoDlg::needSave);
    disconnect(m_ui->textEditComments, &QTextEdit::textChanged, this, &ID3InfoDlg::isChange);
    disconnect(m_ui->lyricstextEdit, &QTextEdit::textChanged, this, &ID3InfoDlg::isChange);
    disconnect(m_ui->cbPartof, &QCheckBox::stateChanged, this, &ID3InfoDlg::isStatesChange);
    disconnect(m_ui->cmbGenre, &QComboBox::currentTextChanged, this, &ID3InfoDlg::needSave);
}

// Line edits use textEdited, which only user input raises. The text boxes, the check box and the
// genre list have signals that also fire when code sets them, so they are connected after a load
// has filled them. The unique flag keeps a repeated call from connecting a slot twice.
void ID3InfoDlg::connectEdits()
{
    for (QLineEdit* edit : lineEdits())
        connect(edit, &QLineEdit::textEdited, this, &ID3InfoDlg::needSave, Qt::UniqueConnection);
    connect(m_ui->textEditComments, &QTextEdit::textChanged, this, &ID3InfoDlg::isChange, Qt::UniqueConnection);
    connect(m_ui->lyricstextEdit, &QTextEdit::textChanged, this, &ID3InfoDlg::isChange, Qt::UniqueConnection);
    connect(m_ui->cbPartof, &QCheckBox::stateChanged, this, &ID3InfoDlg::isStatesChange, Qt::UniqueConnection);
    connect(m_ui->cmbGenre, &QComboBox::currentTextChanged, this, &ID3InfoDlg::needSave, Qt::UniqueConnection);
}

// Switches the editor to another track, or to none when null. The order matters: tracking goes off
// first, the former track's state and tag handle are released, the new source is opened, the
// fields are filled, and only then does tracking come back.
void ID3InfoDlg::loadTrack(MediaTrack* track)
{
    m_bLoading = true;
    disconnectEdits();
    m_artworkImage = QImage();
    m_bHasArtwork = false;
    m_bVideoArtwork = false;
    // The former track may be destroyed later without closing an editor that has moved on.
    disconnect(m_trackGone);
    m_pTrack = track;
    if (track)
        m_trackGone = connect(track, &QObject::destroyed, this, &ID3InfoDlg::onTrackGone);
    m_pMetadata = nullptr;
    m_artworkFile.clear();
    m_bArtworkDeleted = false;
    releaseTagHandle();
    // At most one source is set: metadata for a device track or a tag handle for a cache file. A
    // track of another kind leaves both unset and the fields empty.
    if (auto* deviceTrack = qobject_cast<MediaTrackMeta*>(track))
        m_pMetadata = deviceTrack->metadata();
    else if (auto* cacheFile = qobject_cast<MediaTrackCache*>(track))
        m_nTagHandle = loadID3Info(cacheFile->filePath().toUtf8().constData());

    // Each load gets a new number, and its timer acts only while that number is current. If Next
    // is pressed after 400 ms, load 1's timer finds generation 2 and leaves the new track alone.
    const int generation = ++m_nLoadGeneration;
    QTimer::singleShot(1000, this, [this, generation] {
        if (generation == m_nLoadGeneration)
            delayShowArtWork();
    });
    m_ui->frmSummary->load(m_pMetadata, m_nTagHandle);
    fillFields();

    m_ui->artworklabelImage->clear();
    m_ui->artworklabelImage->update();
    // The artwork flag was cleared above, so deleting stays off until delayShowArtWork has found a
    // stored picture.
    m_ui->btnDeleteImage->setEnabled(m_bHasArtwork);
    // A cache file's tags are written through functions that carry no artwork.
    m_ui->btnAddImage->setEnabled(m_pMetadata != nullptr);
    connectEdits();
    m_bLoading = false;
}

void ID3InfoDlg::fillFields()
{
    Ui::ID3InfoDlg* u = m_ui.get();
    ITrackMetadata* t = m_pMetadata;
    const int h = m_nTagHandle;
    // Pairs the device getter with the file function for the same tag. Metadata wins when present,
    // then the tag handle; with neither, texts are empty and numbers 0.
    const auto text = [t, h](bool (ITrackMetadata::*device)(wchar_t*, int), const char* (*file)(int)) {
        if (t)
            return deviceText(t, device);
        return h ? fileText(file(h)) : QString();
    };
    const auto number = [t, h](int (ITrackMetadata::*device)(), int (*file)(int)) {
        if (t)
            return (t->*device)();
        return h ? file(h) : 0;
    };
    const QString name = text(&ITrackMetadata::title, gettitle);
    const QString artist = text(&ITrackMetadata::artist, getartist);
    const QString album = text(&ITrackMetadata::album, getalbum);
    const QString albumArtist = text(&ITrackMetadata::albumArtist, getalbumartist);
    const QString composer = text(&ITrackMetadata::composer, getcomposer);
    u->lineEditName->setText(name);
    u->lineEditArtist->setText(artist);
    u->lineEditYear->setText(numberText(number(&ITrackMetadata::year, getyear)));
    u->lineEditAlbumArtist->setText(albumArtist);
    u->lineEditTrackNumber->setText(numberText(number(&ITrackMetadata::trackNumber, gettrack_nr)));
    u->lineEditMaxTrackNumber->setText(numberText(number(&ITrackMetadata::trackCount, gettracks)));
    u->lineEditAlbum->setText(album);
    u->lineEditDiscNumber->setText(numberText(number(&ITrackMetadata::discNumber, getcdnr)));
    u->lineEditMaxDiscNumber->setText(numberText(number(&ITrackMetadata::discCount, getcds)));
    u->lineEditGrouping->setText(text(&ITrackMetadata::grouping, getgrouping));
    u->lineEditBPM->setText(numberText(number(&ITrackMetadata::bpm, getbpm)));
    u->lineEditComposer->setText(composer);
    u->textEditComments->setText(text(&ITrackMetadata::comments, getcomments));
    selectGenre(text(&ITrackMetadata::genre, getgenre));
    u->cbPartof->setChecked(number(&ITrackMetadata::compilation, getcompilation) != 0);

    // These five fields of the sorting tab repeat fields of the main tab; needSave keeps each pair
    // equal while the user types.
    u->sorttab_NamelineEdit->setText(name);
    u->sorttab_sortNamelineEdit->setText(text(&ITrackMetadata::sortName, getsortName));
    u->sorttab_ArtiselineEdit->setText(artist);
    u->sorttab_sortArtistlineEdit->setText(text(&ITrackMetadata::sortArtist, getsortArtist));
    u->sorttab_ablumlineEdit->setText(album);
    u->sorttab_sortablumlineEdit->setText(text(&ITrackMetadata::sortAlbum, getsortAlbum));
    u->sorttab_albumartistlineEdit->setText(albumArtist);
    u->sorttab_sortAlbumArtistlineEdit->setText(text(&ITrackMetadata::sortAlbumArtist, getsortAlbumArtist));
    u->sorttab_composerlineEdit->setText(composer);
    u->sorttab_sortcomposerlineEdit->setText(text(&ITrackMetadata::sortComposer, getsortComposer));

    u->lyricstextEdit->clear();
    // Lyrics are read with room for 1000 characters, twice what the other device texts get.
    const QString lyrics = t ? deviceText(t, &ITrackMetadata::lyrics, 1000) : (h ? fileText(getlyrics(h)) : QString());
    if (!lyrics.isEmpty())
        u->lyricstextEdit->setText(lyrics);
}

void ID3InfoDlg::setCurrentTab(int index) { m_ui->ID3tabWidget->setCurrentIndex(index); }

// Looks for the picture in three places, from the track's own copy through the stored artwork to
// the picture of a movie file, and stops at the first that gives one. Both labels are then
// repainted from it, or from the no-artwork picture when nothing was found.
void ID3InfoDlg::delayShowArtWork()
{
    if (m_pTrack) {
        int width = 0, height = 0;
        m_artworkImage = m_pTrack->artwork(&width, &height);
        // The track keeps its artwork only once something showed it; else it is read here.
        if (m_artworkImage.isNull())
            m_artworkImage = storedArtwork();
        // A movie without artwork of its own shows the picture its file gives.
        m_bVideoArtwork = false;
        if (m_artworkImage.isNull()) {
            m_artworkImage = videoArtwork();
            m_bVideoArtwork = !m_artworkImage.isNull();
        }
        m_bHasArtwork = !m_artworkImage.isNull();
    }
    m_ui->frmSummary->pictureLabel()->clear();
    m_ui->artworklabelImage->clear();
    m_summaryPixmap.reset();
    m_artworkPixmap.reset();
    if (!m_artworkImage.isNull()) {
        m_summaryPixmap = std::make_unique<QPixmap>(QPixmap::fromImage(m_artworkImage));
        if (m_bHasArtwork)
            m_artworkPixmap = std::make_unique<QPixmap>(*m_summaryPixmap);
    }
    // Stored artwork can be deleted once it shows (unless a deletion is already pending);
    // a movie's own picture is not stored artwork.
    m_ui->btnDeleteImage->setEnabled(m_bHasArtwork && !m_bVideoArtwork && m_pMetadata && !m_bArtworkDeleted);
    m_ui->frmSummary->pictureLabel()->update();
    m_ui->artworklabelImage->update();
}

QImage ID3InfoDlg::videoArtwork() const
{
    // Only a movie on a device has a file to take a picture from; a cache file has no metadata and
    // stops here.
    if (!m_pMetadata || m_pMetadata->mediaKind() != MediaKindMovie)
        return QImage();
    wchar_t path[500] = {};
    if (!m_pMetadata->devicePath(path, 500))
        return QImage();
    unsigned char* data = nullptr;
    int length = 0, width = 0, height = 0;
    // The byte array is a named variable so that the pointer taken from it stays valid during the
    // call.
    const QByteArray utf8 = QString::fromWCharArray(path).toUtf8();
    if (getArtworkForVideo(utf8.constData(), &data, &length, &width, &height) != 1)
        return QImage();
    QImage image;
    // Decoding gives the image pixels of its own, so the bytes can be released right after it.
    if (data && length > 0)
        image.loadFromData(data, length);
    freeVideoArtwork(data);
    // Bytes that are no picture still count as artwork: the no-artwork picture stands in.
    return image.isNull() ? m_noArtworkPixmap.toImage() : image;
}

// Reads raw pixels from the device or from the tag handle. An unusable buffer or a size of zero
// gives a null image, which sends delayShowArtWork on to the movie picture.
QImage ID3InfoDlg::storedArtwork() const
{
    if (m_pMetadata) {
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        QImage image;
        if (m_pMetadata->artwork(&pixels, &width, &height) && pixels && width > 0 && height > 0) {
            const bool book = m_pMetadata->mediaKind() == MediaKindEPub;
            // Books come with 4 bytes a pixel, everything else with 3. The row length is passed
            // because QImage otherwise expects rows padded to 4 bytes: a picture 101 pixels wide
            // has rows of 303 bytes, not 304. The copy is needed because QImage only wraps the
            // buffer, which is freed below.
            image = QImage(pixels, width, height, width * (book ? 4 : 3),
                           book ? QImage::Format_RGB32 : QImage::Format_RGB888)
                            .copy();
        }
        // Reached on failure too, so a buffer that was handed out but rejected for its size is
        // given back.
        m_pMetadata->freeArtwork(pixels);
        return image;
    }
    if (m_nTagHandle == 0)
        return QImage();
    const unsigned char* pixels = getartworkbuf(m_nTagHandle);
    const int width = getartworkwidth(m_nTagHandle);
    const int height = getartworkheight(m_nTagHandle);
    if (!pixels || width <= 0 || height <= 0)
        return QImage();
    // Copied for the same reason: the image must not depend on a buffer that belongs to the tag
    // handle.
    return QImage(pixels, width, height, width * 3, QImage::Format_RGB888).copy();
}

// Draws the picture, or the no-artwork picture for null, as large as fits without distortion and
// centred. In a label of 200 by 200, a picture of 400 by 300 shrinks to 200 by 150 and starts at
// (0, 25).
void ID3InfoDlg::paintPicture(QWidget* label, const QPixmap* pixmap)
{
    const QPixmap& shown = pixmap ? *pixmap : m_noArtworkPixmap;
    if (shown.isNull())
        return;
    const QPixmap scaled = shown.scaled(label->size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(label);
    painter.drawPixmap(qMax(0, (label->width() - scaled.width()) / 2), qMax(0, (label->height() - scaled.height()) / 2),
                       scaled);
}

// Takes over the paint events of the two picture labels. Returning true keeps the label's own
// painting from running afterwards. A null pixmap is passed while no artwork is known, so a
// picture kept from the previous track does not show during the wait after a load.
bool ID3InfoDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (watched == m_ui->frmSummary->pictureLabel()) {
            paintPicture(m_ui->frmSummary->pictureLabel(), m_bHasArtwork ? m_summaryPixmap.get() : nullptr);
            event->accept();
            return true;
        }
        if (watched == m_ui->artworklabelImage) {
            paintPicture(m_ui->artworklabelImage, m_bHasArtwork ? m_artworkPixmap.get() : nullptr);
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Picks a picture and shows it; the track is untouched until a save passes the file's path on
// through values().
void ID3InfoDlg::addArtwork()
{
    const QString start = pickerStartFolder(ConverterOptionHolder::instance()->lastVideoFilePath());
    const QString file =
            QFileDialog::getOpenFileName(this, tr("Select File"), start, QStringLiteral("Images (*.png *.jpg)"));
    if (file.isEmpty())
        return;
    // Stored before the picture is checked, so the next file dialog starts from this choice even
    // if the file turns out to be unreadable.
    ConverterOptionHolder::instance()->setLastVideoFilePath(file);
    const QPixmap picture(file);
    if (picture.isNull()) {
        OvMessageBox::information(this, tr("Information"),
                                  tr("Invalid file(s) or unsupported format. Please select file(s) again."),
                                  QDialogButtonBox::Ok);
        return;
    }
    m_artworkFile = file;
    m_artworkPixmap = std::make_unique<QPixmap>(picture);
    m_bHasArtwork = true;
    m_ui->frmSummary->pictureLabel()->update();
    m_ui->artworklabelImage->update();
    m_ui->btnDeleteImage->setEnabled(true);
    m_bChanged = true;
}

// Marks the artwork for deletion; the deletion itself is left to the save.
void ID3InfoDlg::deleteArtwork()
{
    m_ui->frmSummary->pictureLabel()->clear();
    m_ui->artworklabelImage->clear();
    // A picture added but not yet saved is dropped as well.
    m_artworkFile.clear();
    m_bArtworkDeleted = true;
    m_ui->btnDeleteImage->setEnabled(false);
    m_artworkPixmap = std::make_unique<QPixmap>(m_noArtworkPixmap);
    m_bHasArtwork = false;
    m_ui->frmSummary->pictureLabel()->update();
    m_ui->artworklabelImage->update();
    m_bChanged = true;
}

// Marks the track as changed and copies the text to the field's twin on the other tab. Typing a
// title in the main tab, for example, fills the name in the sorting tab, and the reverse.
void ID3InfoDlg::needSave(const QString& text)
{
    const Ui::ID3InfoDlg* u = m_ui.get();
    const std::pair<QLineEdit*, QLineEdit*> mirrored[] = {
            {u->lineEditName, u->sorttab_NamelineEdit},
            {u->lineEditArtist, u->sorttab_ArtiselineEdit},
            {u->lineEditAlbumArtist, u->sorttab_albumartistlineEdit},
            {u->lineEditAlbum, u->sorttab_ablumlineEdit},
            {u->lineEditComposer, u->sorttab_composerlineEdit},
    };
    // The sender tells which field was edited. The genre list uses this slot too; it matches no
    // pair and only sets the flag.
    QObject* from = sender();
    for (const auto& pair : mirrored) {
        if (from == pair.first)
            pair.second->setText(text);
        else if (from == pair.second)
            pair.first->setText(text);
    }
    m_bChanged = true;
}

void ID3InfoDlg::isChange()
{
    // QTextEdit reports texts set by code as well, so changes made during a load are not counted.
    if (!m_bLoading)
        m_bChanged = true;
}

// Has no check for loading: it relies on loadTrack setting the box only while this slot is
// disconnected.
void ID3InfoDlg::isStatesChange(int state)
{
    Q_UNUSED(state);
    m_bChanged = true;
}

void ID3InfoDlg::onTabCurrentChanged(int index)
{
    Q_UNUSED(index);
    // Null when nothing in the dialog has had the focus.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

// Takes a snapshot of the form for the worker thread, which therefore needs no access to the
// widgets. Empty number fields arrive as 0, and a genre box without a selection gives an empty
// genre.
ID3WriteValues ID3InfoDlg::values() const
{
    const Ui::ID3InfoDlg* u = m_ui.get();
    ID3WriteValues v;
    v.name = u->lineEditName->text();
    v.artist = u->lineEditArtist->text();
    v.albumArtist = u->lineEditAlbumArtist->text();
    v.album = u->lineEditAlbum->text();
    v.grouping = u->lineEditGrouping->text();
    v.composer = u->lineEditComposer->text();
    v.comments = u->textEditComments->toPlainText();
    // A listed genre is stored by its own name, whatever language the list shows.
    v.genre = u->cmbGenre->currentIndex() >= 0 ? u->cmbGenre->currentData().toString() : QString();
    v.year = numberOf(u->lineEditYear);
    v.trackNumber = numberOf(u->lineEditTrackNumber);
    v.trackCount = numberOf(u->lineEditMaxTrackNumber);
    v.discNumber = numberOf(u->lineEditDiscNumber);
    v.discCount = numberOf(u->lineEditMaxDiscNumber);
    v.bpm = numberOf(u->lineEditBPM);
    v.compilation = u->cbPartof->checkState() == Qt::Checked;
    // Records which tab is open at the time of saving. The mirrored texts of the sorting tab are
    // passed separately from those of the main tab.
    v.sortingTab = u->ID3tabWidget->currentIndex() == SortingTab;
    v.sortingName = u->sorttab_NamelineEdit->text();
    v.sortingArtist = u->sorttab_ArtiselineEdit->text();
    v.sortingAlbum = u->sorttab_ablumlineEdit->text();
    v.sortingAlbumArtist = u->sorttab_albumartistlineEdit->text();
    v.sortingComposer = u->sorttab_composerlineEdit->text();
    v.sortName = u->sorttab_sortNamelineEdit->text();
    v.sortArtist = u->sorttab_sortArtistlineEdit->text();
    v.sortAlbum = u->sorttab_sortablumlineEdit->text();
    v.sortAlbumArtist = u->sorttab_sortAlbumArtistlineEdit->text();
    v.sortComposer = u->sorttab_sortcomposerlineEdit->text();
    v.lyrics = u->lyricstextEdit->toPlainText();
    v.artworkFile = m_artworkFile;
    v.artworkDeleted = m_bArtworkDeleted;
    return v;
}

// Tells whether the current track can take edits. A cache file needs only an open tag handle, and
// is refused without a message when it has none. A device track needs an owning playlist on an
// Apple device, metadata and an input limit other than 0; otherwise a message under the given
// title explains the refusal.
bool ID3InfoDlg::editingAllowed(const QString& title)
{
    // A file of the cache folder is the user's own file: it takes tags whatever is connected.
    if (qobject_cast<MediaTrackCache*>(m_pTrack))
        return m_nTagHandle != 0;
    // The wait comes before the device's input limit is read below.
    DeviceModel::instance()->waitForVersionCheck();
    AbstractPlaylist* list = m_pTrack ? m_pTrack->ownerPlaylist() : nullptr;
    auto* device = list ? qobject_cast<AppleDevice*>(list->device()) : nullptr;
    if (device && m_pMetadata && device->inputLimit() != 0)
        return true;
    OvMessageBox::information(this, title,
                              tr("For the current iOS version of the device, the program does not support the editing "
                                 "functions (import files, delete files, edit ID3 and Playlist) temporarily."),
                              QDialogButtonBox::Ok);
    return false;
}

// Saves the form on a worker thread behind a progress dialog and returns whether the track took
// it. On failure the user gets a message and the changed flag stays set, so the edits can be saved
// again.
bool ID3InfoDlg::runSave()
{
    if (!m_pTrack)
        return false;
    AbstractPlaylist* list = m_pTrack ? m_pTrack->ownerPlaylist() : nullptr;
    auto* device = list ? qobject_cast<AppleDevice*>(list->device()) : nullptr;
    // Only a track without device metadata is saved by its file path; for a device track the path
    // stays empty.
    const QString path = m_pMetadata ? QString() : m_pTrack->filePath();
    // The track can be destroyed while the progress dialog runs. The guarded pointer then turns
    // null, and the name read beforehand serves for the message.
    QPointer<MediaTrack> track = m_pTrack;
    const QString name = m_pTrack->name();
    SaveID3Thread thread(m_pMetadata, device ? device->iPod() : nullptr, path, m_nTagHandle, values());
    ID3SaveProcessDialog::runWhile(&thread, this);
    // For a file, the handle the thread ended with replaces the one passed in, so later reads and
    // the final release use the current one.
    if (!m_pMetadata)
        m_nTagHandle = thread.tagHandle();
    if (thread.succeeded()) {
        m_bChanged = false;
        return true;
    }
    const QString shown = track ? track->name() : name;
    if (thread.artworkRefused()) {
        // Both texts go into one arg call. With two calls in a row, a file name containing "%2"
        // would be taken for the second placeholder.
        OvMessageBox::warning(this, tr("Warning"),
                              tr("The picture \"%1\" cannot be used as artwork: it must be a picture file of at most "
                                 "20 MB. Nothing of \"%2\" was changed.")
                                      .arg(QFileInfo(values().artworkFile).fileName(), shown),
                              QDialogButtonBox::Ok);
        return false;
    }
    OvMessageBox::warning(this, tr("Warning"), tr("The ID3 information of \"%1\" could not be saved.").arg(shown),
                          QDialogButtonBox::Ok);
    return false;
}

// The Ok button. Without changes it accepts at once and writes nothing. A refused or failed save
// returns early, and the dialog stays open.
void ID3InfoDlg::saveID3Info()
{
    if (!m_pTrack) {
        QDialog::reject();
        return;
    }
    if (m_bChanged) {
        if (!editingAllowed(tr("Message")))
            return;
        // A save that did not reach the track keeps the editor open with its edits.
        if (!runSave())
            return;
    }
    accept();
}

// Asks about unsaved edits and carries out a Yes. Mode 1 adds a Cancel button for the ways of
// closing the editor; Next and Previous pass 0. The result is -1 when there was nothing to ask,
// otherwise a button, where Cancel tells the caller to stay.
int ID3InfoDlg::askToSave(int mode)
{
    if (!m_bChanged || !m_pTrack)
        return -1;
    QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Yes | QDialogButtonBox::No;
    if (mode == 1)
        buttons |= QDialogButtonBox::Cancel;
    const QDialogButtonBox::StandardButton answer = OvMessageBox::information(
            nullptr, tr("Warning"), tr("You have modified some ID3 info. Do you want to save?"), buttons);
    if (answer != QDialogButtonBox::Yes) {
        // No gives the edits up, so a close that follows does not ask again. Cancel keeps the flag
        // and with it the question.
        if (answer != QDialogButtonBox::Cancel)
            m_bChanged = false;
        return answer;
    }
    if (!editingAllowed(tr("Information"))) {
        // These edits cannot be stored. The editor stays open this time, but the next attempt to
        // close it goes through without a question.
        m_bChanged = false;
        return QDialogButtonBox::Cancel;
    }
    // A failed save counts as Cancel: the caller stays, and since runSave left the flag set, the
    // edits are still pending.
    if (!runSave())
        return QDialogButtonBox::Cancel;
    return QDialogButtonBox::Yes;
}

// Cancel is the one answer that keeps the window open. The base class handler is left out because
// it would call reject(), which closes the window and would lead back here.
void ID3InfoDlg::closeEvent(QCloseEvent* event)
{
    if (askToSave(1) == QDialogButtonBox::Cancel)
        event->ignore();
    else
        event->accept();
}

void ID3InfoDlg::exitDlg()
{
    // Cancel saves nothing unless the user asks for it: the editor then ends as rejected, so
    // that the table refreshes nothing.
    const int answer = askToSave(1);
    if (answer == QDialogButtonBox::Cancel)
        return;
    // After Yes or No the changed flag is cleared, so closing the dialog now raises no second
    // question.
    if (answer == QDialogButtonBox::Yes)
        accept();
    else
        QDialog::reject();
}

// Reached by the Escape key, among others. It closes the window instead of ending the dialog
// directly, so that unsaved edits are asked about. Inside a container the outer window is closed,
// since closing the embedded editor alone would leave that window standing. Code that has already
// settled the question calls QDialog::reject() instead.
void ID3InfoDlg::reject()
{
    if (QWidget* window = this->window(); window && window != this)
        window->close();
    else
        close();
}

// Moves on after a successful save, or directly when nothing was changed (-1). The signal reaches
// the step callback given to runForTrack, which loads the neighbour; the changed flag is clear by
// then, so that track starts unedited.
void ID3InfoDlg::next()
{
    const int answer = askToSave(0);
    if (answer == QDialogButtonBox::Yes || answer == -1)
        emit getNextMateID3Info(this);
}

// The same for the track before.
void ID3InfoDlg::prior()
{
    const int answer = askToSave(0);
    if (answer == QDialogButtonBox::Yes || answer == -1)
        emit getPriorMateID3Info(this);
}

void ID3InfoDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The genre rows are filled by code, so they are rebuilt here in the new language, with
        // the selection and the added genres kept.
        fillGenres();
    }
}

/*
 * Edits the tags of one record in a modal-style form and writes them back only when something was
 * changed. setTrack copies a track's record into the widgets, user edits raise one modified flag,
 * and saving pushes the widgets back into the record and refreshes the table row. OK, Previous and
 * Next save without asking, while Cancel and closing the window ask first. Stepping to a neighbour
 * is signalled to the listener, which is expected to call setTrack again. Artwork arrives
 * separately, after a short delay or when the thumbnail thread reports the track.
 */
#include "repair/review/DRID3EditDialog.h"

#include "device/controller/DeviceModel.h"
#include "repair/review/DRTrack.h"
#include "repair/review/DRTrackModel.h"
#include "repair/review/FileThumbnailThread.h"

#include <OvMessageBox.h>
#include <OvResourceMgr.h>
#include <transfer/Repair.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

namespace {

// Serves both as the dialog's default object name and as the translation context, so it has to
// stay equal to the context written out in the genre table and in retranslate; otherwise tf finds
// no translation for a genre.
const char* const kForm = "DRID3EditDialogClass";

// The genre names as the form knows them; "iTunes U" has a no-break space (U+00A0).
const char* const kGenres[] = {
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Alternative"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Blues/R&B"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Books & Spoken"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Children's Music"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Classical"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Country"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Dance"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Easy Listening"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Electronic"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Folk"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Hip Hop/Rap"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Holiday"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "House"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Industrial"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "iTunes U"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Jazz"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "New Age"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Other"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Podcast"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Pop"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Religious"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Rock"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Soundtrack"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Techno"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Trance"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Unclassifiable"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Voice Memo"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "World"),
        QT_TRANSLATE_NOOP("DRID3EditDialogClass", "Custom"),
};

// Record strings may be null pointers; they become an empty QString, so an unset tag shows as an
// empty field.
QString text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

// Looks up a genre at run time. The table's QT_TRANSLATE_NOOP only marks the strings for
// extraction and leaves them in English.
QString tf(const char* source) { return QCoreApplication::translate(kForm, source); }

QLineEdit* lineEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    return e;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A number and its total side by side, the "of" label between them.
QHBoxLayout* numberOfTotal(const char* name, QLineEdit* number, QLabel* of, QLineEdit* total)
{
    // The row is created without a parent; the grid's addLayout takes it over. The three widgets
    // already belong to the info frame.
    auto* row = new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    row->setSpacing(0);
    row->addWidget(number);
    row->addWidget(of);
    row->addWidget(total);
    return row;
}

// Maps an index to a number in the record, in the same order as numberEdits: 0 is the year, 3 the
// disc number, 5 the BPM. Load and save both go through this pointer, so a new number field needs
// a place here and at the same position in numberEdits, or values land in the wrong tag. Any index
// outside 0 to 4 yields the BPM.
int* numberField(RestoreItem* item, int i)
{
    switch (i) {
    case 0: return &item->year;
    case 1: return &item->trackNumber;
    case 2: return &item->trackCount;
    case 3: return &item->discNumber;
    case 4: return &item->discCount;
    default: return &item->bpm;
    }
}

} // namespace

// Gives the untranslated names, which are also the combo box's item data. They identify a genre
// whatever the interface language is.
QStringList DRID3EditDialog::genreNames()
{
    QStringList names;
    for (const char* g : kGenres)
        names << QString::fromUtf8(g);
    return names;
}

DRID3EditDialog::DRID3EditDialog(QWidget* parent)
    : QDialog(parent)
{
    // The form must exist before retranslate sets its texts and before the connects use its
    // widgets. The first genre fill also happens before dataChanged is connected.
    buildForm();
    retranslate();
    connect(m_buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &DRID3EditDialog::accept);
    connect(m_buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &DRID3EditDialog::reject);
    for (QLineEdit* e : {m_name, m_artist, m_albumArtist, m_album, m_grouping, m_composer, m_year, m_trackNumber,
                         m_maxTrackNumber, m_discNumber, m_maxDiscNumber, m_bpm})
        connect(e, &QLineEdit::textEdited, this, &DRID3EditDialog::dataChanged);
    // Unlike textEdited of the line edits, which fires only for user input, these two signals also
    // fire when code sets the value. That is why loadID3Info raises m_filling while it works.
    connect(m_comments, &QTextEdit::textChanged, this, &DRID3EditDialog::dataChanged);
    connect(m_genre, &QComboBox::currentIndexChanged, this, &DRID3EditDialog::dataChanged);
    connect(m_prev, &QPushButton::clicked, this, &DRID3EditDialog::onEditPrev);
    connect(m_next, &QPushButton::clicked, this, &DRID3EditDialog::onEditNext);
}

DRID3EditDialog::~DRID3EditDialog() = default;

void DRID3EditDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(kForm));
    resize(556, 452);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* info = new QFrame(this);
    info->setObjectName(QStringLiteral("frmID3Info"));
    auto* grid = new QGridLayout(info);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    // Three equal columns: text fields span the left two and numbers take the third. Rows come in
    // pairs, a label above its field.
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);

    m_lblName = label(info, "lblName");
    m_name = lineEdit(info, "lineEditName", 512);
    m_lblArtist = label(info, "label_ID3_Arist");
    m_artist = lineEdit(info, "lineEditArtist", 512);
    m_lblAlbumArtist = label(info, "label_ID3_AblumArist");
    m_albumArtist = lineEdit(info, "lineEditAlbumArtist", 512);
    m_lblAlbum = label(info, "label_ID3_Ablum");
    m_album = lineEdit(info, "lineEditAlbum", 512);
    m_lblGrouping = label(info, "label_ID3_Grouping");
    m_grouping = lineEdit(info, "lineEditGrouping", 512);
    m_lblComposer = label(info, "lblComposer");
    m_composer = lineEdit(info, "lineEditComposer", 512);
    m_lblComments = label(info, "lblComments");
    m_comments = new QTextEdit(info);
    m_comments->setObjectName(QStringLiteral("textEditComments"));
    m_comments->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Pasted formatting is dropped, as the comment is stored as plain text.
    m_comments->setAcceptRichText(false);
    m_lblGenre = label(info, "lblGenre");
    m_genre = new QComboBox(info);
    m_genre->setObjectName(QStringLiteral("cmbGenre"));
    m_genre->setEditable(false);
    m_lblYear = label(info, "label_ID3_Year");
    m_year = lineEdit(info, "lineEditYear", 32);
    m_lblTrackNumber = label(info, "label_ID3_TrackNumber");
    m_trackNumber = lineEdit(info, "lineEditTrackNumber", 32);
    m_lblTrackOf = label(info, "label_43");
    m_maxTrackNumber = lineEdit(info, "lineEditMaxTrackNumber", 32);
    m_lblDiscNumber = label(info, "label_ID3_DiscNumber");
    m_discNumber = lineEdit(info, "lineEditDiscNumber", 32);
    m_lblDiscOf = label(info, "label_45");
    m_maxDiscNumber = lineEdit(info, "lineEditMaxDiscNumber", 32);
    m_lblBPM = label(info, "label_ID3_BPM");
    m_bpm = lineEdit(info, "lineEditBPM", 32);
    // Whole numbers only, so nothing typed is silently stored as 0.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,9}"));
    // Nine digits give at most 999999999, which fits an int. The empty string is also accepted, so
    // a number can be cleared. Each validator is a child of its edit and goes with it.
    for (QLineEdit* e : numberEdits())
        e->setValidator(new QRegularExpressionValidator(digits, e));

    grid->addWidget(m_lblName, 0, 0, 1, 3);
    grid->addWidget(m_name, 1, 0, 1, 3);
    grid->addWidget(m_lblArtist, 2, 0, 1, 2);
    grid->addWidget(m_lblYear, 2, 2, 1, 1);
    grid->addWidget(m_artist, 3, 0, 1, 2);
    grid->addWidget(m_year, 3, 2, 1, 1);
    grid->addWidget(m_lblAlbumArtist, 4, 0, 1, 2);
    grid->addWidget(m_lblTrackNumber, 4, 2, 1, 1);
    grid->addWidget(m_albumArtist, 5, 0, 1, 2);
    grid->addLayout(numberOfTotal("horizontalLayout_10", m_trackNumber, m_lblTrackOf, m_maxTrackNumber), 5, 2, 1, 1);
    grid->addWidget(m_lblAlbum, 6, 0, 1, 2);
    grid->addWidget(m_lblDiscNumber, 6, 2, 1, 1);
    grid->addWidget(m_album, 7, 0, 1, 2);
    grid->addLayout(numberOfTotal("horizontalLayout_11", m_discNumber, m_lblDiscOf, m_maxDiscNumber), 7, 2, 1, 1);
    grid->addWidget(m_lblGrouping, 8, 0, 1, 2);
    grid->addWidget(m_lblBPM, 8, 2, 1, 1);
    grid->addWidget(m_grouping, 9, 0, 1, 2);
    grid->addWidget(m_bpm, 9, 2, 1, 1);
    grid->addWidget(m_lblComposer, 10, 0, 1, 3);
    grid->addWidget(m_composer, 11, 0, 1, 3);
    grid->addWidget(m_lblComments, 12, 0, 1, 2);
    grid->addWidget(m_comments, 13, 0, 1, 2);
    auto* artFrame = new QFrame(info);
    artFrame->setObjectName(QStringLiteral("frameBG"));
    auto* artLayout = new QVBoxLayout(artFrame);
    artLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    artLayout->setSpacing(0);
    artLayout->setContentsMargins(0, 0, 0, 0);
    m_artwork = label(artFrame, "labelArtwork");
    m_artwork->setMinimumSize(120, 120);
    // With the Ignored policy the size hint of the shown pixmap does not drive the layout, so a
    // new picture cannot resize the label. The 120 x 120 minimum keeps the area from collapsing.
    m_artwork->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    artLayout->addWidget(m_artwork, 0, Qt::AlignCenter);
    artLayout->setStretch(0, 1);
    // Spans rows 13 to 15, so the artwork stands beside the comments, the genre label and the
    // genre box.
    grid->addWidget(artFrame, 13, 2, 3, 1);
    grid->addWidget(m_lblGenre, 14, 0, 1, 2);
    auto* genreRow = new QHBoxLayout;
    genreRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    genreRow->setSpacing(6);
    genreRow->addWidget(m_genre);
    grid->addLayout(genreRow, 15, 0, 1, 2);

    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    buttons->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    m_prev = new QPushButton(buttons);
    m_prev->setObjectName(QStringLiteral("pushButtonPrev"));
    m_next = new QPushButton(buttons);
    m_next->setObjectName(QStringLiteral("pushButtonNext"));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, buttons);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonRow->addWidget(m_prev);
    buttonRow->addWidget(m_next);
    buttonRow->addWidget(m_buttonBox);
    outer->addWidget(info);
    outer->addWidget(buttons);
}

// The order is a contract with numberField, and m_loadedNumbers is indexed the same way: position
// 1 is the track number in all three.
QList<QLineEdit*> DRID3EditDialog::numberEdits() const
{
    return {m_year, m_trackNumber, m_maxTrackNumber, m_discNumber, m_maxDiscNumber, m_bpm};
}

// Runs once from the constructor and again on each language change, so it may only replace texts
// and must leave the entered data alone. The genres are refilled last because their visible names
// are translated too.
void DRID3EditDialog::retranslate()
{
    setWindowTitle(QCoreApplication::translate("DRID3EditDialogClass", "ID3 Edit"));
    m_lblName->setText(QCoreApplication::translate("DRID3EditDialogClass", "Title:"));
    m_lblArtist->setText(QCoreApplication::translate("DRID3EditDialogClass", "Artist:"));
    m_lblAlbumArtist->setText(QCoreApplication::translate("DRID3EditDialogClass", "Album Artist:"));
    m_lblAlbum->setText(QCoreApplication::translate("DRID3EditDialogClass", "Album:"));
    m_lblGrouping->setText(QCoreApplication::translate("DRID3EditDialogClass", "Grouping:"));
    m_lblComposer->setText(QCoreApplication::translate("DRID3EditDialogClass", "Composer:"));
    m_lblComments->setText(QCoreApplication::translate("DRID3EditDialogClass", "Comments:"));
    m_lblGenre->setText(QCoreApplication::translate("DRID3EditDialogClass", "Genre:"));
    m_lblYear->setText(QCoreApplication::translate("DRID3EditDialogClass", "Year:"));
    m_lblTrackNumber->setText(QCoreApplication::translate("DRID3EditDialogClass", "Track Number:"));
    m_lblTrackOf->setText(QCoreApplication::translate("DRID3EditDialogClass", "of"));
    m_lblDiscNumber->setText(QCoreApplication::translate("DRID3EditDialogClass", "Disc Number:"));
    m_lblDiscOf->setText(QCoreApplication::translate("DRID3EditDialogClass", "of"));
    m_lblBPM->setText(QCoreApplication::translate("DRID3EditDialogClass", "BPM:"));
    m_prev->setText(QCoreApplication::translate("DRID3EditDialogClass", "Previous"));
    m_next->setText(QCoreApplication::translate("DRID3EditDialogClass", "Next"));
    fillGenres();
}

void DRID3EditDialog::fillGenres()
{
    // Refilled without a change signal, keeping the chosen genre and an appended one,
    // so a language change neither marks the item modified nor loses its genre.
    const QString chosen = m_genre->currentIndex() >= 0 ? m_genre->currentData().toString() : QString();
    // An item whose data is not among the built-in names was appended by selectGenre for a track
    // with its own genre. Such items are collected before clear() drops them.
    const QStringList known = genreNames();
    QStringList appended;
    for (int i = 0; i < m_genre->count(); ++i) {
        const QString name = m_genre->itemData(i).toString();
        if (!known.contains(name))
            appended << name;
    }
    const QSignalBlocker block(m_genre);
    m_genre->clear();
    // The visible text is translated, the item data stays English. Saving reads the data, so the
    // same genre is stored in every interface language.
    for (const char* g : kGenres)
        m_genre->addItem(tf(g), QString::fromUtf8(g));
    for (const QString& name : appended)
        m_genre->addItem(name, name);
    // Needed even when nothing was chosen: a combo box that was empty selects its first item once
    // one is added, which would show "Alternative" for a track without a genre.
    m_genre->setCurrentIndex(chosen.isEmpty() ? -1 : m_genre->findData(chosen));
}

// Shows a genre exactly as stored, so that saving does not alter it. "Rock" is found in the list,
// but "rock" differs in case and is appended as an item of its own. Appended items stay in the
// list for the tracks shown later. An empty genre selects nothing, which saveID3Info stores as an
// empty string.
void DRID3EditDialog::selectGenre(const QString& genre)
{
    if (genre.isEmpty()) {
        m_genre->setCurrentIndex(-1);
        return;
    }
    int index = m_genre->findData(genre, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        m_genre->addItem(genre, genre);
        index = m_genre->count() - 1;
    }
    m_genre->setCurrentIndex(index);
}

// A null thread is accepted and leaves the dialog without thumbnail notices; showArtwork still
// paints what the track holds at that moment. Each call adds a connection, so one call per dialog
// is enough.
void DRID3EditDialog::setThumbnailThread(FileThumbnailThread* thread)
{
    if (thread)
        connect(thread, &FileThumbnailThread::thumbnailDone, this, &DRID3EditDialog::onGotTrackThumbnail);
}

// Switches the dialog to another record and can be called repeatedly on an open dialog. It does
// not clear m_modified; only a save does, which is why onEditNext and onEditPrev save before they
// signal. The model, if given, must belong to the same row, since a save updates that row.
void DRID3EditDialog::setTrack(DRTrackModel* model, int row, DRTrack* track)
{
    m_model = model;
    m_row = row;
    m_track = track;
    loadID3Info();
    // Previous is off in row 0 and Next in the last row: with 5 rows, row 4 has no Next. Without a
    // model Next is off as well.
    m_prev->setEnabled(row > 0);
    m_next->setEnabled(model && row < model->rowCount() - 1);
}

void DRID3EditDialog::loadID3Info()
{
    if (!m_track || !m_track->restoreItem())
        return;
    RestoreItem* item = m_track->restoreItem();
    // From here to the end of the fill, dataChanged ignores the signals of the comments and genre
    // widgets. Without this, merely showing a track would mark it modified.
    m_filling = true;
    const char* texts[] = {item->title, item->artist, item->albumArtist, item->album, item->grouping, item->composer};
    QLineEdit* edits[] = {m_name, m_artist, m_albumArtist, m_album, m_grouping, m_composer};
    for (int i = 0; i < 6; ++i) {
        edits[i]->clear();
        edits[i]->setText(text(texts[i]));
    }
    m_loadedNumbers.clear();
    const QList<QLineEdit*> numbers = numberEdits();
    for (int i = 0; i < numbers.size(); ++i) {
        numbers[i]->clear();
        const int value = *numberField(item, i);
        // Zero and negative numbers count as unset and show as an empty field. The shown text is
        // remembered so that a save can tell an untouched field from an edited one.
        if (value > 0)
            numbers[i]->setText(QString::number(value));
        m_loadedNumbers << numbers[i]->text();
    }
    m_comments->clear();
    m_comments->setPlainText(text(item->comments));
    selectGenre(text(item->genre));
    // The picture follows 100 ms later, so it is drawn at the size the label has by then.
    // showArtwork reads m_track when it fires, so after a quick step to another track it paints
    // the current one. With the dialog as context, the timer does nothing once the dialog is gone.
    QTimer::singleShot(100, this, &DRID3EditDialog::showArtwork);
    m_filling = false;
}

void DRID3EditDialog::dataChanged()
{
    if (!m_filling)
        m_modified = true;
}

// Writes all texts trimmed, but only those numbers whose text changed. Title, artist, album and
// genre go through the track, the rest straight into its record. Afterwards the table row is
// refreshed and the modified flag cleared; without a track or record it returns early and the flag
// stays as it was.
void DRID3EditDialog::saveID3Info()
{
    if (!m_track || !m_track->restoreItem())
        return;
    RestoreItem* item = m_track->restoreItem();
    m_track->setTitle(m_name->text().trimmed());
    m_track->setArtist(m_artist->text().trimmed());
    m_track->setAlbum(m_album->text().trimmed());
    m_track->setGenre(m_genre->currentIndex() >= 0 ? m_genre->currentData().toString().trimmed() : QString());
    setAlbumartist(item, m_albumArtist->text().trimmed().toUtf8().constData());
    setGrouping(item, m_grouping->text().trimmed().toUtf8().constData());
    setComposer(item, m_composer->text().trimmed().toUtf8().constData());
    setComments(item, m_comments->toPlainText().trimmed().toUtf8().constData());
    // Only the numbers the user changed: an untouched field keeps its stored value,
    // also one the dialog shows empty (0 or below).
    const QList<QLineEdit*> numbers = numberEdits();
    // For example, a stored year of -1 loads as an empty field; left empty, it matches the
    // remembered text and stays -1. A year of 1999 that the user clears no longer matches, fails
    // to parse as a number and becomes 0.
    for (int i = 0; i < numbers.size(); ++i) {
        const QString now = numbers[i]->text().trimmed();
        if (i < m_loadedNumbers.size() && now == m_loadedNumbers.at(i))
            continue;
        bool ok = false;
        const qlonglong value = now.toLongLong(&ok);
        *numberField(item, i) = ok ? int(qBound<qlonglong>(0, value, qlonglong(INT_MAX))) : 0;
    }
    // The saved texts become the new reference, so a second save in the same dialog again compares
    // against what is now stored.
    m_loadedNumbers.clear();
    for (QLineEdit* e : numbers)
        m_loadedNumbers << e->text().trimmed();
    if (m_model)
        m_model->updateRow(m_row, m_track);
    m_modified = false;
}

// With nothing modified the record is not touched, yet the dialog still ends as Accepted.
void DRID3EditDialog::accept()
{
    if (m_modified)
        saveID3Info();
    QDialog::accept();
}

// Cancel and the Escape key both arrive here, so neither can drop changes without the question.
void DRID3EditDialog::reject() { alertDataChange(); }

// Returns true when the dialog was ended and false when the user chose to go on editing. It ends
// the dialog through done() because reject() is overridden to call this method and would recurse.
// Answering Yes saves and gives Accepted, No gives Rejected; an unmodified dialog closes as
// Rejected without a question.
bool DRID3EditDialog::alertDataChange()
{
    if (m_modified) {
        const auto answer =
                OvMessageBox::question(this, tr("Warning"), tr("ID3 data has been modified. Do you want to save?"),
                                       QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        if (answer == QDialogButtonBox::Yes) {
            saveID3Info();
            done(QDialog::Accepted);
            return true;
        }
        if (answer == QDialogButtonBox::No) {
            done(QDialog::Rejected);
            return true;
        }
        return false;
    }
    done(QDialog::Rejected);
    return true;
}

void DRID3EditDialog::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open after the user cancels the question. In the other
    // cases done() has already set the result.
    if (!alertDataChange())
        event->ignore();
}

void DRID3EditDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Saves without asking, then leaves the move to whoever handles the signal; row and track do not
// change here. The save must come first, while m_track and the fields still belong to the same
// record.
void DRID3EditDialog::onEditNext()
{
    if (m_modified)
        saveID3Info();
    emit editNextID3(this);
}

void DRID3EditDialog::onEditPrev()
{
    if (m_modified)
        saveID3Info();
    emit editPrevID3(this);
}

// The thread reports every finished track, so notices for others than the shown one are skipped. A
// match replaces the loading picture.
void DRID3EditDialog::onGotTrackThumbnail(DRTrack* track)
{
    if (track && track == m_track)
        paintArtwork(track);
}

void DRID3EditDialog::showArtwork()
{
    if (m_track)
        paintArtwork(m_track);
}

// Shows the artwork centred on black, or a placeholder when there is none. An image that is still
// null means "loading" until the track's thumbnail counts as loaded, and "no artwork" after that.
void DRID3EditDialog::paintArtwork(DRTrack* track)
{
    const QSize target = m_artwork->size();
    DeviceModel* model = DeviceModel::instance();
    const QString folder = QStringLiteral("%1/device_ico").arg(model ? model->productResourceRoot() : QString());
    const QString lang = OvResourceMgr::instance()->currentLanguage();
    const QImage art = track->artwork();
    // Prefers the picture in the current language and falls back to the English one. Placeholders
    // are stretched to fill the label, unlike real artwork.
    auto placeholder = [&](const QString& stem) {
        QString path = QStringLiteral("%1/%2_%3.png").arg(folder, stem, lang);
        if (!QFile::exists(path))
            path = QStringLiteral("%1/%2_en.png").arg(folder, stem);
        return QImage(path).scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    };
    QImage picture;
    if (art.isNull()) {
        picture = placeholder(track->isThumbnailLoaded() ? QStringLiteral("no_artwork_big")
                                                         : QStringLiteral("loading_artwork"));
    } else if (!target.isEmpty()) {
        // Keeps the proportions and leaves black bars: a 300 x 200 cover in a 120 x 120 label is
        // scaled to 120 x 80 and drawn at (0, 20). An empty target is excluded above because a
        // painter cannot draw on an image without a size.
        picture = QImage(target, QImage::Format_RGB888);
        picture.fill(Qt::black);
        const QImage scaled = art.scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
        QPainter painter(&picture);
        painter.drawImage((target.width() - scaled.width()) / 2, (target.height() - scaled.height()) / 2, scaled);
    }
    m_artwork->setPixmap(QPixmap::fromImage(picture));
}

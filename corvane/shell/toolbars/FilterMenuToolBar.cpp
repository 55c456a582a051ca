#include "shell/toolbars/FilterMenuToolBar.h"
#include "ui_FilterMenuToolBar.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/settings/ProductVariants.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

const char* const kAll = QT_TRANSLATE_NOOP("FilterMenuToolBar", "All");
const char* const kTitle = QT_TRANSLATE_NOOP("FilterMenuToolBar", "Title");
const char* const kArtist = QT_TRANSLATE_NOOP("FilterMenuToolBar", "Artist");
const char* const kAlbum = QT_TRANSLATE_NOOP("FilterMenuToolBar", "Album");
const char* const kGenre = QT_TRANSLATE_NOOP("FilterMenuToolBar", "Genre");

bool isContactList(int type)
{
    return isOneOf(type, {ItemType::Contacts, ItemType::ContactEntries, ItemType::BackupContacts});
}

} // namespace

FilterMenuToolBar::FilterMenuToolBar(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::FilterMenuToolBar>())
{
    m_ui->setupUi(this);
    m_ui->btnarr1->hide();
    m_ui->btnarr2->hide();
    m_ui->btnarr3->hide();
    m_ui->inputEdit->setEnabled(false);
    m_ui->btnserch->setEnabled(false);
    m_ui->btnclear->setEnabled(false);
    m_ui->inputEdit->setFocusPolicy(Qt::ClickFocus);
    createBtnserchMenu();
    if (!hasSearchBox()) {
        m_ui->btnclear->hide();
        m_ui->btnserch->hide();
        m_ui->inputEdit->hide();
    }

    connect(m_ui->inputEdit, &QLineEdit::textChanged, this, &FilterMenuToolBar::SearchTrack);
    connect(m_ui->inputEdit, &QLineEditFocus::outfocus, this, &FilterMenuToolBar::FocusOutEdit);
    connect(m_ui->btnclear, &QToolButton::clicked, this, &FilterMenuToolBar::OnBtnclearClicked);

    DeviceModel* model = DeviceModel::instance();
    connect(this, &FilterMenuToolBar::updateViewData, model, &DeviceModel::MenuInputEditChanged);
    connect(this, &FilterMenuToolBar::updateContactFilter, model, &DeviceModel::onUpdateContactFilter);
    connect(model, &DeviceModel::MenuInputEditEnable, this, &FilterMenuToolBar::InputEditEnable);
    connect(model, &DeviceModel::updateSubpartState, this, &FilterMenuToolBar::updateBtnserchMenu);
}

FilterMenuToolBar::~FilterMenuToolBar() = default;

void FilterMenuToolBar::createBtnserchMenu()
{
    if (m_rangeMenu)
        return;
    m_rangeMenu = new QMenu(this);
    m_rangeMenu->setObjectName(QStringLiteral("btnSearchMenu"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const auto add = [this, group](const char* name, void (FilterMenuToolBar::*slot)()) {
        QAction* entry = m_rangeMenu->addAction(tr(name));
        entry->setCheckable(true);
        entry->setData(QString::fromLatin1(name));
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, slot);
        return entry;
    };
    m_allAction = add(kAll, &FilterMenuToolBar::onAllClicked);
    m_titleAction = add(kTitle, &FilterMenuToolBar::onTitleClicked);
    m_artistAction = add(kArtist, &FilterMenuToolBar::onArtistClicked);
    m_albumAction = add(kAlbum, &FilterMenuToolBar::onAlbumClicked);
    m_genreAction = add(kGenre, &FilterMenuToolBar::onGenreClicked);
    m_rangeText = QString::fromLatin1(kAll);
    m_ui->btnserch->setMenu(m_rangeMenu);
    m_ui->btnserch->setPopupMode(QToolButton::InstantPopup);
    connect(m_rangeMenu, &QMenu::aboutToShow, this, &FilterMenuToolBar::onBtnserchMenuAboutToShow);
}

void FilterMenuToolBar::onBtnserchMenuAboutToShow()
{
    for (QAction* entry : m_rangeMenu->actions())
        entry->setChecked(entry->data().toString() == m_rangeText);
}

void FilterMenuToolBar::chooseRange(const QString& name, int range)
{
    m_rangeText = name;
    m_range = range;
    const QString text = m_ui->inputEdit->text();
    if (!text.isEmpty())
        sendSearch(text);
}

void FilterMenuToolBar::onAllClicked() { chooseRange(QString::fromLatin1(kAll), RangeAll); }
void FilterMenuToolBar::onTitleClicked() { chooseRange(QString::fromLatin1(kTitle), RangeTitle); }
void FilterMenuToolBar::onArtistClicked() { chooseRange(QString::fromLatin1(kArtist), RangeArtist); }
void FilterMenuToolBar::onAlbumClicked() { chooseRange(QString::fromLatin1(kAlbum), RangeAlbum); }
void FilterMenuToolBar::onGenreClicked() { chooseRange(QString::fromLatin1(kGenre), RangeGenre); }

void FilterMenuToolBar::updateBtnserchMenu(qint32 type) { m_itemType = type; }

void FilterMenuToolBar::sendSearch(const QString& text)
{
    // Contact lists are filtered by their own model; a range means nothing to them.
    if (isContactList(m_itemType))
        emit updateContactFilter(text);
    else
        emit updateViewData(text, m_range);
}

void FilterMenuToolBar::SearchTrack(QString text)
{
    m_textEmpty = text.isEmpty();
    if (m_beginPending && !m_textEmpty) {
        emit BeginLoadData();
        m_beginPending = false;
    }
    sendSearch(text);
    m_ui->btnclear->setEnabled(!m_textEmpty);
}

void FilterMenuToolBar::FocusInEdit() {}

void FilterMenuToolBar::FocusOutEdit()
{
    if (m_textEmpty)
        m_beginPending = true;
}

void FilterMenuToolBar::OnBtnclearClicked() { m_ui->inputEdit->clear(); }

void FilterMenuToolBar::InputEditEnable(int enable)
{
    if (!m_beginPending)
        m_ui->inputEdit->clear();
    m_ui->inputEdit->setEnabled(enable != 0);
    m_ui->btnserch->setEnabled(enable != 0);
    m_rangeText = QString::fromLatin1(kAll);
    m_range = RangeAll;
    if (isOneOf(m_itemType, {ItemType::CameraRoll, ItemType::PhotoAlbum, ItemType::Messages, ItemType::CallList,
                             ItemType::BackupSource, ItemType::BackupMessages, ItemType::BackupCallList,
                             ItemType::CameraRollPhotos})) {
        m_ui->inputEdit->setEnabled(false);
        m_ui->btnserch->setEnabled(false);
    } else if (isOneOf(m_itemType, {ItemType::CameraShots, ItemType::VoiceRecordings, ItemType::Contacts,
                                    ItemType::BackupContacts, ItemType::ContactEntries})) {
        m_ui->btnserch->setEnabled(false);
    }
}

void FilterMenuToolBar::retranslateRanges()
{
    for (QAction* entry : m_rangeMenu->actions())
        entry->setText(tr(entry->data().toString().toLatin1().constData()));
}

void FilterMenuToolBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslateRanges();
    }
}

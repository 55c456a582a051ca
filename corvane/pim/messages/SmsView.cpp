#include "pim/messages/SmsView.h"

#include "device/controller/DeviceModelHooks.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductVariants.h"
#include "device/utils/SharedUtils.h"
#include "device/utils/WideText.h"
#include "pim/contacts/ContactModel.h"
#include "pim/export/IPhoneTransferResultDlg.h"
#include "pim/export/smsSaveMegTypeDialog.h"
#include "pim/messages/SMSChartDelegate.h"
#include "pim/messages/SMSChartItem.h"
#include "pim/messages/SMSContactDelegate.h"
#include "pim/messages/SMSContactItem.h"
#include "pim/messages/SmsChartModel.h"
#include "pim/messages/SmsPlayHelper.h"
#include "pim/messages/SmsSaveThread.h"

#include <OvDialogContainer.h>
#include <OvFileUtils.h>
#include <OvMessageBox.h>

#include <transfer/IIPod.h>

#include <transfer/PimData.h>
#include <transfer/PimRecords.h>

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

bool SmsView::isReceived(int flags) { return flags == 0 || flags == 2 || flags == 12289 || flags == 77825; }

QString SmsView::directionWord(int flags) { return isReceived(flags) ? tr("From ") : tr("To "); }

bool SmsView::newerConversation(const SmsConversation* a, const SmsConversation* b)
{
    return a && b && a->latest && b->latest && a->latest->date > b->latest->date;
}

QList<SmsConversation*> SmsView::listedConversations(const SmsListData* root)
{
    QList<SmsConversation*> out;
    for (SmsConversation* c = root ? root->first : nullptr; c; c = c->next) {
        if (c->group && c->group->valid != 0)
            out.append(c);
    }
    std::sort(out.begin(), out.end(), &SmsView::newerConversation);
    return out;
}

QString SmsView::conversationName(const SmsConversation* conversation)
{
    QString name;
    for (const SmsNode* n = conversation ? conversation->participants : nullptr; n; n = n->next) {
        const auto* who = static_cast<const SmsParticipant*>(n->record);
        if (!who)
            continue;
        const QString part = who->contact ? ContactModel::recordDisplayName(who->contact->record)
                                          : QString::fromUtf8(who->address ? who->address : "");
        if (!name.isEmpty())
            name += QStringLiteral(", ");
        name += part;
    }
    return name;
}

QList<SmsAttachment*> SmsView::attachmentsOf(const SmsConversation* conversation, const SmsMessage* message)
{
    QList<SmsAttachment*> out;
    if (!conversation || !message)
        return out;
    for (const SmsNode* n = conversation->attachments; n; n = n->next) {
        auto* a = static_cast<SmsAttachment*>(n->record);
        if (a && a->messageId == message->id)
            out.append(a);
    }
    return out;
}

SmsView::AttachmentKind SmsView::attachmentKind(const QString& mimeType)
{
    if (mimeType.contains(QLatin1String("image")))
        return PictureAttachment;
    if (mimeType.contains(QLatin1String("video")) || mimeType.contains(QLatin1String("audio")))
        return MediaAttachment;
    if (mimeType.contains(QLatin1String("text")))
        return TextAttachment;
    return OtherAttachment;
}

QString SmsView::attachmentExtension(const QString& fileName)
{
    const int dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? QStringLiteral(".unknow") : fileName.mid(dot);
}

namespace {

// Stand-ins drawn while the skin sets no picture, so the page is usable without one.
QPixmap drawnPicture(const QByteArray& property, int index)
{
    auto canvas = [](int w, int h) {
        QPixmap p(w, h);
        p.fill(Qt::transparent);
        return p;
    };
    if (property == "chartRecvMsgImage" || property == "chartSendMsgImage" || property == "contactDeleteImage") {
        QPixmap p = canvas(30, 30);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        QColor fill = property == "chartRecvMsgImage" ? QColor(229, 229, 234) : QColor(52, 120, 246);
        if (property == "contactDeleteImage")
            fill = index ? QColor(160, 20, 20) : QColor(215, 40, 40);
        else if (index == 1)
            fill = property == "chartRecvMsgImage" ? QColor(210, 230, 210) : QColor(52, 170, 90);
        g.setPen(Qt::NoPen);
        g.setBrush(fill);
        g.drawRoundedRect(QRectF(0.5, 0.5, 29, 29), 10, 10);
        return p;
    }
    if (property == "contactHVLineImage") {
        QPixmap p = canvas(18, 18);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(215, 40, 40));
        g.drawEllipse(QRectF(1, 1, 16, 16));
        g.setBrush(Qt::white);
        if (index == 1)
            g.drawRect(QRectF(8, 4, 2, 10));
        else
            g.drawRect(QRectF(4, 8, 10, 2));
        return p;
    }
    if (property == "chartCheckMsgImage") {
        QPixmap p = canvas(18, 18);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(120, 120, 120), 1.5));
        g.setBrush(index == 0 ? QColor(52, 120, 246) : QColor(Qt::white));
        g.drawEllipse(QRectF(1, 1, 16, 16));
        if (index == 0) {
            g.setPen(QPen(Qt::white, 2));
            g.drawPolyline(QPolygonF({QPointF(5, 9), QPointF(8, 12), QPointF(13, 6)}));
        }
        return p;
    }
    if (property == "chartEditLineImage") {
        QPixmap p(4, 1);
        p.fill(QColor(210, 210, 210));
        return p;
    }
    if (property == "sendMsgFailedImage") {
        QPixmap p = canvas(18, 18);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(215, 40, 40));
        g.drawEllipse(QRectF(1, 1, 16, 16));
        g.setPen(Qt::white);
        g.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, QStringLiteral("!"));
        return p;
    }
    if (property == "chartMediaImage") {
        // 0 video, 1 audio, 2 video under the mouse, 3 audio under the mouse.
        QPixmap p = canvas(64, 48);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(index >= 2 ? QColor(70, 70, 70) : QColor(110, 110, 110));
        g.drawRoundedRect(QRectF(0, 0, 64, 48), 6, 6);
        g.setBrush(Qt::white);
        if (index % 2 == 0) {
            g.drawPolygon(QPolygonF({QPointF(26, 14), QPointF(26, 34), QPointF(42, 24)}));
        } else {
            g.drawEllipse(QRectF(22, 28, 10, 8));
            g.drawRect(QRectF(30, 12, 2, 20));
            g.drawRect(QRectF(30, 12, 10, 3));
        }
        return p;
    }
    return {};
}

const char* pictureOfBorder(const QByteArray& borderProperty)
{
    if (borderProperty == "chartRecvMsgImageBorder")
        return "chartRecvMsgImage";
    if (borderProperty == "chartSendMsgImageBorder")
        return "chartSendMsgImage";
    return "contactDeleteImage";
}

} // namespace

QPixmap SmsView::stylePicture(const char* property, int index) const
{
    const QString paths = this->property(property).toString();
    const QString key = QString::fromLatin1(property) + QLatin1Char('#') + QString::number(index);
    auto found = m_pictures.constFind(key);
    if (found != m_pictures.constEnd())
        return *found;
    QPixmap picture;
    if (paths.isEmpty()) {
        picture = drawnPicture(property, index);
    } else {
        const QStringList parts = paths.split(QLatin1Char('*'));
        if (index >= 0 && index < parts.size())
            picture.load(parts.at(index).trimmed());
    }
    m_pictures.insert(key, picture);
    return picture;
}

QRect SmsView::styleBorder(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    QRect margins;
    margins.setCoords(v[3], v[0], v[1], v[2]);
    return margins;
}

QRect SmsView::styleMargins(const char* borderProperty) const
{
    const QByteArray name(borderProperty);
    if (property(pictureOfBorder(name)).toString().isEmpty()) {
        QRect drawn;
        drawn.setCoords(10, 8, 10, 8);
        return drawn;
    }
    const QRect m = styleBorder(property(borderProperty).toString());
    QRect out;
    out.setCoords(std::max(0, m.left()), std::max(0, m.top()), std::max(0, m.right()), std::max(0, m.bottom()));
    return out;
}

SmsView::SmsView(SmsChartModel* chatModel, QWidget* parent)
    : QFrame(parent)
    , m_chatModel(chatModel)
{
    setObjectName(QStringLiteral("SmsView"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    auto makeBar = [this](const char* name) {
        auto* bar = new QFrame(this);
        bar->setObjectName(QLatin1String(name));
        auto* layout = new QHBoxLayout(bar);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        return bar;
    };
    auto makeButton = [](QWidget* bar, const char* name) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    QFrame* contactBar = makeBar("frmSmsContactBar");
    m_contactBar = contactBar;
    m_btnContactCompleted = makeButton(contactBar, "btnContactCompleted");
    m_btnContactEdit = makeButton(contactBar, "btnContactEdit");
    contactBar->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    contactBar->layout()->addWidget(m_btnContactCompleted);
    contactBar->layout()->addWidget(m_btnContactEdit);

    QFrame* chartBar = makeBar("frmSmsChartBar");
    m_chartBar = chartBar;
    m_btnChartTransfer = makeButton(chartBar, "btnChartTransfer");
    m_btnChartDelete = makeButton(chartBar, "btnChartDelete");
    m_btnChartDelete->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_btnChartCancel = makeButton(chartBar, "btnChartCancel");
    m_btnChartEdit = makeButton(chartBar, "btnChartEdit");
    chartBar->layout()->addWidget(m_btnChartTransfer);
    chartBar->layout()->addWidget(m_btnChartDelete);
    chartBar->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    chartBar->layout()->addWidget(m_btnChartCancel);
    chartBar->layout()->addWidget(m_btnChartEdit);

    m_contactList = new QListWidget(this);
    m_contactList->setObjectName(QStringLiteral("listSMSContact"));
    m_chatView = new QListView(this);
    m_chatView->setObjectName(QStringLiteral("listSMSChart"));
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_contactList), static_cast<QAbstractItemView*>(m_chatView)}) {
        static_cast<QFrame*>(view)->setFrameShape(QFrame::NoFrame);
        static_cast<QFrame*>(view)->setFrameShadow(QFrame::Plain);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setMouseTracking(true);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    m_contactList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chatView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows are measured in batches as the view lays them out, so a long chat paints at once.
    m_chatView->setLayoutMode(QListView::Batched);
    m_chatView->setBatchSize(200);
    m_chatView->setSelectionMode(QAbstractItemView::ExtendedSelection);

    m_contactDelegate = new SMSContactDelegate(this);
    m_contactDelegate->setPage(this);
    m_contactList->setItemDelegate(m_contactDelegate);
    m_chartDelegate = new SMSChartDelegate(this);
    m_chartDelegate->setPage(this);
    m_chartDelegate->setModel(chatModel);
    m_chatView->setItemDelegate(m_chartDelegate);
    if (chatModel) {
        m_chatView->setModel(chatModel->sourceModel());
        connect(m_chatView->selectionModel(), &QItemSelectionModel::currentChanged, chatModel,
                &SmsChartModel::onCurrentChanged);
        connect(m_chatView->selectionModel(), &QItemSelectionModel::selectionChanged, chatModel,
                &SmsChartModel::onSelectionChanged);
        m_playHelper = new SmsPlayHelper(m_chatView, chatModel);
    }

    grid->addWidget(contactBar, 0, 0);
    grid->addWidget(chartBar, 0, 1);
    grid->addWidget(m_contactList, 1, 0);
    grid->addWidget(m_chatView, 1, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 4);

    m_btnChartTransfer->hide();
    m_btnContactCompleted->hide();
    m_btnChartCancel->hide();
    m_btnChartDelete->hide();
    connect(m_btnContactEdit, &QToolButton::clicked, this, [this] { setContactEditMode(true); });
    connect(m_btnContactCompleted, &QToolButton::clicked, this, [this] { setContactEditMode(false); });
    connect(m_btnChartEdit, &QToolButton::clicked, this, [this] { setChartEditMode(true); });
    connect(m_btnChartCancel, &QToolButton::clicked, this, [this] { setChartEditMode(false); });
    connect(m_btnChartDelete, &QToolButton::clicked, this,
            [this] { QTimer::singleShot(1, this, [this] { deleteCheckedMessages(); }); });
    connect(m_contactList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_clearing)
            selectConversation(row);
    });
    connect(m_contactList, &QListWidget::customContextMenuRequested, this, [this](const QPoint&) {
        if (!m_contactList->currentItem())
            return;
        QMenu menu(this);
        connect(menu.addAction(tr("Export all messages of the contact.")), &QAction::triggered, this,
                &SmsView::transfergroupmsg);
        runMenu(&menu);
    });
    connect(m_chatView, &QListView::customContextMenuRequested, this, [this](const QPoint&) {
        QMenu menu(this);
        QAction* current = menu.addAction(tr("Export the current message."));
        // Without a chosen message the export would ask for a folder and write nothing.
        current->setEnabled(hasSelectedMessage());
        connect(current, &QAction::triggered, this, &SmsView::transferitemmsg);
        runMenu(&menu);
    });
    connect(m_contactList, &QListWidget::entered, this, [this](const QModelIndex& index) {
        if (!index.isValid())
            return;
        QToolTip::hideText();
        if (index.data(SMSContactItem::ElidedRole).toInt() == 2)
            QToolTip::showText(QCursor::pos(), index.data(SMSContactItem::NameRole).toString(), m_contactList);
    });
    retranslate();
    updateButtons();
}

SmsView::~SmsView() { clear(); }

void SmsView::runMenu(QMenu* menu)
{
    m_openMenu = menu;
    menu->exec(QCursor::pos());
    m_openMenu = nullptr;
}

bool SmsView::hasSelectedMessage() const
{
    if (!m_chatModel || !m_contactList->currentItem() || m_chatModel->selectedIndexes().isEmpty())
        return false;
    auto* item = dynamic_cast<SMSChartItem*>(m_chatModel->itemFromIndex(m_chatModel->selectedIndexes().first()));
    return item && item->messageRecord();
}

void SmsView::retranslate()
{
    m_btnContactCompleted->setText(tr("Done"));
    m_btnContactEdit->setText(tr("Edit"));
    m_btnChartTransfer->setText(tr("Transfer"));
    m_btnChartCancel->setText(tr("Cancel"));
    m_btnChartEdit->setText(tr("Edit"));
    updateButtons();
}

void SmsView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

SmsListData* SmsView::currentRoot() const { return static_cast<SmsListData*>(m_source.currentRoot()); }

bool SmsView::loadDevice(IIPodPlaylist* playlistObject)
{
    clear();
    return m_source.loadDevice(playlistObject, this) && fill();
}

bool SmsView::loadDevice(IIPod* device, IIPodPlaylist* playlistObject)
{
    const QString label = device ? SmsSaveThread::safeName(readWideText<500>(
                                  [device](wchar_t* buffer, int length) { return device->deviceName(buffer, length); }))
                                 : QString();
    const bool ok = loadDevice(playlistObject);
    if (ok)
        m_deviceLabel = label;
    return ok;
}

bool SmsView::openBackup(BackupContactReader* reader, const QString& folder)
{
    clear();
    if (!m_source.openBackup(reader, folder))
        return false;
    QString name = QDir::fromNativeSeparators(folder);
    while (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    m_backupName = name.section(QLatin1Char('/'), -1);
    return fill();
}

void SmsView::clear()
{
    // A menu of the rows that go would act on a list that is no longer shown.
    if (QMenu* menu = m_openMenu)
        menu->close();
    setChartEditMode(false);
    setContactEditMode(false);
    m_clearing = true;
    m_contactList->clear();
    if (m_chatModel)
        m_chatModel->clear();
    m_clearing = false;
    m_currentGroupId = -1;
    m_source.clear();
    m_backupName.clear();
    m_deviceLabel.clear();
    updateButtons();
}

bool SmsView::fill()
{
    SmsListData* root = currentRoot();
    if (!root)
        return false;
    m_clearing = true;
    for (SmsConversation* c : listedConversations(root)) {
        auto* item = new SMSContactItem(m_contactList);
        item->setConversation(c, m_contactEditMode);
    }
    m_clearing = false;
    m_contactList->setCurrentRow(-1);
    if (m_contactList->count() > 0)
        m_contactList->setCurrentRow(0);
    updateButtons();
    return true;
}

bool SmsView::selectConversation(int row)
{
    setChartEditMode(false);
    auto* item = dynamic_cast<SMSContactItem*>(m_contactList->item(row));
    if (!item || !m_chatModel)
        return false;
    if (m_contactList->currentRow() != row) {
        m_contactList->setCurrentRow(row);
        return true;
    }
    m_currentGroupId = item->groupId();
    showConversation(item->conversation());
    updateButtons();
    return true;
}

void SmsView::showConversation(SmsConversation* conversation)
{
    if (!m_chatModel)
        return;
    m_clearing = true;
    m_chatModel->clear();
    m_clearing = false;
    fillChat(conversation);
    m_chatView->scrollToBottom();
}

void SmsView::fillChat(SmsConversation* conversation)
{
    if (!conversation || !m_chatModel)
        return;
    QHash<int, QMap<int, SmsAttachment*>> groups;
    QHash<int, int> firstOrder;
    for (SmsNode* n = conversation->attachments; n; n = n->next) {
        auto* a = static_cast<SmsAttachment*>(n->record);
        if (!a)
            continue;
        groups[a->messageId][a->order] = a;
        auto it = firstOrder.find(a->messageId);
        if (it == firstOrder.end() || a->order < *it)
            firstOrder[a->messageId] = a->order;
    }
    QDateTime lastDate;
    for (SmsNode* n = conversation->messages; n && n->record; n = n->next) {
        auto* m = static_cast<SmsMessage*>(n->record);
        const QDateTime date = QDateTime::fromSecsSinceEpoch(m->date).toLocalTime();
        bool needDateRow = false;
        if (!lastDate.isValid() || lastDate != date) {
            lastDate = date;
            needDateRow = true;
        }
        auto addDateRow = [&] {
            if (!needDateRow)
                return;
            needDateRow = false;
            auto* row = new SMSChartItem(this);
            row->setDateRow(date, m_chartEditMode);
            m_chatModel->appendPending(row);
            m_chatModel->countDateRow();
        };
        auto addItem = [&](SmsAttachment* a, bool subject) {
            auto* item = new SMSChartItem(this);
            item->setMessage(m, m_chartEditMode, a, subject);
            m_chatModel->appendPending(item);
        };
        if (m->type == 2 || m->type == 3) {
            addDateRow();
            addItem(nullptr, true);
        }
        if (m->text && *m->text) {
            addDateRow();
            addItem(nullptr, false);
        }
        // A message with text keeps its pictures and media too: they follow its text.
        if (groups.contains(m->id)) {
            const QMap<int, SmsAttachment*>& attachments = groups[m->id];
            int k = firstOrder.value(m->id, 0);
            addDateRow();
            for (int i = 0; i < attachments.size(); ++i, ++k)
                addItem(attachments.value(k, nullptr), false);
        }
    }
    m_chatModel->loadListData();
}

void SmsView::setContactEditMode(bool on)
{
    if (on && m_chartEditMode)
        return;
    m_contactEditMode = on;
    m_btnContactEdit->setVisible(!on);
    m_btnContactCompleted->setVisible(on);
    for (int i = 0; i < m_contactList->count(); ++i) {
        if (auto* item = dynamic_cast<SMSContactItem*>(m_contactList->item(i)))
            item->setEditMode(on);
    }
    m_contactList->viewport()->update();
    updateButtons();
}

void SmsView::setChartEditMode(bool on)
{
    if (on && m_contactEditMode)
        return;
    m_btnChartEdit->setVisible(!on);
    m_btnChartCancel->setVisible(on);
    m_btnChartDelete->setVisible(on);
    m_btnChartDelete->setEnabled(false);
    if (m_chatModel) {
        QStandardItemModel* source = m_chatModel->sourceModel();
        for (int r = 0; r < source->rowCount(); ++r) {
            if (auto* item = dynamic_cast<SMSChartItem*>(source->item(r)))
                item->setEditMode(on);
        }
    }
    m_chartEditMode = on;
    m_chatView->viewport()->update();
    updateButtons();
}

int SmsView::checkedCount() const
{
    int n = 0;
    if (!m_chatModel)
        return 0;
    QStandardItemModel* source = m_chatModel->sourceModel();
    for (int r = 0; r < source->rowCount(); ++r) {
        auto* item = dynamic_cast<SMSChartItem*>(source->item(r));
        if (item && item->checkState() == 2)
            ++n;
    }
    return n;
}

void SmsView::updateButtons()
{
    // Deleting edits a backup only; a device's messages are shown, never changed, so
    // their page shows no edit bars at all.
    const bool editable = m_source.fromBackup();
    m_contactBar->setVisible(editable);
    m_chartBar->setVisible(editable);
    m_btnChartEdit->setEnabled(!m_contactEditMode && editable && m_currentGroupId >= 0);
    m_btnContactEdit->setEnabled(!m_chartEditMode && editable && m_contactList->count() > 0);
    const int n = checkedCount();
    m_btnChartDelete->setText(n > 0 ? tr("Delete (%1)").arg(n) : tr("Delete"));
    m_btnChartDelete->setEnabled(n > 0);
}

void SmsView::onChartItemCheckStateChanged(const QModelIndex& index)
{
    if (!m_chatModel || !dynamic_cast<SMSChartItem*>(m_chatModel->itemFromIndex(index)))
        return;
    m_chatView->update(index);
    updateButtons();
}

void SmsView::onContactItemHLineClicked(const QModelIndex& index)
{
    auto* item = dynamic_cast<SMSContactItem*>(m_contactList->item(index.row()));
    if (!item)
        return;
    for (int i = 0; i < m_contactList->count(); ++i) {
        auto* other = dynamic_cast<SMSContactItem*>(m_contactList->item(i));
        if (other && other->isDeleteArmed()) {
            other->setDeleteArmed(false);
            m_contactList->update(m_contactList->model()->index(i, 0));
            break;
        }
    }
    item->setDeleteArmed(true);
    m_contactList->update(index);
}

void SmsView::onContactItemVLineClicked(const QModelIndex& index)
{
    auto* item = dynamic_cast<SMSContactItem*>(m_contactList->item(index.row()));
    if (!item)
        return;
    item->setDeleteArmed(false);
    m_contactList->update(index);
}

void SmsView::onContactItemDeleteClicked(const QModelIndex& index)
{
    auto* item = dynamic_cast<SMSContactItem*>(m_contactList->item(index.row()));
    if (!item)
        return;
    const int groupId = item->groupId();
    // Later, so the delegate's event handling ends before its rows go.
    QTimer::singleShot(1, this, [this, groupId] { deleteConversation(groupId); });
}

void SmsView::reloadKeepingGroup(int groupId)
{
    m_clearing = true;
    m_contactList->clear();
    if (m_chatModel)
        m_chatModel->clear();
    m_clearing = false;
    m_currentGroupId = -1;
    SmsListData* root = currentRoot();
    m_clearing = true;
    for (SmsConversation* c : listedConversations(root)) {
        auto* item = new SMSContactItem(m_contactList);
        item->setConversation(c, m_contactEditMode);
    }
    m_clearing = false;
    int row = -1;
    for (int i = 0; i < m_contactList->count(); ++i) {
        if (static_cast<SMSContactItem*>(m_contactList->item(i))->groupId() == groupId)
            row = i;
    }
    if (row < 0 && m_contactList->count() > 0)
        row = 0;
    m_contactList->setCurrentRow(-1);
    if (row >= 0)
        m_contactList->setCurrentRow(row);
    updateButtons();
}

namespace {

int neighbourGroup(QListWidget* list, int groupId)
{
    for (int i = 0; i < list->count(); ++i) {
        if (static_cast<SMSContactItem*>(list->item(i))->groupId() != groupId)
            continue;
        if (list->count() == 1)
            return -1;
        const int other = i + 1 < list->count() ? i + 1 : i - 1;
        return static_cast<SMSContactItem*>(list->item(other))->groupId();
    }
    return -1;
}

} // namespace

bool SmsView::deleteConversation(int groupId)
{
    BackupContactReader* reader = m_source.reader();
    if (!m_source.fromBackup() || !reader || groupId < 0)
        return false;
    const int keep = m_currentGroupId == groupId ? neighbourGroup(m_contactList, groupId) : m_currentGroupId;
    // The reader reads the backup again after a change, which frees the records the rows
    // point to: the rows go first.
    m_clearing = true;
    m_contactList->clear();
    if (m_chatModel)
        m_chatModel->clear();
    m_clearing = false;
    const bool ok = reader->deleteConversation(groupId, 1);
    reloadKeepingGroup(keep);
    return ok;
}

bool SmsView::deleteCheckedMessages()
{
    BackupContactReader* reader = m_source.reader();
    if (!m_source.fromBackup() || !reader || !m_chatModel)
        return false;
    std::vector<int> messageIds;
    std::vector<int> attachmentIds;
    int groupId = -1;
    bool allPlain = true;
    QStandardItemModel* source = m_chatModel->sourceModel();
    for (int r = 0; r < source->rowCount(); ++r) {
        auto* item = dynamic_cast<SMSChartItem*>(source->item(r));
        if (!item || item->checkState() != 2 || !item->messageRecord())
            continue;
        SmsMessage* m = item->messageRecord();
        messageIds.push_back(m->id);
        attachmentIds.push_back(item->attachment() && item->attachment()->id >= 1 ? item->attachment()->id : -1);
        groupId = m->groupId;
        allPlain = allPlain && m->type == 0;
    }
    const int n = int(messageIds.size());
    if (n == 0)
        return false;
    const int shown = m_currentGroupId;
    const int fallback = neighbourGroup(m_contactList, shown);
    const bool everything = n == m_chatModel->messageRowCount() && allPlain;
    m_clearing = true;
    m_contactList->clear();
    m_chatModel->clear();
    m_clearing = false;
    // Every row checked: the conversation goes as a whole; its messages are gone with it.
    const bool ok = everything ? reader->deleteConversation(groupId, 1)
                               : reader->deleteMessages(messageIds.data(), attachmentIds.data(), n);
    bool stillThere = false;
    for (SmsConversation* c : listedConversations(currentRoot()))
        stillThere = stillThere || (c->group && c->group->groupId == shown);
    reloadKeepingGroup(stillThere ? shown : fallback);
    if (stillThere)
        setChartEditMode(true);
    return ok;
}

void SmsView::requestDelayedPlay(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    ++m_playRequests;
    if (!m_playSupported)
        return;
    QTimer::singleShot(1000, this, [this] {
        if (m_playRequests > 0)
            emit playselection();
        m_playRequests = 0;
    });
}

bool SmsView::saveMessagesInThread(SmsListData* root, const QString& path, int mode)
{
    m_failedAttachments.clear();
    if (mode < 1 || mode > 3)
        return false;
    SmsSaveThread job;
    job.setTreeJob(root, path, mode);
    DeviceModelHooks::runWhile(&job, this, tr("Processing"));
    m_failedAttachments = job.failedAttachments();
    return job.result();
}

bool SmsView::exportMessages(const QString& path, int mode) { return saveMessagesInThread(currentRoot(), path, mode); }

QString SmsView::exportSelectedConversation(const QString& base, int mode)
{
    m_failedAttachments.clear();
    m_lastExportError.clear();
    auto* item = dynamic_cast<SMSContactItem*>(m_contactList->currentItem());
    if (!item || !item->conversation() || !m_chatModel || mode < 1 || mode > 3)
        return {};
    const QString name = SmsSaveThread::safeName(conversationName(item->conversation()));
    if (name.isEmpty() || !QDir().mkpath(base))
        return {};
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm"));
    const QString path = base + QStringLiteral("/SMS_") + name + QLatin1Char('_') + stamp + QStringLiteral(".txt");
    const QString folder = base + QStringLiteral("/SMS_") + name + QLatin1Char('_') + stamp;
    SmsSaveThread job;
    job.setConversationJob(m_chatModel, path, name, folder, mode);
    DeviceModelHooks::runWhile(&job, this, tr("Processing"));
    m_failedAttachments = job.failedAttachments();
    if (!job.result()) {
        m_lastExportError = tr("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(path));
        return {};
    }
    return path;
}

void SmsView::transfergroupmsg()
{
    int mode = 0;
    {
        OvDialogContainer<smsSaveMegTypeDialog> options(this, true);
        options.m_pContent->showPage(0);
        mode = options.exec();
    }
    if (mode < 1 || mode > 3)
        return;
    const QString base = exportDestinationDir + QStringLiteral("/SMS");
    if (exportSelectedConversation(base, mode).isEmpty()) {
        if (!m_lastExportError.isEmpty())
            OvMessageBox::warning(this, tr("Information"), m_lastExportError);
        return;
    }
    if (!m_failedAttachments.isEmpty()) {
        OvMessageBox::warning(
                this, tr("Information"),
                tr("These attachments could not be written:\n%1").arg(m_failedAttachments.join(QLatin1Char('\n'))));
    }
    const QString label = exportLabel();
    OvDialogContainer<IPhoneTransferResultDlg> result(this, true);
    result.m_pContent->setResult(tr("Transfer Results"), tr("Transfer SMS in %1 Successfully.\n").arg(label), false);
    result.m_pContent->setFolderPath(base);
    result.exec();
}

namespace {

SmsView::FolderAsker& folderAsker()
{
    static SmsView::FolderAsker asker = [](QWidget* parent, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, SmsView::tr("Select Folder"), start,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    return asker;
}

} // namespace

void SmsView::setFolderAsker(FolderAsker asker)
{
    if (asker)
        folderAsker() = std::move(asker);
}

QString SmsView::chooseExportFolder()
{
    QString folder;
    if (exportsToComputer()) {
        folder = exportDestinationDir + QStringLiteral("/SMS");
    } else {
        QString start = ConverterOptionHolder::instance()->lastVideoFolder();
        if (start.isEmpty())
            start = currentPreferences.destinationDirectory;
        const QString chosen = folderAsker()(this, start);
        if (chosen.isEmpty())
            return {};
        if (!OvFileUtils::isFolderPathWritable(chosen)) {
            OvMessageBox::information(this, tr("Information"),
                                      tr("\"%1\" is not writable. Please select another one.").arg(chosen),
                                      QDialogButtonBox::Ok);
            return {};
        }
        ConverterOptionHolder::instance()->setLastVideoFolder(chosen);
        folder = chosen + QStringLiteral("/SMS");
    }
    if (!QDir().mkpath(folder)) {
        m_lastExportError = tr("The folder \"%1\" could not be made.").arg(QDir::toNativeSeparators(folder));
        return {};
    }
    return folder;
}

QString SmsView::exportCurrentMessage(const QString& folder)
{
    m_lastExportError.clear();
    m_failedAttachments.clear();
    auto* row = dynamic_cast<SMSContactItem*>(m_contactList->currentItem());
    const QString name =
            row && row->conversation() ? SmsSaveThread::safeName(conversationName(row->conversation())) : QString();
    if (name.isEmpty() || !m_chatModel || m_chatModel->selectedIndexes().isEmpty())
        return {};
    const QModelIndex index = m_chatModel->selectedIndexes().first();
    auto* item = dynamic_cast<SMSChartItem*>(m_chatModel->itemFromIndex(index));
    if (!item)
        return {};
    return exportItem(item, index.row(), name, folder);
}

QString SmsView::exportItem(SMSChartItem* item, int row, const QString& name, const QString& folder)
{
    SmsMessage* m = item ? item->messageRecord() : nullptr;
    if (!m)
        return {};
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm"));
    const QString textPath = folder + QStringLiteral("/SMS_") + name + QLatin1Char('_') + QString::number(row)
                             + QLatin1Char('_') + stamp + QStringLiteral(".txt");
    SmsAttachment* a = item->attachment();
    // A row of its own for an attachment exports that attachment, also when its message
    // has a text (the text has a row of its own).
    if (item->isSubjectRow() || !a) {
        if (!SmsSaveThread::writeCurrentMessage(textPath, name, m, nullptr)) {
            m_lastExportError = tr("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(textPath));
            return {};
        }
        return textPath;
    }
    if (!a->data || a->size <= 0 || !a->mimeType || !*a->mimeType)
        return {};
    if (QByteArray(a->mimeType).contains("text")) {
        if (!SmsSaveThread::writeCurrentMessage(textPath, name, m, a)) {
            m_lastExportError = tr("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(textPath));
            return {};
        }
        return textPath;
    }
    SmsSaveThread job;
    job.setAttachmentJob(a, name, folder);
    DeviceModelHooks::runWhile(&job, this, tr("Processing"));
    if (job.savedPath().isEmpty()) {
        m_failedAttachments = job.failedAttachments();
        m_lastExportError =
                tr("The attachment could not be written into \"%1\".").arg(QDir::toNativeSeparators(folder));
    }
    return job.savedPath();
}

void SmsView::transferitemmsg()
{
    m_lastExportError.clear();
    const QString folder = chooseExportFolder();
    if (folder.isEmpty()) {
        if (!m_lastExportError.isEmpty())
            OvMessageBox::warning(this, tr("Information"), m_lastExportError);
        return;
    }
    if (exportCurrentMessage(folder).isEmpty()) {
        // Nothing selected ends the export quietly; a file that could not be written
        // is said.
        if (!m_lastExportError.isEmpty())
            OvMessageBox::warning(this, tr("Information"), m_lastExportError);
        return;
    }
    OvDialogContainer<IPhoneTransferResultDlg> result(this, true);
    result.m_pContent->setResult(tr("Transfer Results"), tr("Transfer SMS in %1 Successfully.\n").arg(exportLabel()),
                                 false);
    result.m_pContent->setFolderPath(folder);
    result.exec();
}

#include "pim/contacts/ContactModel.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/utils/SharedUtils.h"
#include "pim/records/ContactLabels.h"

#include <transfer/PimRecords.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

int s_displayOrder = 2;
int s_sortOrder = 2;

QString utf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// Each part that is there (even empty) adds its text and a blank; a missing part adds nothing.
void addPart(QString* out, const char* part, bool blank = true)
{
    if (!part)
        return;
    out->append(QString::fromUtf8(part));
    if (blank)
        out->append(QLatin1Char(' '));
}

QString buildName(const char* prefix, const char* first, const char* middle, const char* last, const char* suffix,
                  bool blankAfterSuffix)
{
    QString name;
    addPart(&name, prefix);
    if (s_displayOrder == 1) {
        addPart(&name, first);
        addPart(&name, middle);
        addPart(&name, last);
    } else {
        addPart(&name, last);
        addPart(&name, first);
        addPart(&name, middle);
    }
    addPart(&name, suffix, blankAfterSuffix);
    return name.trimmed();
}

// The first non-empty value of a property type of a plain contact.
QString firstValueOfType(const ContactNode* node, int type)
{
    for (const ContactPropertyNode* p = node->firstProperty; p; p = p->next) {
        if (p->property && p->property->type == type) {
            const QString value = utf8(p->property->value).trimmed();
            if (!value.isEmpty())
                return value;
        }
    }
    return QString();
}

bool isContactsList(int type)
{
    return type == AbstractDeviceItemData::Contacts || type == AbstractDeviceItemData::BackupContacts
           || type == AbstractDeviceItemData::ContactEntries;
}

} // namespace

ContactModel::ContactModel(QObject* parent)
    : QObject(parent)
    , m_pSource(new QStandardItemModel(this))
    , m_pProxy(new QSortFilterProxyModel(this))
{
    m_pSource->setColumnCount(2);
    m_pProxy->setSourceModel(m_pSource);
    m_pProxy->setFilterRole(ContactFilterRole);
    m_pProxy->setFilterKeyColumn(1);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pProxy->setSortLocaleAware(true);
    m_pProxy->setSortRole(ContactSortKeyRole);
    connect(m_pSource, &QStandardItemModel::itemChanged, this, &ContactModel::onItemChanged);
}

ContactModel::~ContactModel()
{
    // The proxy goes first: it must not watch a source model that is being taken down.
    delete m_pProxy;
    m_pProxy = nullptr;
    delete m_pSource;
    m_pSource = nullptr;
}

QString ContactModel::noNameText() { return tr("No Name"); }

QString ContactModel::recordDisplayName(const ContactRecord* record)
{
    if (!record)
        return QString();
    return buildName(record->prefix, record->firstName, record->middleName, record->lastName, record->suffix, false);
}

QString ContactModel::entryDisplayName(ContactEntry* entry)
{
    if (!entry)
        return QString();
    return buildName(entry->prefix(), entry->firstName(), entry->middleName(), entry->lastName(), entry->suffix(),
                     true);
}

void ContactModel::beginLoad()
{
    setContactFilter(QString());
    emit modelSourcePreChanged();
    m_pProxy->invalidate();
    m_pSource->removeRows(0, m_pSource->rowCount());
    emit itemChanged();
    m_selectedRows.clear();
    m_keptSelection.clear();
    m_current = QModelIndex();
}

QList<qint64> ContactModel::uncheckedOfCurrentList() const
{
    DeviceModel* model = DeviceModel::existingInstance();
    AbstractPlaylist* list = model ? model->currentPlaylist() : nullptr;
    return m_uncheckedIds.values(list ? list->id() : -1);
}

void ContactModel::appendRow(quintptr pointer, qint64 id, const QString& name, const QString& sortName,
                             const QList<qint64>& unchecked)
{
    const bool noName = name.isEmpty();
    const QString shown = noName ? noNameText() : name;
    auto* check = new QStandardItem;
    check->setFlags(check->flags() | Qt::ItemIsUserCheckable);
    check->setData(unchecked.contains(id) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    check->setData(qulonglong(pointer), ContactPointerRole);
    check->setData(id, ContactIdRole);
    auto* text = new QStandardItem(shown);
    const QString key = sortName.trimmed().isEmpty() ? shown.trimmed() : sortName;
    text->setData(key, ContactSortKeyRole);
    text->setData(shown.trimmed(), ContactFilterRole);
    text->setData(noName ? 1 : 0, ContactNoNameRole);
    text->setData(qulonglong(pointer), ContactPointerRole);
    m_pSource->appendRow({check, text});
}

void ContactModel::loadContactData(ContactListData* root)
{
    beginLoad();
    m_sourceKind = FromRecords;
    m_pContactData = root;
    const void* head = root ? root->first : nullptr;
    if (head && head == m_lastRecordHead)
        emit reLoadData();
    else
        m_lastRecordHead = head;
    const QList<qint64> unchecked = uncheckedOfCurrentList();
    for (ContactNode* node = root ? root->first : nullptr; node; node = node->next) {
        const ContactRecord* r = node->record;
        if (!r)
            continue;
        QString name = recordDisplayName(r);
        if (name.isEmpty())
            name = firstValueOfType(node, ContactPropertyEmail);
        if (name.isEmpty())
            name = firstValueOfType(node, ContactPropertyPhone);
        appendRow(quintptr(node), qint64(r->id), name.trimmed(), utf8(s_sortOrder == 2 ? r->lastName : r->firstName),
                  unchecked);
    }
    emit modelSourceChanged();
}

void ContactModel::loadContactList(ContactEntryNode* first)
{
    beginLoad();
    m_sourceKind = FromEntries;
    if (first && first == m_lastEntryHead)
        emit reLoadData();
    else
        m_lastEntryHead = first;
    const QList<qint64> unchecked = uncheckedOfCurrentList();
    for (ContactEntryNode* node = first; node; node = node->next) {
        ContactEntry* e = node->entry;
        if (!e)
            continue;
        QString name = entryDisplayName(e);
        if (name.isEmpty())
            name = primaryContactValue(e, 1).trimmed();
        if (name.isEmpty())
            name = primaryContactValue(e, 0).trimmed();
        appendRow(quintptr(e), e->id(), name.trimmed(), utf8(s_sortOrder == 2 ? e->lastName() : e->firstName()),
                  unchecked);
    }
    emit modelSourceChanged();
}

void ContactModel::clear()
{
    setContactFilter(QString());
    emit modelSourcePreChanged();
    m_pProxy->invalidate();
    m_pSource->removeRows(0, m_pSource->rowCount());
    m_selectedRows.clear();
    m_keptSelection.clear();
    m_current = QModelIndex();
    emit itemChanged();
}

void ContactModel::retranslate()
{
    const QString text = noNameText();
    for (int row = 0; row < m_pSource->rowCount(); ++row) {
        QStandardItem* item = m_pSource->item(row, 1);
        if (!item || item->data(ContactNoNameRole).toInt() == 0)
            continue;
        item->setData(text, Qt::DisplayRole);
        item->setData(text, ContactSortKeyRole);
        item->setData(text.trimmed(), ContactFilterRole);
    }
}

int ContactModel::contactCount() const { return m_pProxy->rowCount(); }

QModelIndex ContactModel::mapToSource(const QModelIndex& proxyIndex) const { return m_pProxy->mapToSource(proxyIndex); }

QStandardItem* ContactModel::itemFromIndex(const QModelIndex& sourceIndex) const
{
    return m_pSource->itemFromIndex(sourceIndex);
}

ContactListData* ContactModel::contactData() const { return m_sourceKind == FromRecords ? m_pContactData : nullptr; }

QStandardItem* ContactModel::currentItem() const
{
    if (!m_current.isValid() || m_current.model() != m_pProxy)
        return nullptr;
    const QModelIndex source = m_pProxy->mapToSource(m_current);
    return source.isValid() ? m_pSource->itemFromIndex(source) : nullptr;
}

QModelIndexList ContactModel::allIndexes() const
{
    QModelIndexList indexes;
    for (int row = 0; row < m_pProxy->rowCount(); ++row)
        indexes.append(m_pProxy->mapToSource(m_pProxy->index(row, 0)));
    return indexes;
}

QModelIndexList ContactModel::checkedIndexes() const
{
    QModelIndexList indexes;
    for (const QModelIndex& source : allIndexes()) {
        if (source.data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
            indexes.append(source);
    }
    return indexes;
}

int ContactModel::checkedCount() const { return int(checkedIndexes().size()); }

QModelIndexList ContactModel::selectedIndexes() const
{
    QModelIndexList indexes;
    for (const QModelIndex& row : m_selectedRows) {
        const QModelIndex source = row.model() == m_pProxy ? m_pProxy->mapToSource(row) : QModelIndex();
        if (source.isValid())
            indexes.append(source.siblingAtColumn(0));
    }
    return indexes;
}

bool ContactModel::hasSelection() const { return !m_selectedRows.isEmpty() && contactCount() > 0; }
bool ContactModel::canCheckAll() const { return checkedCount() < contactCount(); }
bool ContactModel::hasChecked() const { return checkedCount() > 0; }

bool ContactModel::hasSelectedWithState(int state) const
{
    if (contactCount() < 1)
        return false;
    for (const QModelIndex& source : selectedIndexes()) {
        if (source.data(Qt::CheckStateRole).toInt() == state)
            return true;
    }
    return false;
}

bool ContactModel::setContactFilter(const QString& text)
{
    const bool changed = text != m_filterText;
    m_filterText = text;
    m_pProxy->setFilterFixedString(text);
    emit itemChanged();
    emit contactFilterChanged();
    return changed;
}

void ContactModel::setAllCheckState(Qt::CheckState state)
{
    for (const QModelIndex& source : allIndexes()) {
        if (QStandardItem* item = m_pSource->itemFromIndex(source))
            item->setCheckState(state);
    }
}

void ContactModel::setSelectedCheckState(Qt::CheckState state)
{
    for (const QModelIndex& source : selectedIndexes()) {
        if (QStandardItem* item = m_pSource->itemFromIndex(source))
            item->setCheckState(state);
    }
}

void ContactModel::markAllForRestore()
{
    if (m_sourceKind != FromRecords)
        return;
    for (int row = 0; row < m_pSource->rowCount(); ++row) {
        auto* node = reinterpret_cast<ContactNode*>(
                quintptr(m_pSource->index(row, 0).data(ContactPointerRole).toULongLong()));
        if (node && node->record)
            node->record->restoreMark = 1;
    }
}

void ContactModel::saveCheckStates()
{
    DeviceModel* model = DeviceModel::existingInstance();
    AbstractPlaylist* list = model ? model->currentPlaylist() : nullptr;
    if (!list || !isContactsList(list->itemType()))
        return;
    const qint64 key = list->id();
    m_uncheckedIds.remove(key);
    for (int row = 0; row < m_pSource->rowCount(); ++row) {
        const QModelIndex index = m_pSource->index(row, 0);
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
            m_uncheckedIds.insert(key, index.data(ContactIdRole).toLongLong());
    }
}

void ContactModel::onItemChanged(QStandardItem*) { emit itemChanged(); }

void ContactModel::onCurrentChanged(const QModelIndex& current, const QModelIndex&)
{
    emit currentItemChanged(current);
    m_current = current;
}

void ContactModel::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    m_selectedRows = mergeSelectionRows(m_keptSelection, selected, deselected);
    emit selectedItemChanged();
}

int ContactModel::displayOrder() { return s_displayOrder; }
int ContactModel::sortOrder() { return s_sortOrder; }

bool ContactModel::setDisplayOrder(int order)
{
    if (order == s_displayOrder)
        return false;
    s_displayOrder = order;
    return true;
}

bool ContactModel::setSortOrder(int order)
{
    if (order == s_sortOrder)
        return false;
    s_sortOrder = order;
    return true;
}

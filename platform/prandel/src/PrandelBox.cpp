/*
 * Flattens the two-level profile model into the rows of a combo box, and rebuilds all rows
 * whenever the model signals a change. Profile rows carry the model's internal id, heading rows
 * carry none; choices are translated between row and model index through that id, so they do not
 * depend on row positions.
 */
#include <prandel/PrandelBox.h>
#include <prandel/PrandelModel.h>

#include <QStandardItemModel>

namespace {

constexpr int ProfileIdRole = Qt::UserRole + 1;

} // namespace

PrandelBox::PrandelBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &PrandelBox::onCurrentIndexChanged);
}

PrandelBox::~PrandelBox() = default;

void PrandelBox::setProfileModel(PrandelModel* model, const QModelIndex& current)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &PrandelBox::refill);
        connect(model, &QAbstractItemModel::layoutChanged, this, &PrandelBox::refill);
        connect(model, &QAbstractItemModel::rowsInserted, this, &PrandelBox::refill);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &PrandelBox::refill);
        connect(model, &QAbstractItemModel::dataChanged, this, &PrandelBox::refill);
    }
    // The rows must exist before current can be looked up among them.
    refill();
    if (current.isValid())
        setCurrentItemIndex(current);
}

void PrandelBox::refill()
{
    // Taken before clear() drops the row data; the ids are resolved against the model as it is
    // now.
    const QModelIndex kept = currentItemIndex();
    // Clearing and adding rows moves the current row, as the first row added to an empty box
    // becomes current; the flag keeps those steps from being announced as choices.
    m_filling = true;
    clear();
    if (m_model) {
        auto* items = qobject_cast<QStandardItemModel*>(model());
        for (int g = 0; g < m_model->rowCount(); ++g) {
            const QModelIndex group = m_model->index(g, 0);
            addItem(m_model->data(group).toString());
            // A group title is a heading, never a choice.
            if (items)
                items->item(count() - 1)->setFlags(Qt::ItemIsEnabled);
            QFont bold = font();
            bold.setBold(true);
            setItemData(count() - 1, bold, Qt::FontRole);
            for (int p = 0; p < m_model->rowCount(group); ++p) {
                const QModelIndex profile = m_model->index(p, 0, group);
                addItem(m_model->data(profile, Qt::DecorationRole).value<QIcon>(),
                        QStringLiteral("    ") + m_model->data(profile).toString());
                setItemData(count() - 1, m_model->data(profile, Qt::ToolTipRole), Qt::ToolTipRole);
                setItemData(count() - 1, quint64(profile.internalId()), ProfileIdRole);
            }
        }
    }
    // With nothing to keep, rowOf() gives -1, which also undoes the automatic choice of the first
    // heading.
    setCurrentIndex(rowOf(kept));
    m_filling = false;
    if (currentItemIndex() != kept)
        emit currentItemIndexChanged(currentItemIndex());
}

int PrandelBox::rowOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != m_model)
        return -1;
    return findData(quint64(index.internalId()), ProfileIdRole);
}

QModelIndex PrandelBox::currentItemIndex() const
{
    if (!m_model || currentIndex() < 0)
        return {};
    const QVariant id = itemData(currentIndex(), ProfileIdRole);
    // A heading row has no id, so it counts as no choice.
    if (!id.isValid())
        return {};
    const quint64 value = id.toULongLong();
    // Undoes the packing of the id: 131077 is (2 << 16) | 5, so group 2 and profile 5.
    return m_model->indexByGroupIDAndProfileID(int((value >> 16) & 0xFFFF), int(value & 0xFFFF));
}

void PrandelBox::setCurrentItemIndex(const QModelIndex& index)
{
    const int row = rowOf(index);
    if (row >= 0)
        setCurrentIndex(row);
}

void PrandelBox::onCurrentIndexChanged(int)
{
    if (!m_filling)
        emit currentItemIndexChanged(currentItemIndex());
}

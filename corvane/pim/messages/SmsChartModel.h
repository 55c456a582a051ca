#pragma once

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QObject>

class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;

// The rows of the chat shown for one conversation: date rows, subject rows, message
// bubbles and attachments. A proxy keeps the audio and video attachments, which the
// preview pane steps through.
class SmsChartModel : public QObject
{
    Q_OBJECT
public:
    // An attachment row's SmsAttachment address, as an unsigned 64-bit number.
    static constexpr int AttachmentRole = Qt::UserRole + 1;
    // An item's media class: "text", "image" or "media"; the proxy keeps one class.
    static constexpr int MediaClassRole = Qt::UserRole + 11;

    explicit SmsChartModel(QObject* parent = nullptr);
    ~SmsChartModel() override;

    QStandardItemModel* sourceModel() const { return m_pSource; }
    QSortFilterProxyModel* proxyModel() const { return m_pMediaProxy; }
    QStandardItem* item(int row) const;
    QStandardItem* itemFromIndex(const QModelIndex& sourceIndex) const;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    int proxyRowCount() const;
    // The media class the proxy keeps ("media" at start; the photo viewer asks for "image").
    void setFilterFixedString(const QString& mediaClass);
    const QList<QModelIndex>& selectedIndexes() const { return m_selectedIndexes; }

    int messageRowCount() const;
    void countDateRow() { ++m_nDateRows; }
    void appendPending(QStandardItem* item);
    void clear();
    void playNext();
    void playPrevious();

signals:
    void currentItemChanged(QModelIndex current);
    void selectedItemChanged();
    void selectNext2Play();
    void selectPrevious2Play();
    void modelSourcePreChanged();

public slots:
    void loadListData();
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onItemChanged(QStandardItem* item);

private:
    QStandardItemModel* m_pSource = nullptr;
    QSortFilterProxyModel* m_pMediaProxy = nullptr;
    QItemSelection m_selection;
    QList<QModelIndex> m_selectedIndexes;
    QModelIndex m_current;
    int m_nDateRows = 0;
    QList<QStandardItem*> m_pending;
};

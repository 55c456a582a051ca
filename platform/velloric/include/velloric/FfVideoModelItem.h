#pragma once

#include <velloric/VelloricGlobal.h>

#include <QList>
#include <QModelIndex>
#include <QString>

class CIInput;

// One row of a conversion list: a source file, or a disc with its titles as children.
// The item owns its children.
class VELLORIC_EXPORT FfVideoModelItem
{
public:
    explicit FfVideoModelItem(const QString& filePath = QString(), double duration = 0.0);
    virtual ~FfVideoModelItem();

    FfVideoModelItem* parentItem() const { return m_pParent; }
    virtual int childCount() const { return int(m_children.size()); }
    FfVideoModelItem* child(int row) const { return m_children.value(row, nullptr); }
    void appendChild(FfVideoModelItem* child);
    // Row among the parent's children; 0 for a top-level item.
    int row() const;

    QString filePath() const { return m_filePath; }
    QString name() const;
    // Length of the source in seconds.
    double duration() const { return m_duration; }

    // The edit block of the source; null when the item has none (nothing to play).
    CIInput* input() const { return m_pInput; }
    void setInput(CIInput* input) { m_pInput = input; }

    Qt::CheckState checkState() const { return m_checkState; }
    void setCheckState(Qt::CheckState state) { m_checkState = state; }

    // The output profile chosen for the item (an index of the profile model); invalid
    // while none is chosen.
    QModelIndex profileIndex() const { return m_profileIndex; }
    void setProfileIndex(const QModelIndex& index) { m_profileIndex = index; }

    int playState() const { return m_playState; }
    void setPlayState(int state) { m_playState = state; }

private:
    FfVideoModelItem* m_pParent = nullptr;
    QList<FfVideoModelItem*> m_children;
    QString m_filePath;
    double m_duration = 0.0;
    CIInput* m_pInput = nullptr;
    Qt::CheckState m_checkState = Qt::Checked;
    QPersistentModelIndex m_profileIndex;
    int m_playState = 0;
};

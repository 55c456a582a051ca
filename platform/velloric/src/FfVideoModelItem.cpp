#include "FfVideoModelItem.h"

#include <QFileInfo>

FfVideoModelItem::FfVideoModelItem(const QString& filePath, double duration)
    : m_filePath(filePath)
    , m_duration(duration)
{
}

FfVideoModelItem::~FfVideoModelItem() { qDeleteAll(m_children); }

void FfVideoModelItem::appendChild(FfVideoModelItem* child)
{
    if (!child)
        return;
    child->m_pParent = this;
    m_children.append(child);
}

int FfVideoModelItem::row() const
{
    return m_pParent ? int(m_pParent->m_children.indexOf(const_cast<FfVideoModelItem*>(this))) : 0;
}

QString FfVideoModelItem::name() const { return QFileInfo(m_filePath).fileName(); }

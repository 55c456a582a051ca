/*
 * A group owns its profiles and keeps their back pointers in step, while the group of all profiles
 * merely borrows them and must empty its list before the base destructor deletes what is left in
 * it.
 */
#include <prandel/PrandelGroup.h>
#include <prandel/PrandelItem.h>

PrandelGroup::PrandelGroup(int id, const QString& name, const QString& iconName, bool user)
    : m_id(id)
    , m_name(name)
    , m_icon(iconName)
    , m_user(user)
{
}

PrandelGroup::~PrandelGroup() { qDeleteAll(m_items); }

void PrandelGroup::appendProfile(PrandelItem* item)
{
    if (!item || m_items.contains(item))
        return;
    item->m_pGroup = this;
    m_items.append(item);
}

// On true the caller owns the item.
bool PrandelGroup::takeProfile(PrandelItem* item)
{
    if (!m_items.removeOne(item))
        return false;
    item->m_pGroup = nullptr;
    return true;
}

PrandelAllGroup::PrandelAllGroup(const QString& name)
    : PrandelGroup(0, name)
{
}

// The profiles belong to their own groups.
PrandelAllGroup::~PrandelAllGroup() { m_items.clear(); }

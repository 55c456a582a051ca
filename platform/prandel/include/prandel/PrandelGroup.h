#pragma once

#include <prandel/PrandelGlobal.h>

#include <QList>
#include <QString>

class PrandelItem;

// A group of profiles (a device family, audio formats, the user's own). The group owns
// its profiles.
class PRANDEL_EXPORT PrandelGroup
{
public:
    PrandelGroup(int id, const QString& name, const QString& iconName = QString(), bool user = false);
    virtual ~PrandelGroup();
    PrandelGroup(const PrandelGroup&) = delete;
    PrandelGroup& operator=(const PrandelGroup&) = delete;

    int groupID() const { return m_id; }
    QString name() const { return m_name; }
    QString iconName() const { return m_icon; }
    bool isUserGroup() const { return m_user; }

    int profileCount() const { return int(m_items.size()); }
    // The i-th profile in order; null out of range.
    PrandelItem* profileAt(int i) const { return m_items.value(i, nullptr); }
    int indexOf(const PrandelItem* item) const { return int(m_items.indexOf(const_cast<PrandelItem*>(item))); }

    // Takes the profile (it then belongs to this group).
    void appendProfile(PrandelItem* item);
    // Gives the profile up without deleting it; false when it is not in the group.
    bool takeProfile(PrandelItem* item);

protected:
    QList<PrandelItem*> m_items;

private:
    int m_id;
    QString m_name;
    QString m_icon;
    bool m_user;
};

// Every profile of the loaded profile set, in order; it owns none of them. Its id is 0,
// which indexByGroupIDAndProfileID reads as "the profile in its own group".
class PRANDEL_EXPORT PrandelAllGroup : public PrandelGroup
{
public:
    explicit PrandelAllGroup(const QString& name);
    ~PrandelAllGroup() override;

    void setProfiles(const QList<PrandelItem*>& items) { m_items = items; }
};

#pragma once

#include <prandel/PrandelGlobal.h>

#include <QAbstractItemModel>
#include <QList>
#include <QString>

#include <memory>

class PrandelAllGroup;
class PrandelGroup;
class PrandelItem;

// The output profiles of one profile set: the groups as top-level rows, their profiles
// as children. An index's internal id is (group id << 16) | profile id (0 for a group
// row), so the low 16 bits name the profile wherever the index came from.
class PRANDEL_EXPORT PrandelModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The group that holds the user's own profiles, and the first id they get.
    static constexpr int UserGroupId = 9000;
    static constexpr int FirstUserProfileId = 10000;

    explicit PrandelModel(QObject* parent = nullptr);
    ~PrandelModel() override;

    // Loads profile set setId of the database db and the user's own profiles from
    // userGroupsFile (missing is fine). A missing, damaged or unknown database leaves the
    // model empty and returns false. iconsDir holds the group and profile icons;
    // recentFile is accepted for the callers' sake, no recently used list is kept.
    bool loadProfileFromDB(const QString& db, int setId, const QString& iconsDir, const QString& userGroupsFile,
                           const QString& recentFile);
    // The reason the last load failed, empty after a good one.
    QString loadError() const { return m_loadError; }

    // Whether the graphics-card variants (NVIDIA, AMD) are listed; hidden ones are not
    // found by id either.
    void setCUDAShow(bool show);
    void setATIShow(bool show);
    bool isCUDAShow() const { return m_showCuda; }
    bool isATIShow() const { return m_showAti; }

    // Null when there is none (or it is hidden).
    PrandelGroup* groupByID(int id) const;
    PrandelItem* profileByID(int id) const;
    PrandelItem* profileByModelIndex(const QModelIndex& index) const;
    PrandelGroup* groupByModelIndex(const QModelIndex& index) const;
    // Group 0 (the all-profiles group) gives the profile in its own group. Invalid when
    // the group or the profile is not listed.
    QModelIndex indexByGroupIDAndProfileID(int groupId, int profileId) const;
    QModelIndex indexOfProfile(const PrandelItem* item) const;
    PrandelAllGroup* groupAll() const { return m_allGroup.get(); }

    // The profile offered when nothing else is chosen; kept by ids, so it survives resets.
    void setDefaultIndex(const QModelIndex& index);
    QModelIndex defaultIndex() const;
    void setDefaultVideoIndex(const QModelIndex& index);
    QModelIndex defaultVideoIndex() const;
    void setDefaultAudioIndex(const QModelIndex& index);
    QModelIndex defaultAudioIndex() const;

    // The user's own profiles: a copy of settings under a new name, saved at once to the
    // user file. Returns the new profile's index, invalid when it could not be saved.
    QModelIndex addUserProfile(const PrandelItem& settings, const QString& name);
    // Gives a profile other settings (picture size, frame rate, bit rates, sample rate,
    // channels, codecs): a product profile keeps them for the run, a user profile is saved.
    bool changeProfile(const QModelIndex& index, const PrandelItem& settings);
    // Deletes a user profile: userprofileDelete(index) first, then the row goes and the
    // file is saved. False for a product profile.
    bool removeUserProfile(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void userprofileDelete(const QModelIndex& index);

private:
    struct Ids
    {
        int group = 0;
        int profile = 0;
    };
    static Ids idsOf(const QModelIndex& index);
    QModelIndex indexOf(const Ids& ids) const { return indexByGroupIDAndProfileID(ids.group, ids.profile); }
    bool isShown(const PrandelItem* item) const;
    // The shown profiles of a group, in order.
    QList<PrandelItem*> shownProfiles(const PrandelGroup* group) const;
    void rebuildAllGroup();
    void setHardwareShown(bool* shown, bool show);
    void clear();
    bool loadUserProfiles(const QString& file);
    bool saveUserProfiles();
    PrandelGroup* userGroup();

    std::vector<std::unique_ptr<PrandelGroup>> m_groups;
    std::unique_ptr<PrandelAllGroup> m_allGroup;
    QString m_iconsDir;
    QString m_userFile;
    bool m_userFileDamaged = false;
    QString m_loadError;
    bool m_showCuda = false;
    bool m_showAti = false;
    Ids m_default;
    Ids m_defaultVideo;
    Ids m_defaultAudio;
};

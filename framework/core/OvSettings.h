#pragma once

#include "FrameworkGlobal.h"

#include <QObject>
#include <QString>
#include <QVariant>

// The per-user settings store of every program of the system. Organisation and
// application names come from the product information (company full name, product
// native name; the built-in names when the product documents give none). Every accessor opens its own QSettings and
// closes it again, so each write reaches the store at once and each read sees the latest value; nothing is cached here.
class FRAMEWORK_EXPORT OvSettings : public QObject
{
    Q_OBJECT

public:
    static OvSettings* instance();
    static void release();

    ~OvSettings() override;

    // Output folders: the stored path when present, else the default; the folder is
    // created (with its parents) before it is returned.
    QString defaultOutputRootDir() const;
    QString outputRootDir() const;
    void setOutputRootDir(const QString& dir);
    QString outputVideoDir() const;
    void setOutputVideoDir(const QString& dir);
    QString outputAudioDir() const;
    void setOutputAudioDir(const QString& dir);
    QString outputPictureDir() const;
    void setOutputPictureDir(const QString& dir);
    QString outputDocumentDir() const;
    void setOutputDocumentDir(const QString& dir);
    QString outputFlashDir() const;
    void setOutputFlashDir(const QString& dir);
    QString outputTempDir() const;
    void setOutputTempDir(const QString& dir);

    QString defaultSnapshotDir() const;
    QString snapshotDir() const;
    void setSnapshotDir(const QString& dir);
    QString snapshotFormat() const;
    void setSnapshotFormat(const QString& format);

    // The stored name when it is installed, else the caller's default.
    QString currentSkin(const QString& defaultSkin) const;
    void setCurrentSkin(const QString& skin);
    QString currentLanguage(const QString& defaultLanguage) const;
    void setCurrentLanguage(const QString& language);

    // The remembered conversion profile. Arguments whose key is absent keep the
    // caller's value, which is how callers give the defaults.
    void registerProfile(int& groupId, int& profileId, QString& videoCodec, int& width, int& height, int& frameRate,
                         int& videoBitRate, int& displayRatioWidth, int& displayRatioHeight, QString& audioCodec,
                         int& sampleRate, int& audioBitRate, int& channel) const;
    void setRegisterProfile(int groupId, int profileId, QString videoCodec, int width, int height, int frameRate,
                            int videoBitRate, int displayRatioWidth, int displayRatioHeight, QString audioCodec,
                            int sampleRate, int audioBitRate, int channel);

    // Update settings. Switching the automatic check also starts or stops the
    // update checker's timer when the product has one.
    bool appAutoUpdateEnabled() const;
    void setAppAutoUpdateEnabled(bool enabled);
    int appUpdateCheckInterval() const;
    void setAppUpdateCheckInterval(int days);
    unsigned int appUpdateLastCheckTime() const;
    void setAppUpdateLastCheckTime(unsigned int secondsSinceEpoch);
    bool isSelfVersionIncluded() const;
    void setSelfVersionIncluded(bool included);
    QString appForceMinVersion() const;
    void setAppForceMinVersion(const QString& version);
    QString appExcludeVersion() const;
    void setExcludeVersion(const QString& versions);
    QString appDownloadUrl() const;
    void setAppDownloadUrl(const QString& url);

    void setMode(bool mode);
    bool isMode() const;

    // Where the maker's media engine library lies (reported only, never loaded here).
    QString fenwyrPath() const;
    QString ffpresetDir() const;

    // Any other key ("Group/Name").
    QVariant applicationParam(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setApplicationParam(const QString& key, const QVariant& value);

    // Compares two dotted versions: 1 when a is newer, -1 when b is, 0 when equal.
    // Parts that are not numbers count as 0; with equal common parts the version with
    // more parts is the newer one (1.0 < 1.0.0).
    static int versionCompareResult(QString a, QString b);

    // Whether the installed product must be updated before it may run, from the
    // update rules the update server sent last.
    bool isRealForceAppUpdate() const;

private:
    explicit OvSettings(QObject* parent = nullptr);

    QString folderValue(const QString& key, const QString& defaultPath) const;
    // A folder below the output root named name, unless key stores one of its own.
    QString outputSubDir(const QString& key, const QString& name) const;
    QString stringValue(const QString& key, const QString& defaultValue) const;

    bool m_mode = false;

    static OvSettings* m_pInstance;
};

#pragma once

#include "FrameworkGlobal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

// The framework's resource manager: where the product files, skins, languages,
// pictures, profile files and per-user folders lie; which skins and languages are
// installed; the product documents' text (plain or enciphered); switching the skin
// (composed, DPI-scaled application style sheet) and the language (translators) at
// run time; and the DPI scale used for hand-set pixel sizes.
class FRAMEWORK_EXPORT OvResourceMgr : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentSkin READ currentSkin WRITE setCurrentSkin)
    Q_PROPERTY(QString currentLanguage READ currentLanguage WRITE setCurrentLanguage)

public:
    static OvResourceMgr* instance();
    static void release();

    // The application folder: the running program's folder unless another one was set
    // here (tests build the manager on fixture folders). Set it before instance();
    // an empty text goes back to the program's folder.
    static void setApplicationDir(const QString& dir);
    static QString applicationDir();

    ~OvResourceMgr() override;

    // Locations
    QString productDir() const;
    QString productDataDir() const;
    QString productTempDir() const;
    QString productResourceRoot() const;
    QString skinDir() const;
    QString languageDir() const;
    // Developers' switch for diagnostic copies: $CORVANE_TEST_OUTPUT_DIR when set,
    // else ~/corvane_test_output, followed by "/" + product native name. The product
    // sub-folder is made only when the base folder already exists.
    QString testOutputDir() const;
    // Writes content to testOutputDir()/name when that folder exists; silently does
    // nothing otherwise (the copies are a developers' aid, never needed).
    void writeTestOutput(const QString& name, const QByteArray& content) const;
    static QString applicationIconPath();
    static QString applicationLargeIconPath();
    static QString splashScreenImagePath(const QString& language);
    QString aboutImagePath() const;
    QString profileFilePath() const;
    QString profileIconsPath() const;
    QString profileUserGroupFilePath() const;
    QString profileRecentUsedGroupFilePath() const;
    QString convertOutputLogPath() const;
    QString previewInitPictruePath() const;
    QString previewAudioPicturePath() const;

    // Skins and languages
    QString currentSkin() const;
    QString currentLanguage() const;
    QStringList installSkins() const;
    QStringList installLanguages() const;
    bool isSkinInstalled(const QString& name) const;
    bool isLanguageInstalled(const QString& code) const;
    void filterUnallowedSkins();
    void filterUnallowedLanguages();
    QString preferedSkin() const;
    QString preferedLanguage() const;
    QString nativeSkinName(const QString& name) const;
    QString nativeLanguageName(const QString& code) const;
    QString localLanguage() const;
    static QString translateLanguage(const char* englishName);
    static QString longLanguage(const char* code);

    void setCurrentSkin(const QString& name);
    void setCurrentLanguage(const QString& code);

    static double getZoomDPI();

    // Product content: the text of the product documents, "" when there is none.
    QString productInfoContent() const;
    QString productExtendInfoContent() const;

signals:
    void skinChanged(QString skin);
    void languageChanged(QString language);

protected:
    explicit OvResourceMgr(QObject* parent = nullptr);

    QString platform() const;
    QString systemVersion() const;
    QString versionString() const;
    void makeUpCSS(const QString& folder, QString& css);
    QString fitUserScreen(QString css, double scale);

private:
    QString readProductFile(const QString& enciphered, const QString& plain) const;

    QString m_currentSkin;
    QString m_currentLanguage;
    QStringList m_installSkins;
    QStringList m_installLanguages;
    QStringList m_skinResources;
    QString m_skinResourceRoot;
    QStringList m_languageResources;
    QList<QTranslator*> m_translators;
    QString m_productResourceRoot;
    QString m_productDir;
    QString m_skinDir;
    QString m_languageDir;

    static OvResourceMgr* m_pInstance;
    static double m_dDPIScale;
    static bool m_bDPIScaleInited;
    static const int stdDPI = 96;
};

#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QRadioButton;
struct PreferenceParams;

namespace Ui {
class preferencesdlg;
}

// The program's preferences window: five pages (General, Show Contents, My Cache,
// Rip/Convert, Output) beside a column of tab buttons. It edits the preference values
// and a few settings of other parts (GPU acceleration, DVD loading mode, the automatic
// update check), shows the log folder and builds an error report from the logs. What the
// user confirms goes to currentPreferences and the settings store at once; the dialog
// keeps nothing after it closes. Which tabs, groups and boxes exist follows the product
// type and the product features.
class preferencesdlg : public QDialog
{
    Q_OBJECT

public:
    // The characters of a folder path its field shows whole.
    static constexpr int folderFieldChars = 46;

    explicit preferencesdlg(QWidget* parent = nullptr);
    ~preferencesdlg() override;

    // Fills every control from currentPreferences and the other settings, keeps what the
    // change test compares with, and lays the dialog out for the product type. Called
    // once by the creator before exec().
    void loadSettings();

    // Runs the dialog in the framework's frame over parent and applies what it changed:
    // an accepted dialog hands the new cache folder to the device model, and a changed
    // backup folder rebuilds the backup rows whatever the result. The caller re-applies
    // the tree's content flags and the conversion pages' GPU state afterwards. Returns
    // the dialog's result.
    static int execPreferences(QWidget* parent);

    // The GPU keys shared with the conversion pages, stored without a change signal; one
    // default, acceleration on.
    static void setCUDAEnabled(bool enabled);
    static bool isATIEnabled();
    static void setATIEnabled(bool enabled);

signals:
    void resetpreparms();

public slots:
    void accept() override;
    void reject() override;

private slots:
    void onChangeDisplayPage();
    void onCategoriesStateChanged();
    void onPlaylistStateChanged();
    void onPhotosStateChanged();
    void onRecordingsChanged();
    void onIPhonesChanged();
    void onCategoriesClicked();
    void onPlaylistClicked();
    void onPhotosClicked();
    void onRecordingClicked();
    void onIPhonesClicked();
    void onCategoriesSubItemStateChanged(int state);
    void onPlaylistSubItemStateChanged(int state);
    void onPhotosSubItemStateChanged(int state);
    void onRecordingSubItemStateChanged(int state);
    void onIPhonesSubItemStateChanged(int state);
    void onOutputToFolderChecked();
    void onCreateSubFolderChecked();
    void onButtonBoxClicked(QAbstractButton* button);
    void onBrowseriTunesClicked();
    void onOpeniTunesClicked();
    void onOpenLogClicked();
    void onBtnBrowseClicked();
    void onBtnBrowseClicked2();
    void onBtnFolderOpenClicked();
    void onBtnFolderOpenClicked2();
    void onCheckBoxGenreToggled();
    void onCheckBoxArtistToggled();
    void onCheckBoxAlbumToggled();
    void SelectBackupFolder();
    void onGetDBClicked();
    void onBrowserMyCacheClicked();
    void onOpenMyCacheClicked();
    void onChkAutoUpdateStateChanged(int state);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The pages of the stack, in the order of the tab buttons.
    enum Page {
        GeneralPage,
        ShowContentsPage,
        CachePage,
        ConvertPage,
        OutputPage
    };

    // A parent box of the Show Contents page and its children, in the order a parent
    // sets them.
    struct Section
    {
        QCheckBox* parent = nullptr;
        QList<QCheckBox*> children;
    };
    enum SectionId {
        CategoriesSection,
        PlaylistsSection,
        PhotosSection,
        RecordingsSection,
        IPhonesSection,
        SectionCount
    };

    // What the change test compares the conversion and update controls with.
    struct Snapshot
    {
        QString cacheFolder;
        bool cuda = false;
        bool ati = false;
        bool autoUpdate = false;
        int updateInterval = -1;
        bool navigatorMode = false;
        bool parserMode = false;
        bool showModeSel = false;
    };

    void connectControls();
    void applyFeatureVisibility();
    void setUpConversionControls();
    void applyTexts();
    void applyProductLayout();
    void applyEnablePattern();

    void loadContents(const unsigned char* flags);
    void loadOutputPage(const PreferenceParams& values);
    void loadGeneralPage(const PreferenceParams& values);
    void loadConflictRule(const QList<QRadioButton*>& buttons, int rule);
    void loadUpdateInterval(int days);
    void restoreDefaults(int page);

    void childrenToParent(SectionId id);
    void parentToChildren(SectionId id, int state);
    void parentClicked(SectionId id);
    void keepOneSubFolder(QCheckBox* toggled);

    // Picks a folder for a field, starting at the field's text; empty when cancelled.
    QString pickFolder(const QString& caption, const QString& start);
    // The picked folder goes into the field when it differs and is writable; otherwise
    // the not-writable message under title. True when the field took it.
    bool takeFolder(QLineEdit* field, const QString& folder, const QString& title);
    void takeConvertedFolder(QLineEdit* field, const QString& folder);
    static void openFolder(const QString& folder);

    bool isChanged() const;
    // The change test's question: Yes, No, or anything else to stay.
    int askToSave();
    void saveAll();
    void saveOtherSettings();
    void savePreferenceValues();
    static int ruleOf(const QList<QRadioButton*>& buttons);

    QList<QRadioButton*> copyRuleButtons() const;
    QList<QRadioButton*> convertRuleButtons() const;
    QList<QCheckBox*> subFolderBoxes() const;

    std::unique_ptr<Ui::preferencesdlg> m_ui;
    // The 22 Show Contents boxes in the order of their content flags.
    QList<QCheckBox*> m_contentBoxes;
    Section m_sections[SectionCount];
    // Set while a parent sets its children, so the children do not answer back.
    bool m_settingChildren = false;
    Snapshot m_snapshot;
};

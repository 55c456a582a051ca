#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QString>

#include <memory>

class QAbstractButton;
class QCheckBox;

namespace Ui {
class OptionDialog;
}

// The "Preferences" dialog of the conversion pages: output and snapshot folders, snapshot
// format, what to do when conversions are done, processors, graphics-card acceleration,
// the update check and the DVD loading mode. Its static forwarders are how the rest of
// the program reads and writes the conversion options.
class OptionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OptionDialog(QWidget* parent = nullptr);
    ~OptionDialog() override;

    // Fills the controls from the settings and remembers what they show; true.
    bool loadSettings();

    static bool showModeSel();
    static int dvdLoadingMode();
    // Threads for a conversion: the processors chosen in "Conversion/CPUAffinity", at
    // most 8.
    static int convertThreadCount();
    // The same for a mask and a processor count.
    static int threadCountOf(int mask, int processors);
    static bool isCUDASystemSupported();
    static void setCUDAEnabled(bool enabled);
    static bool isATISystemSupported();
    static bool isATIHardwareSupported();
    static bool isATISupportShowAtStartUp();
    static void setATISupportShowAtStartUp(bool show);
    static QString lastVideoFilePath();
    static void setLastVideoFilePath(const QString& path);
    static QString lastVideoFolder();
    static void setLastVideoFolder(QString folder);
    static QString lastDVDFolder();
    static void setLastDVDFolder(const QString& folder);
    static QString lastDVDIfoPath();
    static void setLastDVDIfoPath(const QString& path);
    static void setLastBDPlaylist(const QString& folder);
    static QString lastBDFolder();
    static void setLastBDFolder(const QString& folder);
    static int videoViewShowMode();
    static void setVideoViewShowMode(int mode);

public slots:
    // Saves everything, then closes as accepted.
    void accept() override;
    // Asks about unsaved changes first.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onOutputFolderBrowseClicked();
    void onOutputFolderOpenClicked();
    void onSnapshotFolderBrowseClicked();
    void onSnapshotFolderOpenClicked();
    void onCUPAffinityStateChanged(int state);
    void onChkAutoUpdateStateChanged(int state);
    void onButtonBoxClicked(QAbstractButton* button);

private:
    struct Values
    {
        QString outputFolder;
        QString snapshotFolder;
        int snapshotFormat = -1;
        int doneAction = -1;
        int processors = 0;
        bool cuda = false;
        bool ati = false;
        bool autoUpdate = false;
        int updateInterval = -1;
        bool navigator = false;
        bool parser = false;
        bool showModeSelection = false;
    };

    bool setOutputFolder(const QString& path);
    void saveSettings();
    QDialogButtonBox::StandardButton askSaveChanges();
    // Whether the dialog may close without Ok: asks about changes, saving on Yes.
    bool mayLeave();
    void setCPUAffinityChecks(int mask);
    int checkedCPUAffinity() const;
    QCheckBox* processorBox(int i) const;
    Values currentValues() const;
    void rememberValues();
    void updateDynamicTexts();
    // Whether the folder may be used, telling the user when it may not.
    bool acceptFolder(const QString& shown);

    std::unique_ptr<Ui::OptionDialog> m_ui;
    Values m_loaded;
    int m_processorCount = 0;
    bool m_settingProcessors = false;
};

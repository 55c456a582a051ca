#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

// Asks, before an export to the computer, in which form messages or contacts are written
// and into which folder. The value of exec() is the choice (0 when cancelled): on the
// messages page an SmsExportMode, on the contacts page a ContactExportFormat. The folder
// is left in exportDestinationDir. Every run starts with the first choice of each page;
// only the folder is remembered.
class smsSaveMegTypeDialog : public QDialog
{
    Q_OBJECT
public:
    // The messages codes.
    enum SmsExportMode {
        SmsPlainText = 1,
        SmsMultimedia = 2,
        SmsAll = 3
    };
    // The contacts codes, as the contact tasks take them.
    enum ContactExportFormat {
        VCardOneFile = 1,
        VCardFilePerContact = 2,
        CsvGoogle = 3,
        CsvHotmail = 4,
        CsvYahoo = 5,
        CsvOutlook = 6
    };

    explicit smsSaveMegTypeDialog(QWidget* parent = nullptr);
    ~smsSaveMegTypeDialog() override;

    // The code OK would give now: the checked choice of the page shown, 0 when none.
    int currentCode() const;
    int currentPage() const;

public slots:
    // 0 shows the messages page, 1 the contacts page; other values change nothing.
    void showPage(int page);
    // Takes the last folder chosen in the program (else the destination preference) into
    // the folder row and into exportDestinationDir.
    void onSetDstDir();
    void onBtnBrowseClicked();
    void onBtnFolderOpenClicked();
    void onDone();
    void onButtonBoxClicked(QAbstractButton* button);
    void onCancel();

protected:
    // The folder the user picks, starting at start; empty when cancelled.
    virtual QString askForFolder(const QString& start);
    // Shows a folder in the file browser.
    virtual void openFolder(const QString& folder);
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showFolder(const QString& folder);

    QStackedWidget* m_stack = nullptr;
    QWidget* m_pgSms = nullptr;
    QWidget* m_pgContact = nullptr;
    QGroupBox* m_smsGroup = nullptr;
    QRadioButton* m_saveAll = nullptr;
    QRadioButton* m_saveText = nullptr;
    QRadioButton* m_saveBin = nullptr;
    QGroupBox* m_contactGroup = nullptr;
    QRadioButton* m_csvGoogle = nullptr;
    QRadioButton* m_csvHotmail = nullptr;
    QRadioButton* m_csvYahoo = nullptr;
    QRadioButton* m_csvOutlook = nullptr;
    QRadioButton* m_vcfWhole = nullptr;
    QRadioButton* m_vcfSingle = nullptr;
    QGroupBox* m_folderGroup = nullptr;
    QLineEdit* m_folderEdit = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_openFolder = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

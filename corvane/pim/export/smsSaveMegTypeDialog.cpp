#include "pim/export/smsSaveMegTypeDialog.h"

#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductVariants.h"

#include <OvFileUtils.h>
#include <OvMessageBox.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QRadioButton* addRadio(QGroupBox* group, const char* objectName)
{
    auto* button = new QRadioButton(group);
    button->setObjectName(QLatin1String(objectName));
    group->layout()->addWidget(button);
    return button;
}

QGroupBox* addGroup(QWidget* page, const char* objectName)
{
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(page);
    group->setObjectName(QLatin1String(objectName));
    new QVBoxLayout(group);
    pageLayout->addWidget(group);
    return group;
}

} // namespace

smsSaveMegTypeDialog::smsSaveMegTypeDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("smsSaveMegTypeDialog"));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    resize(420, 233);
    setMinimumSize(390, 169);

    auto* layout = new QVBoxLayout(this);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);

    m_pgSms = new QWidget(m_stack);
    m_pgSms->setObjectName(QStringLiteral("pgSms"));
    m_smsGroup = addGroup(m_pgSms, "groupBox");
    m_saveAll = addRadio(m_smsGroup, "saveallButton");
    m_saveText = addRadio(m_smsGroup, "savetextButton");
    m_saveBin = addRadio(m_smsGroup, "savebinButton");
    m_saveAll->setChecked(true);
    m_stack->addWidget(m_pgSms);

    m_pgContact = new QWidget(m_stack);
    m_pgContact->setObjectName(QStringLiteral("pgContact"));
    m_contactGroup = addGroup(m_pgContact, "groupBox_3");
    m_csvGoogle = addRadio(m_contactGroup, "rbCsv_google");
    m_csvHotmail = addRadio(m_contactGroup, "rbCsv_hotmail");
    m_csvYahoo = addRadio(m_contactGroup, "rbCsv_yahoo");
    m_csvOutlook = addRadio(m_contactGroup, "rbCsv_outlook");
    m_vcfWhole = addRadio(m_contactGroup, "rbVcf_whole");
    m_vcfSingle = addRadio(m_contactGroup, "rbVcf_single");
    m_csvGoogle->setChecked(true);
    m_stack->addWidget(m_pgContact);

    m_folderGroup = new QGroupBox(this);
    m_folderGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto* folderRow = new QHBoxLayout(m_folderGroup);
    m_folderEdit = new QLineEdit(m_folderGroup);
    m_folderEdit->setObjectName(QStringLiteral("leOutputFolder"));
    m_folderEdit->setReadOnly(true);
    m_browse = new QPushButton(m_folderGroup);
    m_browse->setObjectName(QStringLiteral("btnBrowser"));
    m_browse->setText(QStringLiteral("..."));
    m_openFolder = new QPushButton(m_folderGroup);
    m_openFolder->setObjectName(QStringLiteral("btnOpenOutputFolder"));
    folderRow->addWidget(m_folderEdit, 1);
    folderRow->addWidget(m_browse);
    folderRow->addWidget(m_openFolder);
    layout->addWidget(m_folderGroup);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttons);

    m_stack->setCurrentWidget(m_pgSms);
    retranslate();
    // Six choices and the folder row need more than the starting size in most fonts.
    resize(sizeHint().expandedTo(size()));

    connect(m_browse, &QPushButton::clicked, this, &smsSaveMegTypeDialog::onBtnBrowseClicked);
    connect(m_openFolder, &QPushButton::clicked, this, &smsSaveMegTypeDialog::onBtnFolderOpenClicked);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &smsSaveMegTypeDialog::onDone);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &smsSaveMegTypeDialog::onButtonBoxClicked);

    // These variants take their folder from their tool bar.
    if (exportsToComputer())
        m_folderGroup->hide();
    onSetDstDir();
}

smsSaveMegTypeDialog::~smsSaveMegTypeDialog() = default;

void smsSaveMegTypeDialog::retranslate()
{
    setWindowTitle(tr("Select Output"));
    m_smsGroup->setTitle(tr("Choose exporting mode:"));
    m_saveAll->setText(tr("Export all information"));
    m_saveText->setText(tr("Only export plain information (*.txt)"));
    m_saveBin->setText(tr("Only export multimedia information"));
    m_contactGroup->setTitle(tr("Choose export type:"));
    m_csvGoogle->setText(tr("Export to .csv file for Google Contacts."));
    m_csvHotmail->setText(tr("Export to .csv file for Hotmail Contacts."));
    m_csvYahoo->setText(tr("Export to .csv file for Yahoo Contacts."));
    m_csvOutlook->setText(tr("Export to .csv file for Outlook Contacts."));
    m_vcfWhole->setText(tr("Export to vCard files(.vcf) for Outlook or Windows Contacts."));
    m_vcfSingle->setText(tr("Export to vCard single file for other address Books."));
    m_folderGroup->setTitle(tr("Choose output file directory"));
    m_openFolder->setText(tr("open"));
}

void smsSaveMegTypeDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

int smsSaveMegTypeDialog::currentPage() const { return m_stack->currentIndex(); }

int smsSaveMegTypeDialog::currentCode() const
{
    if (m_stack->currentWidget() == m_pgSms) {
        if (m_saveText->isChecked())
            return SmsPlainText;
        if (m_saveBin->isChecked())
            return SmsMultimedia;
        if (m_saveAll->isChecked())
            return SmsAll;
        return 0;
    }
    // The vCard labels say what the user gets: "vCard files" are one file per contact,
    // the "single file" holds every contact.
    const std::pair<QRadioButton*, int> codes[] = {{m_vcfSingle, VCardOneFile}, {m_vcfWhole, VCardFilePerContact},
                                                   {m_csvGoogle, CsvGoogle},    {m_csvHotmail, CsvHotmail},
                                                   {m_csvYahoo, CsvYahoo},      {m_csvOutlook, CsvOutlook}};
    for (const auto& [button, code] : codes)
        if (button->isChecked())
            return code;
    return 0;
}

void smsSaveMegTypeDialog::showPage(int page)
{
    if (page == 0)
        m_stack->setCurrentWidget(m_pgSms);
    else if (page == 1)
        m_stack->setCurrentWidget(m_pgContact);
}

void smsSaveMegTypeDialog::showFolder(const QString& folder)
{
    m_folderEdit->setText(folder);
    m_folderEdit->setCursorPosition(0);
}

void smsSaveMegTypeDialog::onSetDstDir()
{
    QString folder = ConverterOptionHolder::instance()->lastVideoFolder();
    if (folder.isEmpty())
        folder = OvFileUtils::makeOSLikePath(currentPreferences.destinationDirectory);
    showFolder(folder);
    exportDestinationDir = folder;
}

QString smsSaveMegTypeDialog::askForFolder(const QString& start)
{
    return QFileDialog::getExistingDirectory(this, tr("Select Folder"), start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void smsSaveMegTypeDialog::openFolder(const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

void smsSaveMegTypeDialog::onBtnBrowseClicked()
{
    const QString start = ConverterOptionHolder::instance()->lastVideoFolder();
    const QString folder = askForFolder(start);
    if (folder.isEmpty() || QDir::cleanPath(folder) == QDir::cleanPath(start))
        return;
    if (!OvFileUtils::isFolderPathWritable(folder)) {
        OvMessageBox::information(this, tr("Information"),
                                  tr("\"%1\" is not writable. Please select another one.").arg(folder));
        return;
    }
    const QString shown = OvFileUtils::makeOSLikePath(folder);
    showFolder(shown);
    if (!shown.isEmpty()) {
        exportDestinationDir = shown;
        ConverterOptionHolder::instance()->setLastVideoFolder(shown);
    }
}

void smsSaveMegTypeDialog::onBtnFolderOpenClicked()
{
    const QString folder = m_folderEdit->text();
    if (folder.isEmpty())
        return;
    // A folder that cannot be made is still handed over: the browser says what is wrong.
    QDir().mkpath(folder);
    openFolder(folder);
}

void smsSaveMegTypeDialog::onDone() { done(currentCode()); }

void smsSaveMegTypeDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (m_buttons->standardButton(button) == QDialogButtonBox::Cancel)
        done(0);
}

void smsSaveMegTypeDialog::onCancel() { done(0); }

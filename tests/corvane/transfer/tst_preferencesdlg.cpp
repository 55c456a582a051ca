// The preferences dialog in the framework's frame: loading every control, the change
// test, the ways out, saving (read back from the settings file by a restarted run),
// Restore Defaults, the Show Contents sections, the product layouts, the folder rows and
// the error report.
#include "DialogAnswers.h"
#include "PreferencesTestEnvironment.h"
#include "ReviewShots.h"

#include "device/controller/DeviceModel.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "transfer/preferencesdlg.h"

#include <OvDialogContainer.h>
#include <OvFileUtils.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <mipsora/Acceleration.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>

using namespace PreferencesTestEnvironment;
using namespace DialogAnswers;

using Setup = std::function<void()>;
using Edit = std::function<void(preferencesdlg*)>;
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Edit)

namespace {

using Window = OvDialogContainer<preferencesdlg>;

template <class T>
T* control(QWidget* dialog, const char* name)
{
    T* found = dialog->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QCheckBox* box(QWidget* dialog, const char* name) { return control<QCheckBox>(dialog, name); }
QRadioButton* radio(QWidget* dialog, const char* name) { return control<QRadioButton>(dialog, name); }
QLineEdit* field(QWidget* dialog, const char* name) { return control<QLineEdit>(dialog, name); }
QToolButton* tool(QWidget* dialog, const char* name) { return control<QToolButton>(dialog, name); }
QAbstractButton* standardButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    return control<QDialogButtonBox>(dialog, "PredlgButtonBox")->button(which);
}

const char* const contentBoxes[] = {"cbCategories",    "cbAllMedia",       "cbPodcasts",   "cbMusic",      "cbiTunesU",
                                    "cbMovies",        "cbBooks",          "cbTVShows",    "cbRingtones",  "cbPlayList",
                                    "cbSmartPalylist", "cbCustomPlaylist", "cbPhotos",     "cbCameraRoll", "cbPiacures",
                                    "cbRecordings",    "cbCameraShot",     "cbVoiceMenos", "cbIphones",    "cbSMS",
                                    "cbContacts",      "cbCalllist"};

void setAllFeatures(unsigned char on)
{
    ProductFeatureBlock& f = ProductFeatures;
    for (unsigned char* flag :
         {&f.isContainCategories, &f.isContainAllmedia,   &f.isContainPodcats,       &f.isContainMusic,
          &f.isContainiTunesU,    &f.isContainMovies,     &f.isContainBooks,         &f.isContainTVShows,
          &f.isContainRingtones,  &f.isContainPlaylist,   &f.isContainSmartPlaylist, &f.isContainCustomPlaylist,
          &f.isContainPhotos,     &f.isContainCameraRoll, &f.isContainPictures,      &f.isContainRecordings,
          &f.isContainCameraShot, &f.isContainVoiceMenos, &f.isContainIPhones,       &f.isContainSMS,
          &f.isContainContacts,   &f.isContainCalllist,   &f.isContainDVDRip})
        *flag = on;
}

// A folder that nobody may write into, not even the super-user, and that a file dialog
// can list without reading anything that blocks.
QString unwritableFolder()
{
    for (const char* candidate : {"/proc/driver", "/sys/power"}) {
        const QString folder = QString::fromLatin1(candidate);
        if (QFileInfo(folder).isDir() && !OvFileUtils::isFolderPathWritable(folder))
            return folder;
    }
    return QString();
}

// Receives the folders the dialog opens instead of a file manager.
class OpenedFolders : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// A folder the user may write into, made on first use: a stored folder is taken at start
// only when it is one.
QString usableFolder(const QString& name)
{
    static QTemporaryDir base;
    const QString folder = base.path() + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    return folder;
}

} // namespace

class tst_preferencesdlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nothingIsCutOrTouchesItsBorder();
    void loadsEveryControl_data();
    void loadsEveryControl();
    void changeTest_data();
    void changeTest();
    void waysOut_data();
    void waysOut();
    void savesAndARestartReadsBack_data();
    void savesAndARestartReadsBack();
    void restoreDefaults_data();
    void restoreDefaults();
    void restoreDefaultsThenNoLeavesTheValues();
    void gpuBoxesFollowTheMachine_data();
    void gpuBoxesFollowTheMachine();
    void sectionsFollowTheirBoxes();
    void hiddenCallListDoesNotCount();
    void oneSubFolderStaysChecked();
    void productLayout_data();
    void productLayout();
    void productFeaturesDecideTheBoxes();
    void backupFolderAsksFirst();
    void folderRows_data();
    void folderRows();
    void openButtonsMakeAndOpenTheFolder();
    void errorReport();
    void errorReportCancelled();
    void errorReportSaysWhenACopyFails();
    void mainWindowProtocolAppliesTheResult();
    void screenshotsOfTheTabs();

private:
    static void useGpus(bool nvidia, bool amd);
    std::unique_ptr<Window> openLoaded();
    QString writableFolder(const QString& name);

    QTemporaryDir m_folders;
    OpenedFolders m_opened;
};

void tst_preferencesdlg::initTestCase()
{
    QVERIFY(loadProduct({{QStringLiteral("isSupportAutoUpdate"), QStringLiteral("1")}}));
    QVERIFY(m_folders.isValid());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
}

void tst_preferencesdlg::cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

void tst_preferencesdlg::init()
{
    for (const char* group : {"Preferences", "Conversion", "DVD", "Update"})
        removeStoredKeys(QLatin1String(group));
    ProductType = ProductTypes::CameraRoll;
    setAllFeatures(1);
    loadProduct({{QStringLiteral("showCUDAControls"), QStringLiteral("1")},
                 {QStringLiteral("showATIControls"), QStringLiteral("1")}});
    loadPreferenceValues();
    m_opened.urls.clear();
    useGpus(false, false);
}

// Stands in for the machine's graphics cards.
void tst_preferencesdlg::useGpus(bool nvidia, bool amd)
{
    Mipsora::setAccelerationProbe({[nvidia] { return nvidia; }, [amd] { return amd; }, [] { return QString(); }});
}

void tst_preferencesdlg::cleanup() { ProductType = ProductTypes::CameraRoll; }

std::unique_ptr<Window> tst_preferencesdlg::openLoaded()
{
    auto window = std::make_unique<Window>(nullptr, true);
    window->m_pContent->loadSettings();
    return window;
}

QString tst_preferencesdlg::writableFolder(const QString& name)
{
    const QString folder = m_folders.filePath(name);
    QDir().mkpath(folder);
    return folder;
}

// ---- Loading ----

void tst_preferencesdlg::loadsEveryControl_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    PreferenceParams& p = currentPreferences;
    OvSettings* s = OvSettings::instance();
    const Setup none = [] {};
    QTest::addRow("copy rule 2 checks Auto Rename") << Setup([&p] { p.copyRule = 2; }) << "rdbAutoRename"
                                                    << "checked" << QVariant(true);
    QTest::addRow("conversion rule 3 checks Skip") << Setup([&p] { p.covertReplaceRule = 3; }) << "rdbSkip_convert"
                                                   << "checked" << QVariant(true);
    QTest::addRow("output rule 0 disables the sub-folders") << Setup([&p] { p.outputRule = 0; }) << "cbGenre"
                                                            << "enabled" << QVariant(false);
    QTest::addRow("output rule 1 enables them") << Setup([&p] { p.outputRule = 1; }) << "cbAlbum"
                                                << "enabled" << QVariant(true);
    QTest::addRow("sub-folder byte 0 is the artist") << Setup([&p] { p.subFolderRule[0] = 0; }) << "cbArtist"
                                                     << "checked" << QVariant(false);
    QTest::addRow("sub-folder byte 2 is the genre") << Setup([&p] { p.subFolderRule[2] = 0; }) << "cbGenre"
                                                    << "checked" << QVariant(false);
    QTest::addRow("prompt byte 0 closes the task window")
            << Setup([&p] { p.promptInfo[0] = 1; }) << "chkTaskCompletedInfo"
            << "checked" << QVariant(true);
    QTest::addRow("prompt byte 1 lists conversions") << Setup([&p] { p.promptInfo[1] = 0; }) << "chkConvertInfo"
                                                     << "checked" << QVariant(false);
    QTest::addRow("backup folder") << Setup([&p] { p.backupDirectory = QStringLiteral("/b/Резерв"); })
                                   << "lineEditTempDir"
                                   << "text" << QVariant(QStringLiteral("/b/Резерв"));
    QTest::addRow("backup folder shown from its start")
            << Setup([&p] { p.backupDirectory = QString(200, QLatin1Char('x')); }) << "lineEditTempDir"
            << "cursorPosition" << QVariant(0);
    QTest::addRow("output folder") << Setup([&p] { p.destinationDirectory = QStringLiteral("/out"); })
                                   << "lineEditDestination"
                                   << "text" << QVariant(QStringLiteral("/out"));
    QTest::addRow("iTunes folder") << Setup([&p] { p.iTunesDirectory = QStringLiteral("/it"); }) << "EditiTunes"
                                   << "text" << QVariant(QStringLiteral("/it"));
    QTest::addRow("cache field shows the cache folder")
            << Setup([&p] { p.cacheDirectory = QStringLiteral("/cache"); }) << "editMyCacheFolder"
            << "text" << QVariant(QStringLiteral("/cache"));
    QTest::addRow("product 6: the cache field shows the output folder") << Setup([&p] {
        ProductType = ProductTypes::Ringtones;
        p.destinationDirectory = QStringLiteral("/dest");
    }) << "editMyCacheFolder"
                                                                        << "text" << QVariant(QStringLiteral("/dest"));
    QTest::addRow("the log folder, read-only") << none << "lineEditLog"
                                               << "readOnly" << QVariant(true);
    QTest::addRow("music shown but never changed") << none << "cbMusic"
                                                   << "enabled" << QVariant(false);
    QTest::addRow("podcasts off") << Setup([&p] { p.inputContent[2] = 0; }) << "cbPodcasts"
                                  << "checked" << QVariant(false);
    QTest::addRow("one category off leaves the header partly checked")
            << Setup([&p] { p.inputContent[2] = 0; }) << "cbCategories"
            << "checkState" << QVariant(int(Qt::PartiallyChecked));
    QTest::addRow("the parents' own bytes are not read") << Setup([&p] { p.inputContent[9] = 0; }) << "cbPlayList"
                                                         << "checkState" << QVariant(int(Qt::Checked));
    QTest::addRow("all phone data off unchecks its header")
            << Setup([&p] { p.inputContent[19] = p.inputContent[20] = p.inputContent[21] = 0; }) << "cbIphones"
            << "checkState" << QVariant(int(Qt::Unchecked));
    QTest::addRow("product 2: the categories box follows byte 0") << Setup([&p] {
        ProductType = ProductTypes::PhoneData;
        p.inputContent[0] = 0;
    }) << "cbCategories"
                                                                  << "checkState" << QVariant(int(Qt::Unchecked));
    QTest::addRow("DVD mode 2 is the parser")
            << Setup([s] { s->setApplicationParam("DVD/DVDLoadingMode", 2); }) << "rBtnParserMode"
            << "checked" << QVariant(true);
    QTest::addRow("DVD mode 1 is the navigator")
            << Setup([s] { s->setApplicationParam("DVD/DVDLoadingMode", 1); }) << "rBtnNavigatorMode"
            << "checked" << QVariant(true);
    QTest::addRow("DVD mode selection off")
            << Setup([s] { s->setApplicationParam("DVD/ShowModeSel", false); }) << "chkBoxShowModeSel"
            << "checked" << QVariant(false);
    QTest::addRow("no automatic update disables the interval")
            << Setup([s] { s->setAppAutoUpdateEnabled(false); }) << "cmbUpdateInterval"
            << "enabled" << QVariant(false);
    QTest::addRow("a monthly check") << Setup([s] { s->setAppUpdateCheckInterval(30); }) << "cmbUpdateInterval"
                                     << "currentText" << QVariant(QStringLiteral("Every Month"));
    QTest::addRow("an interval of no item") << Setup([s] { s->setAppUpdateCheckInterval(5); }) << "cmbUpdateInterval"
                                            << "currentIndex" << QVariant(-1);
    QTest::addRow("no GPU support: the box cannot be used")
            << Setup([s] { s->setApplicationParam("Conversion/CUDAEnabled", true); }) << "chkCUDAFlag"
            << "enabled" << QVariant(false);
}

void tst_preferencesdlg::loadsEveryControl()
{
    QFETCH(Setup, setup);
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    setup();
    const auto window = openLoaded();
    QWidget* widget = window->m_pContent->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    if (property == QLatin1String("checkState"))
        QCOMPARE(int(qobject_cast<QCheckBox*>(widget)->checkState()), value.toInt());
    else
        QCOMPARE(widget->property(property.toLatin1().constData()), value);
}

// ---- The change test and the ways out ----

void tst_preferencesdlg::changeTest_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("asks");
    QTest::addRow("nothing changed") << Edit([](preferencesdlg*) {}) << false;
    QTest::addRow("only the update box") << Edit([](preferencesdlg* d) { box(d, "chkAutoUpdate")->click(); }) << true;
    QTest::addRow("the update box there and back") << Edit([](preferencesdlg* d) {
        box(d, "chkAutoUpdate")->click();
        box(d, "chkAutoUpdate")->click();
    }) << false;
    QTest::addRow("the interval while updates are on")
            << Edit([](preferencesdlg* d) { control<QComboBox>(d, "cmbUpdateInterval")->setCurrentIndex(0); }) << true;
    QTest::addRow("a content box") << Edit([](preferencesdlg* d) { box(d, "cbPodcasts")->click(); }) << true;
    QTest::addRow("a typed folder") << Edit([](preferencesdlg* d) { field(d, "EditiTunes")->setText("/x"); }) << true;
    QTest::addRow("the DVD mode") << Edit([](preferencesdlg* d) { radio(d, "rBtnParserMode")->click(); }) << true;
    QTest::addRow("the conflict rule") << Edit([](preferencesdlg* d) { radio(d, "rdbSkip")->click(); }) << true;
    QTest::addRow("the cache page's rule")
            << Edit([](preferencesdlg* d) { radio(d, "rdbReplace_convert")->click(); }) << true;
    QTest::addRow("a prompt") << Edit([](preferencesdlg* d) { box(d, "chkTaskCompletedInfo")->click(); }) << true;
    QTest::addRow("Restore Defaults on unchanged values") << Edit([](preferencesdlg* d) {
        tool(d, "btnOutput")->click();
        standardButton(d, QDialogButtonBox::RestoreDefaults)->click();
    }) << false;
}

void tst_preferencesdlg::changeTest()
{
    QFETCH(Edit, edit);
    QFETCH(bool, asks);
    const auto window = openLoaded();
    window->show();
    edit(window->m_pContent);
    MessageAnswer seen;
    const auto answering = answerMessage(QDialogButtonBox::No, &seen);
    QTimer::singleShot(0, window->m_pContent,
                       [&] { standardButton(window->m_pContent, QDialogButtonBox::Cancel)->click(); });
    QCOMPARE(window->exec(), int(QDialog::Rejected));
    QCOMPARE(seen.shown, asks ? 1 : 0);
    if (asks) {
        QCOMPARE(seen.title, QStringLiteral("Preferences"));
        QCOMPARE(seen.text,
                 QStringLiteral("You have changed some settings. Do you want to save the changes before exiting?"));
    }
}

void tst_preferencesdlg::waysOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result"); // -1: the dialog stays open
    QTest::addColumn<bool>("saved");
    const int none = QDialogButtonBox::NoButton;
    const int yes = QDialogButtonBox::Yes;
    const int no = QDialogButtonBox::No;
    const int cancel = QDialogButtonBox::Cancel;
    const int accepted = QDialog::Accepted;
    const int rejected = QDialog::Rejected;
    QTest::addRow("OK unchanged still saves") << "ok" << false << none << accepted << true;
    QTest::addRow("OK") << "ok" << true << none << accepted << true;
    QTest::addRow("Cancel unchanged") << "cancel" << false << none << rejected << false;
    QTest::addRow("Cancel, Yes saves and accepts") << "cancel" << true << yes << accepted << true;
    QTest::addRow("Cancel, No") << "cancel" << true << no << rejected << false;
    QTest::addRow("Cancel, Cancel stays") << "cancel" << true << cancel << -1 << false;
    QTest::addRow("Escape, No") << "escape" << true << no << rejected << false;
    QTest::addRow("Escape, Yes") << "escape" << true << yes << accepted << true;
    QTest::addRow("frame close, Yes saves and accepts") << "close" << true << yes << accepted << true;
    QTest::addRow("frame close, No") << "close" << true << no << rejected << false;
    QTest::addRow("frame close, Cancel stays") << "close" << true << cancel << -1 << false;
    QTest::addRow("frame close unchanged") << "close" << false << none << rejected << false;
}

void tst_preferencesdlg::waysOut()
{
    QFETCH(QString, way);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(bool, saved);

    const auto window = openLoaded();
    preferencesdlg* dialog = window->m_pContent;
    QSignalSpy reset(dialog, &preferencesdlg::resetpreparms);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (edited)
        radio(dialog, "rdbSkip")->click();

    MessageAnswer seen;
    const auto answering = answerMessage(
            answer == QDialogButtonBox::NoButton ? QDialogButtonBox::Ok : QDialogButtonBox::StandardButton(answer),
            &seen);
    bool stayedOpen = false;
    QTimer::singleShot(0, dialog, [&] {
        if (way == QLatin1String("ok"))
            standardButton(dialog, QDialogButtonBox::Ok)->click();
        else if (way == QLatin1String("cancel"))
            standardButton(dialog, QDialogButtonBox::Cancel)->click();
        else if (way == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            window->close();
        if (result == -1) {
            stayedOpen = window->isVisible() && dialog->isVisible();
            // Leave it without saving.
            const auto leaving = answerMessage(QDialogButtonBox::No, nullptr);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    const int ended = window->exec();
    if (result == -1) {
        QVERIFY(stayedOpen);
        QCOMPARE(ended, int(QDialog::Rejected));
    } else {
        QCOMPARE(ended, result);
    }
    QCOMPARE(seen.shown, edited && way != QLatin1String("ok") ? 1 : 0);
    QCOMPARE(reset.count(), saved ? 1 : 0);
    QCOMPARE(currentPreferences.copyRule, saved && edited ? 3 : 0);
    QCOMPARE(storedValue(PreferenceKeys::copyRule).toInt(), saved && edited ? 3 : 0);
}

// ---- Saving ----

void tst_preferencesdlg::savesAndARestartReadsBack_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");

    QTest::addRow("a content box off") << int(ProductTypes::CameraRoll)
                                       << Edit([](preferencesdlg* d) { box(d, "cbPodcasts")->click(); })
                                       << QString(PreferenceKeys::inputContent)
                                       // The partly checked header saves as off too.
                                       << QVariant(QByteArray::fromHex("00010001010101010101010101010101010101010101"));
    QTest::addRow("sub-folders") << int(ProductTypes::CameraRoll) << Edit([](preferencesdlg* d) {
        radio(d, "rdbCreateSubfolder")->click();
        box(d, "cbArtist")->click();
    }) << QString(PreferenceKeys::subFolderRule)
                                 << QVariant(QByteArray::fromHex("000101"));
    QTest::addRow("the output rule") << int(ProductTypes::CameraRoll)
                                     << Edit([](preferencesdlg* d) { radio(d, "rdbCreateSubfolder")->click(); })
                                     << QString(PreferenceKeys::outputRule) << QVariant(1);
    QTest::addRow("Skip") << int(ProductTypes::CameraRoll)
                          << Edit([](preferencesdlg* d) { radio(d, "rdbSkip")->click(); })
                          << QString(PreferenceKeys::copyRule) << QVariant(3);
    QTest::addRow("the cache page's rule")
            << int(ProductTypes::CameraRoll)
            << Edit([](preferencesdlg* d) { radio(d, "rdbAutoRename_convert")->click(); })
            << QString(PreferenceKeys::covertReplaceRule) << QVariant(2);
    QTest::addRow("product 6: the conversion rule is the copy rule")
            << int(ProductTypes::Ringtones) << Edit([](preferencesdlg* d) { radio(d, "rdbReplace_convert")->click(); })
            << QString(PreferenceKeys::copyRule) << QVariant(1);
    QTest::addRow("product 6: the cache field is the output folder")
            << int(ProductTypes::Ringtones)
            << Edit([](preferencesdlg* d) { field(d, "editMyCacheFolder")->setText(usableFolder("写真")); })
            << QString(PreferenceKeys::destinationDirectory) << QVariant(usableFolder(QStringLiteral("写真")));
    QTest::addRow("the cache folder") << int(ProductTypes::CameraRoll) << Edit([](preferencesdlg* d) {
        field(d, "editMyCacheFolder")->setText(usableFolder("c"));
    }) << QString(PreferenceKeys::cacheDirectory)
                                      << QVariant(usableFolder(QStringLiteral("c")));
    QTest::addRow("the prompts") << int(ProductTypes::CameraRoll) << Edit([](preferencesdlg* d) {
        box(d, "chkTaskCompletedInfo")->click();
        box(d, "chkConvertInfo")->click();
    }) << QString(PreferenceKeys::promptInfo)
                                 << QVariant(QByteArray::fromHex("0100"));
    QTest::addRow("typed folders are stored as typed") << int(ProductTypes::CameraRoll) << Edit([](preferencesdlg* d) {
        field(d, "lineEditTempDir")->setText(usableFolder("typed") + "//");
    }) << QString(PreferenceKeys::backupDirectory) << QVariant(usableFolder(QStringLiteral("typed")) + "//");
    QTest::addRow("the iTunes folder") << int(ProductTypes::CameraRoll) << Edit([](preferencesdlg* d) {
        field(d, "EditiTunes")->setText(usableFolder("i"));
    }) << QString(PreferenceKeys::iTunesDirectory)
                                       << QVariant(usableFolder(QStringLiteral("i")));
    QTest::addRow("a stored DVD mode 1 saves as 3") << int(ProductTypes::CameraRoll) << Edit([](preferencesdlg*) {})
                                                    << QStringLiteral("DVD/DVDLoadingMode") << QVariant(3);
    QTest::addRow("the parser mode") << int(ProductTypes::CameraRoll)
                                     << Edit([](preferencesdlg* d) { radio(d, "rBtnParserMode")->click(); })
                                     << QStringLiteral("DVD/DVDLoadingMode") << QVariant(2);
    QTest::addRow("DVD mode selection") << int(ProductTypes::CameraRoll)
                                        << Edit([](preferencesdlg* d) { box(d, "chkBoxShowModeSel")->click(); })
                                        << QStringLiteral("DVD/ShowModeSel") << QVariant(false);
    QTest::addRow("a daily check") << int(ProductTypes::CameraRoll) << Edit([](preferencesdlg* d) {
        control<QComboBox>(d, "cmbUpdateInterval")->setCurrentIndex(0);
    }) << QStringLiteral("Update/CheckInterval")
                                   << QVariant(1);
    QTest::addRow("no interval saved while updates are off")
            << int(ProductTypes::CameraRoll) << Edit([](preferencesdlg* d) {
                   control<QComboBox>(d, "cmbUpdateInterval")->setCurrentIndex(2);
                   box(d, "chkAutoUpdate")->click();
               })
            << QStringLiteral("Update/CheckInterval") << QVariant(7);
    QTest::addRow("updates off") << int(ProductTypes::CameraRoll)
                                 << Edit([](preferencesdlg* d) { box(d, "chkAutoUpdate")->click(); })
                                 << QStringLiteral("Update/AutoEnabled") << QVariant(false);
    QTest::addRow("an unusable GPU box keeps its stored choice")
            << int(ProductTypes::CameraRoll) << Edit([](preferencesdlg*) {}) << QStringLiteral("Conversion/ATIEnabled")
            << QVariant();
}

void tst_preferencesdlg::savesAndARestartReadsBack()
{
    QFETCH(int, productType);
    QFETCH(Edit, edit);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);

    ProductType = productType;
    OvSettings::instance()->setApplicationParam(QStringLiteral("DVD/DVDLoadingMode"), 1);
    OvSettings::instance()->setAppUpdateCheckInterval(7);
    const auto window = openLoaded();
    preferencesdlg* dialog = window->m_pContent;
    QSignalSpy reset(dialog, &preferencesdlg::resetpreparms);
    edit(dialog);
    // OK rewrites every key, changed or not.
    removeStoredKeys(QStringLiteral("Preferences"));
    standardButton(dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(reset.count(), 1);

    const QVariant value = storedValue(key);
    if (!stored.isValid())
        QVERIFY2(!value.isValid(), qPrintable(value.toString()));
    else if (stored.typeId() == QMetaType::QByteArray)
        QCOMPARE(value.toByteArray().toHex(), stored.toByteArray().toHex());
    else
        QCOMPARE(value.toString(), stored.toString());
    for (const QString& name : {QString(PreferenceKeys::inputContent), QString(PreferenceKeys::backupDirectory),
                                QString(PreferenceKeys::destinationDirectory), QString(PreferenceKeys::iTunesDirectory),
                                QString(PreferenceKeys::outputRule), QString(PreferenceKeys::subFolderRule),
                                QString(PreferenceKeys::promptInfo), QString(PreferenceKeys::copyRule),
                                QString(PreferenceKeys::covertReplaceRule)})
        QVERIFY2(storedValue(name).isValid(), qPrintable(name));
    QCOMPARE(loadedAfterRestart(productType), describe(currentPreferences));
}

// ---- Restore Defaults ----

void tst_preferencesdlg::restoreDefaults_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<Edit>("check");

    QTest::addRow("General") << "btnGeneral" << Edit([](preferencesdlg* d) {
        QCOMPARE(field(d, "EditiTunes")->text(), defaultPreferences.iTunesDirectory);
        QVERIFY(box(d, "chkConvertInfo")->isChecked());
        QVERIFY(!box(d, "chkTaskCompletedInfo")->isChecked());
        QVERIFY(box(d, "chkAutoUpdate")->isChecked());
        QCOMPARE(control<QComboBox>(d, "cmbUpdateInterval")->currentData().toInt(), 7);
        // Another page's values stay.
        QVERIFY(radio(d, "rdbSkip")->isChecked());
    });
    QTest::addRow("Show Contents") << "btnShowContents" << Edit([](preferencesdlg* d) {
        for (const char* name : contentBoxes)
            QVERIFY2(box(d, name)->isChecked(), name);
        QVERIFY(!box(d, "cbMusic")->isEnabled());
    });
    QTest::addRow("My Cache") << "btnFile" << Edit([](preferencesdlg* d) {
        QVERIFY(radio(d, "rdbAskme_convert")->isChecked());
        QCOMPARE(field(d, "editMyCacheFolder")->text(), defaultPreferences.cacheDirectory);
    });
    QTest::addRow("Rip/Convert") << "btnConvert" << Edit([](preferencesdlg* d) {
        QVERIFY(radio(d, "rBtnNavigatorMode")->isChecked());
        QVERIFY(box(d, "chkBoxShowModeSel")->isChecked());
        QVERIFY(!box(d, "chkCUDAFlag")->isChecked()); // unusable here
    });
    QTest::addRow("Output") << "btnOutput" << Edit([](preferencesdlg* d) {
        QVERIFY(radio(d, "rdbAskme")->isChecked());
        QVERIFY(radio(d, "rdbOutToFolder")->isChecked());
        QVERIFY(!box(d, "cbGenre")->isEnabled());
        QVERIFY(box(d, "cbArtist")->isChecked() && box(d, "cbAlbum")->isChecked() && box(d, "cbGenre")->isChecked());
        QCOMPARE(field(d, "lineEditTempDir")->text(), defaultPreferences.backupDirectory);
        QCOMPARE(field(d, "lineEditDestination")->text(), defaultPreferences.destinationDirectory);
    });
}

void tst_preferencesdlg::restoreDefaults()
{
    QFETCH(QString, tab);
    QFETCH(Edit, check);
    PreferenceParams& p = currentPreferences;
    p.copyRule = 3;
    p.covertReplaceRule = 3;
    p.outputRule = 1;
    p.subFolderRule[2] = 0;
    p.promptInfo[0] = 1;
    p.promptInfo[1] = 0;
    p.iTunesDirectory = p.backupDirectory = p.destinationDirectory = p.cacheDirectory = QStringLiteral("/elsewhere");
    std::fill(std::begin(p.inputContent), std::end(p.inputContent), 0);
    OvSettings::instance()->setAppAutoUpdateEnabled(false);
    OvSettings::instance()->setApplicationParam(QStringLiteral("DVD/DVDLoadingMode"), 2);
    OvSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);

    const auto window = openLoaded();
    preferencesdlg* dialog = window->m_pContent;
    tool(dialog, tab.toLatin1().constData())->click();
    standardButton(dialog, QDialogButtonBox::RestoreDefaults)->click();
    check(dialog);
}

void tst_preferencesdlg::restoreDefaultsThenNoLeavesTheValues()
{
    currentPreferences.copyRule = 2;
    currentPreferences.destinationDirectory = QStringLiteral("/mine");
    const QString before = describe(currentPreferences);
    const auto window = openLoaded();
    preferencesdlg* dialog = window->m_pContent;
    tool(dialog, "btnOutput")->click();
    standardButton(dialog, QDialogButtonBox::RestoreDefaults)->click();
    QVERIFY(radio(dialog, "rdbAskme")->isChecked());
    MessageAnswer seen;
    const auto answering = answerMessage(QDialogButtonBox::No, &seen);
    QTimer::singleShot(0, dialog, [&] { standardButton(dialog, QDialogButtonBox::Cancel)->click(); });
    QCOMPARE(window->exec(), int(QDialog::Rejected));
    QCOMPARE(seen.shown, 1);
    QCOMPARE(describe(currentPreferences), before);
}

void tst_preferencesdlg::gpuBoxesFollowTheMachine_data()
{
    QTest::addColumn<bool>("nvidia");
    QTest::addColumn<bool>("amd");
    QTest::addColumn<QVariant>("stored"); // both keys; invalid: none stored
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("cudaChecked");
    QTest::addColumn<bool>("atiChecked");
    QTest::addColumn<QVariant>("cudaAfter"); // invalid: still not stored
    QTest::addColumn<QVariant>("atiAfter");
    const QVariant none;
    QTest::addRow("both usable, a first start: both on")
            << true << true << none << false << true << true << QVariant(true) << QVariant(true);
    QTest::addRow("both usable, switched off")
            << true << true << QVariant(false) << false << false << false << QVariant(false) << QVariant(false);
    QTest::addRow("Restore Defaults turns both on")
            << true << true << QVariant(false) << true << true << true << QVariant(true) << QVariant(true);
    QTest::addRow("AMD unusable: its key is left alone")
            << true << false << none << true << true << false << QVariant(true) << none;
    QTest::addRow("none usable, nothing written") << false << false << none << true << false << false << none << none;
}

void tst_preferencesdlg::gpuBoxesFollowTheMachine()
{
    QFETCH(bool, nvidia);
    QFETCH(bool, amd);
    QFETCH(QVariant, stored);
    QFETCH(bool, restore);
    QFETCH(bool, cudaChecked);
    QFETCH(bool, atiChecked);
    QFETCH(QVariant, cudaAfter);
    QFETCH(QVariant, atiAfter);
    useGpus(nvidia, amd);
    if (stored.isValid()) {
        OvSettings::instance()->setApplicationParam(QStringLiteral("Conversion/CUDAEnabled"), stored);
        OvSettings::instance()->setApplicationParam(QStringLiteral("Conversion/ATIEnabled"), stored);
    }
    const auto window = openLoaded();
    preferencesdlg* d = window->m_pContent;
    QCOMPARE(box(d, "chkCUDAFlag")->isEnabled(), nvidia);
    QCOMPARE(box(d, "chkATIFlag")->isEnabled(), amd);
    if (restore) {
        tool(d, "btnConvert")->click();
        standardButton(d, QDialogButtonBox::RestoreDefaults)->click();
    }
    QCOMPARE(box(d, "chkCUDAFlag")->isChecked(), cudaChecked);
    QCOMPARE(box(d, "chkATIFlag")->isChecked(), atiChecked);
    standardButton(d, QDialogButtonBox::Ok)->click();
    const auto after = [](const char* key) {
        return storedValue(QLatin1String(key)).isValid() ? QVariant(storedValue(QLatin1String(key)).toBool())
                                                         : QVariant();
    };
    QCOMPARE(after("Conversion/CUDAEnabled"), cudaAfter);
    QCOMPARE(after("Conversion/ATIEnabled"), stored.isValid() && !atiAfter.isValid() ? stored : atiAfter);
}

// ---- Show Contents ----

void tst_preferencesdlg::sectionsFollowTheirBoxes()
{
    const auto window = openLoaded();
    preferencesdlg* d = window->m_pContent;
    window->show();
    tool(d, "btnShowContents")->click();
    QCheckBox* parent = box(d, "cbIphones");

    for (const char* child : {"cbSMS", "cbContacts", "cbCalllist"})
        box(d, child)->click();
    QCOMPARE(parent->checkState(), Qt::Unchecked);
    box(d, "cbContacts")->click();
    QCOMPARE(parent->checkState(), Qt::PartiallyChecked);
    // A click on the partly checked header checks it with all its boxes.
    QTest::mouseClick(parent, Qt::LeftButton, {}, QPoint(8, parent->height() / 2));
    QCOMPARE(parent->checkState(), Qt::Checked);
    for (const char* child : {"cbSMS", "cbContacts", "cbCalllist"})
        QVERIFY2(box(d, child)->isChecked(), child);
    // A user's clicks go between checked and unchecked only.
    QTest::mouseClick(parent, Qt::LeftButton, {}, QPoint(8, parent->height() / 2));
    QCOMPARE(parent->checkState(), Qt::Unchecked);
    QTest::mouseClick(parent, Qt::LeftButton, {}, QPoint(8, parent->height() / 2));
    QCOMPARE(parent->checkState(), Qt::Checked);

    // The categories header sets its disabled boxes too.
    QCheckBox* categories = box(d, "cbCategories");
    QVERIFY(!box(d, "cbMusic")->isEnabled());
    categories->setCheckState(Qt::Unchecked);
    for (const char* child :
         {"cbAllMedia", "cbPodcasts", "cbMusic", "cbiTunesU", "cbMovies", "cbBooks", "cbTVShows", "cbRingtones"})
        QVERIFY2(!box(d, child)->isChecked(), child);
}

void tst_preferencesdlg::hiddenCallListDoesNotCount()
{
    ProductFeatures.isContainCalllist = 0;
    currentPreferences.inputContent[21] = 0;
    const auto window = openLoaded();
    preferencesdlg* d = window->m_pContent;
    QVERIFY(box(d, "cbCalllist")->isHidden());
    QCheckBox* parent = box(d, "cbIphones");
    // SMS and Contacts are on, so the header is checked although the call list is off.
    QCOMPARE(parent->checkState(), Qt::Checked);
    parent->setCheckState(Qt::Unchecked);
    QVERIFY(!box(d, "cbSMS")->isChecked());
    QVERIFY(!box(d, "cbContacts")->isChecked());
    box(d, "cbCalllist")->setChecked(true);
    parent->setCheckState(Qt::Checked);
    QVERIFY(box(d, "cbSMS")->isChecked());
    parent->setCheckState(Qt::Unchecked);
    QVERIFY(box(d, "cbCalllist")->isChecked()); // left alone
}

void tst_preferencesdlg::oneSubFolderStaysChecked()
{
    currentPreferences.outputRule = 1;
    currentPreferences.subFolderRule[1] = 0; // album
    currentPreferences.subFolderRule[2] = 0; // genre
    const auto window = openLoaded();
    preferencesdlg* d = window->m_pContent;
    QVERIFY(box(d, "cbArtist")->isChecked());
    box(d, "cbArtist")->click();
    QVERIFY(box(d, "cbArtist")->isChecked());
    box(d, "cbGenre")->click();
    box(d, "cbArtist")->click();
    QVERIFY(!box(d, "cbArtist")->isChecked());
    QVERIFY(box(d, "cbGenre")->isChecked());
    radio(d, "rdbOutToFolder")->click();
    for (const char* name : {"cbGenre", "cbArtist", "cbAlbum"})
        QVERIFY2(!box(d, name)->isEnabled(), name);
}

// ---- Layout by product ----

void tst_preferencesdlg::productLayout_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");
    const auto list = [](const char* names) { return QString::fromLatin1(names).split(QLatin1Char(' ')); };
    QTest::addRow("3") << int(ProductTypes::CameraRoll) << list("gbOutput gbTemporary")
                       << list("btnFile btnConvert btnShowContents btnOutput gbiTunesTempFolder_2 chkConvertInfo "
                               "gbSettings gbCopyRule");
    QTest::addRow("0") << int(ProductTypes::Basic) << list("btnConvert btnFile gbiTunesTempFolder_2 chkConvertInfo")
                       << list("gbOutput gbTemporary btnShowContents btnOutput grpDisplay");
    QTest::addRow("1") << int(ProductTypes::BasicWithToolBar)
                       << list("btnConvert btnFile gbiTunesTempFolder_2 chkConvertInfo gbTemporary")
                       << list("gbOutput");
    QTest::addRow("2") << int(ProductTypes::PhoneData)
                       << list("grpDisplay gbiTunesTempFolder_2 btnConvert btnFile cbCalllist gbSettings gbCopyRule")
                       << list("gbOutput gbTemporary btnShowContents btnOutput");
    QTest::addRow("8") << int(ProductTypes::PhoneDataContactsFirst)
                       << list("grpDisplay gbiTunesTempFolder_2 btnConvert btnFile") << list("gbOutput gbTemporary");
    QTest::addRow("5") << int(ProductTypes::Books)
                       << list("btnFile btnShowContents btnConvert chkConvertInfo gbOutput gbTemporary")
                       << list("btnOutput gbiTunesTempFolder_2");
    QTest::addRow("7") << int(ProductTypes::NoITunesExport)
                       << list("btnFile btnConvert chkConvertInfo gbiTunesTempFolder_2 line_5 line_6 line_7 line_8 "
                               "gbSettings")
                       << list("btnShowContents btnOutput gbCopyRule");
    QTest::addRow("6") << int(ProductTypes::Ringtones)
                       << list("gbiTunesTempFolder_2 btnShowContents btnOutput gbOutput") << list("btnFile btnConvert");
    QTest::addRow("4") << int(ProductTypes::LostFiles) << list("gbOutput gbTemporary")
                       << list("btnFile btnConvert btnShowContents chkConvertInfo gbSettings");
    QTest::addRow("9") << int(ProductTypes::CameraRoll2) << list("gbOutput gbTemporary")
                       << list("btnFile btnConvert chkConvertInfo");
}

void tst_preferencesdlg::productLayout()
{
    QFETCH(int, productType);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);
    ProductType = productType;
    const auto window = openLoaded();
    preferencesdlg* d = window->m_pContent;
    for (const QString& name : hidden)
        QVERIFY2(d->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
    for (const QString& name : shown)
        QVERIFY2(!d->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
    QCOMPARE(tool(d, "btnShowContents")->property("roundedCorner"), QVariant(QString()));
    QCOMPARE(tool(d, "btnFile")->text(),
             productType == ProductTypes::Ringtones ? QStringLiteral("Option") : QStringLiteral("My Cache"));
    QCOMPARE(tool(d, "btnConvert")->text(),
             productType == ProductTypes::Ringtones ? QStringLiteral("DVD") : QStringLiteral("Rip/Convert"));
    QCOMPARE(control<QGroupBox>(d, "gbMyCache")->title(),
             productType == ProductTypes::Ringtones ? QStringLiteral("Directory") : QStringLiteral("My Cache"));
    if (productType == ProductTypes::PhoneData || productType == ProductTypes::PhoneDataContactsFirst) {
        QVERIFY(box(d, "cbPlayList")->isEnabled());
        QVERIFY(!box(d, "cbIphones")->isEnabled());
        QVERIFY(!box(d, "cbAllMedia")->isEnabled());
        QVERIFY(!box(d, "cbSMS")->isEnabled());
    } else if (productType == ProductTypes::Basic || productType == ProductTypes::BasicWithToolBar) {
        QVERIFY(!box(d, "cbCategories")->isEnabled());
        QVERIFY(!box(d, "cbMusic")->isEnabled());
        QVERIFY(box(d, "cbMovies")->isEnabled());
        QVERIFY(box(d, "cbPlayList")->isEnabled());
    }
    // The first page is shown, its frame alone.
    QCOMPARE(control<QStackedWidget>(d, "stackedWidget")->currentIndex(), 0);
    QVERIFY(tool(d, "btnGeneral")->isChecked());
    QVERIFY(d->findChild<QWidget*>("frmShowContents")->isHidden());
}

void tst_preferencesdlg::productFeaturesDecideTheBoxes()
{
    ProductFeatures.isContainPodcats = 0;
    ProductFeatures.isContainPhotos = 0;
    ProductFeatures.isContainDVDRip = 0;
    loadProduct({{QStringLiteral("showCUDAControls"), QStringLiteral("0")},
                 {QStringLiteral("showATIControls"), QStringLiteral("0")},
                 {QStringLiteral("isSupportAutoUpdate"), QStringLiteral("0")}});
    {
        const auto window = openLoaded();
        preferencesdlg* d = window->m_pContent;
        QVERIFY(box(d, "cbPodcasts")->isHidden());
        QVERIFY(box(d, "cbPhotos")->isHidden());
        QVERIFY(d->findChild<QWidget*>("line_6")->isHidden());
        QVERIFY(!box(d, "cbCameraRoll")->isHidden());
        QVERIFY(d->findChild<QWidget*>("groupBox_4")->isHidden());
        QVERIFY(d->findChild<QWidget*>("grpCUDASetting")->isHidden());
        QVERIFY(d->findChild<QWidget*>("groupUpdateSetting")->isHidden());
        QCOMPARE(field(d, "lineEditLog")->text(), defaultPreferences.logDirectory);
    }
    loadProduct({{QStringLiteral("showATIControls"), QStringLiteral("1")},
                 {QStringLiteral("aboutATIUrl"), QStringLiteral("https://example.invalid/ati")},
                 {QStringLiteral("isSupportAutoUpdate"), QStringLiteral("1")}});
    const auto window = openLoaded();
    preferencesdlg* d = window->m_pContent;
    QVERIFY(!d->findChild<QWidget*>("grpCUDASetting")->isHidden());
    QVERIFY(box(d, "chkCUDAFlag")->isHidden());
    QVERIFY(!box(d, "chkATIFlag")->isHidden());
    QVERIFY(d->findChild<QLabel*>("lblATILink")->text().contains(QStringLiteral("https://example.invalid/ati")));
    QVERIFY(d->findChild<QLabel*>("lblATILink")->text().contains(QStringLiteral("Learn more...")));
}

// ---- Folder rows ----

void tst_preferencesdlg::backupFolderAsksFirst()
{
    const auto window = openLoaded();
    preferencesdlg* d = window->m_pContent;
    window->show();
    const QString before = field(d, "lineEditTempDir")->text();
    {
        MessageAnswer seen;
        FolderAnswer picked;
        const auto answering = answerMessage(QDialogButtonBox::No, &seen);
        const auto picking = answerFolder(writableFolder("backups"), &picked);
        tool(d, "prebtnBrowser")->click();
        QTRY_COMPARE(seen.shown, 1);
        QTest::qWait(50);
        QCOMPARE(picked.shown, 0);
        QCOMPARE(seen.text,
                 QStringLiteral("The directory change may cause failed to load the former backup files. Continue?"));
        QCOMPARE(field(d, "lineEditTempDir")->text(), before);
    }
    MessageAnswer seen;
    FolderAnswer picked;
    const QString folder = writableFolder("backups");
    const auto answering = answerMessage(QDialogButtonBox::Yes, &seen);
    const auto picking = answerFolder(folder, &picked);
    tool(d, "prebtnBrowser")->click();
    QTRY_COMPARE(field(d, "lineEditTempDir")->text(), folder);
    QCOMPARE(picked.caption, QStringLiteral("Select Backup Folder"));
}

void tst_preferencesdlg::folderRows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addRow("output") << "prebtnBrowser2"
                            << "lineEditDestination"
                            << "Select Folder"
                            << "Preferences";
    QTest::addRow("iTunes") << "prebtnBrowseriTunes"
                            << "EditiTunes"
                            << "Select Output Folder"
                            << "Corvane Test";
    QTest::addRow("cache") << "prebtnBrowserMyCache"
                           << "editMyCacheFolder"
                           << "Select Output Folder"
                           << "Corvane Test";
}

void tst_preferencesdlg::folderRows()
{
    QFETCH(QString, button);
    QFETCH(QString, fieldName);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    const auto window = openLoaded();
    preferencesdlg* d = window->m_pContent;
    window->show();
    QLineEdit* edit = field(d, fieldName.toLatin1().constData());
    const QString start = writableFolder(QStringLiteral("start ") + button);
    edit->setText(start);

    // A folder nobody may write into is refused with its name.
    const QString locked = unwritableFolder();
    if (locked.isEmpty())
        QSKIP("no folder here is closed to every user");
    {
        MessageAnswer seen;
        FolderAnswer picked;
        const auto answering = answerMessage(QDialogButtonBox::Ok, &seen);
        const auto picking = answerFolder(locked, &picked);
        tool(d, button.toLatin1().constData())->click();
        QTRY_COMPARE(seen.shown, 1);
        QCOMPARE(picked.caption, caption);
        QCOMPARE(picked.start, start);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, QStringLiteral("\"%1\" is not writable. Please select another one.").arg(locked));
        QCOMPARE(edit->text(), start);
    }
    // Cancelling the picker changes nothing.
    {
        FolderAnswer picked;
        const auto picking = answerFolder(QString(), &picked);
        tool(d, button.toLatin1().constData())->click();
        QCOMPARE(picked.shown, 1);
        QCOMPARE(edit->text(), start);
    }
    const QString chosen = writableFolder(QStringLiteral("Выбор 选择 ") + button);
    FolderAnswer picked;
    const auto picking = answerFolder(chosen, &picked);
    tool(d, button.toLatin1().constData())->click();
    QCOMPARE(edit->text(), chosen);
    QCOMPARE(edit->cursorPosition(), 0);
}

void tst_preferencesdlg::openButtonsMakeAndOpenTheFolder()
{
    const auto window = openLoaded();
    preferencesdlg* d = window->m_pContent;
    const QString missing = m_folders.filePath(QStringLiteral("to be made/below"));
    field(d, "lineEditDestination")->setText(missing);
    tool(d, "prebtnOpen2")->click();
    QVERIFY(QFileInfo(missing).isDir());
    tool(d, "prebtnOpenLog")->click();
    QCOMPARE(m_opened.urls,
             (QList<QUrl>{QUrl::fromLocalFile(missing), QUrl::fromLocalFile(defaultPreferences.logDirectory)}));
    QVERIFY(QFileInfo(defaultPreferences.logDirectory).isDir());
}

// ---- Error report ----

namespace {

QString reportFolder() { return QDir::tempPath() + QStringLiteral("/7D2E91C4-A58F-4C36-B0E7-19F6D2A8C453_ovbk"); }

bool writeLogFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void tst_preferencesdlg::errorReport()
{
    const QString logs = defaultPreferences.logDirectory;
    QVERIFY(writeLogFile(logs + QStringLiteral("/log.log"), "2024_01_01_00_00_00(UI LOG):    started\n"));
    QVERIFY(writeLogFile(logs + QStringLiteral("/log_ovbk.log"), "library line\n"));
    const auto window = openLoaded();
    preferencesdlg* d = window->m_pContent;
    window->show();

    const QString chosen = writableFolder(QStringLiteral("report"));
    FolderAnswer picked;
    MessageAnswer seen;
    const auto picking = answerFolder(chosen, &picked);
    const auto answering = answerMessage(QDialogButtonBox::Ok, &seen);
    control<QPushButton>(d, "btnGetDB")->click();
    QCOMPARE(picked.caption, QStringLiteral("Select Output Folder"));
    QCOMPARE(picked.start, QDir::homePath()); // no desktop folder here
    QCOMPARE(contentOf(chosen + QStringLiteral("/log/log.log")), contentOf(logs + QStringLiteral("/log.log")));
    QCOMPARE(contentOf(chosen + QStringLiteral("/log/log_ovbk.log")), QByteArray("library line\n"));
    QCOMPARE(contentOf(reportFolder() + QStringLiteral("/log.log")), contentOf(logs + QStringLiteral("/log.log")));
    QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(chosen + QStringLiteral("/log"))});
    QCOMPARE(seen.shown, 0);
}

void tst_preferencesdlg::errorReportCancelled()
{
    const QString logs = defaultPreferences.logDirectory;
    QVERIFY(writeLogFile(logs + QStringLiteral("/log.log"), "fresh\n"));
    QFile::remove(logs + QStringLiteral("/log_ovbk.log"));
    QVERIFY(writeLogFile(reportFolder() + QStringLiteral("/log_ovbk.log"), "stale copy\n"));
    const auto window = openLoaded();
    window->show();
    FolderAnswer picked;
    const auto picking = answerFolder(QString(), &picked);
    control<QPushButton>(window->m_pContent, "btnGetDB")->click();
    QCOMPARE(picked.shown, 1);
    QCOMPARE(contentOf(reportFolder() + QStringLiteral("/log.log")), QByteArray("fresh\n"));
    // A log that is gone leaves no older copy behind.
    QVERIFY(!QFileInfo::exists(reportFolder() + QStringLiteral("/log_ovbk.log")));
    QVERIFY(m_opened.urls.isEmpty());
}

void tst_preferencesdlg::errorReportSaysWhenACopyFails()
{
    const QString locked = unwritableFolder();
    if (locked.isEmpty())
        QSKIP("no folder here is closed to every user");
    QVERIFY(writeLogFile(defaultPreferences.logDirectory + QStringLiteral("/log.log"), "x\n"));
    const auto window = openLoaded();
    window->show();
    FolderAnswer picked;
    MessageAnswer seen;
    const auto picking = answerFolder(locked, &picked);
    const auto answering = answerMessage(QDialogButtonBox::Ok, &seen);
    control<QPushButton>(window->m_pContent, "btnGetDB")->click();
    QTRY_COMPARE(seen.shown, 1);
    QVERIFY2(seen.text.startsWith(QStringLiteral("The error report could not copy:")), qPrintable(seen.text));
    QVERIFY(seen.text.contains(locked + QStringLiteral("/log")));
    QVERIFY(m_opened.urls.isEmpty());
}

// ---- The main window's protocol ----

void tst_preferencesdlg::mainWindowProtocolAppliesTheResult()
{
    DeviceModel* model = DeviceModel::instance();
    QSignalSpy changed(model, &DeviceModel::PreferencesChanged);
    const QString cache = writableFolder(QStringLiteral("new cache"));
    {
        const auto editing = whenShown<preferencesdlg>([&](preferencesdlg* d) {
            field(d, "editMyCacheFolder")->setText(cache);
            field(d, "lineEditTempDir")->setText(writableFolder(QStringLiteral("new backups")));
            standardButton(d, QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(preferencesdlg::execPreferences(nullptr), int(QDialog::Accepted));
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(currentPreferences.cacheDirectory, cache);
    QCOMPARE(currentPreferences.backupDirectory, m_folders.filePath(QStringLiteral("new backups")));

    const auto cancelling =
            whenShown<preferencesdlg>([](preferencesdlg* d) { standardButton(d, QDialogButtonBox::Cancel)->click(); });
    QCOMPARE(preferencesdlg::execPreferences(nullptr), int(QDialog::Rejected));
    QCOMPARE(changed.count(), 1);
    DeviceModel::destroyInstance();
}

// ---- What the user sees ----

void tst_preferencesdlg::screenshotsOfTheTabs()
{
    OvResourceMgr::setApplicationDir(qEnvironmentVariable("CORVANE_BIN_DIR"));
    OvResourceMgr* resources = OvResourceMgr::instance();
    if (resources->installSkins().contains(QStringLiteral("default")))
        resources->setCurrentSkin(QStringLiteral("default"));
    const QString shots = ReviewShots::folder();
    const auto window = openLoaded();
    window->resize(620, 460);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const char* const tabs[] = {"btnGeneral", "btnShowContents", "btnFile", "btnConvert", "btnOutput"};
    for (const char* tab : tabs) {
        tool(window->m_pContent, tab)->click();
        QTest::qWait(50);
        const QImage shot = window->grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.width() >= 588 && shot.height() >= 417);
        if (!shots.isEmpty())
            QVERIFY(shot.save(shots + QStringLiteral("/preferences-%1.png").arg(QLatin1String(tab))));
    }
    // The layout of product type 6, for a person to compare.
    ProductType = ProductTypes::Ringtones;
    const auto option = openLoaded();
    option->show();
    QVERIFY(QTest::qWaitForWindowExposed(option.get()));
    tool(option->m_pContent, "btnFile")->click();
    if (!shots.isEmpty())
        QVERIFY(option->grab().save(shots + QStringLiteral("/preferences-product6.png")));
    qApp->setStyleSheet(QString());
}

void tst_preferencesdlg::nothingIsCutOrTouchesItsBorder()
{
    auto window = openLoaded();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    preferencesdlg* dialog = window->m_pContent;
    // A usual folder below the user's documents shows whole in each folder field.
    const QString usual = QStringLiteral("/home/marianne/Documents/Corvane/iTunes Temp");
    for (const char* name :
         {"lineEditTempDir", "lineEditDestination", "EditiTunes", "editMyCacheFolder", "lineEditLog"}) {
        auto* field = dialog->findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY2(field, name);
        // The page of the field is shown, so that it has its laid out width.
        for (QWidget* up = field->parentWidget(); up; up = up->parentWidget()) {
            if (auto* pages = qobject_cast<QStackedWidget*>(up->parentWidget()))
                pages->setCurrentWidget(up);
        }
        QCoreApplication::processEvents();
        // A field the product hides (with its row) is left out.
        if (!field->isVisible())
            continue;
        QVERIFY2(field->width() - 10 >= field->fontMetrics().horizontalAdvance(usual),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(field->width())));
    }
    // No box of the shown contents touches its group's border.
    auto* group = dialog->findChild<QGroupBox*>(QStringLiteral("gbInputText"));
    QVERIFY(group);
    for (QWidget* up = group->parentWidget(); up; up = up->parentWidget()) {
        if (auto* pages = qobject_cast<QStackedWidget*>(up->parentWidget()))
            pages->setCurrentWidget(up);
    }
    // This test's product leaves the contents out; their layout is the same where shown.
    group->parentWidget()->show();
    QTRY_VERIFY(group->isVisible() && group->width() > 200);
    for (QCheckBox* box : group->findChildren<QCheckBox*>()) {
        const QRect inGroup(box->mapTo(group, QPoint(0, 0)), box->sizeHint());
        QVERIFY2(inGroup.right() <= group->width() - 6,
                 qPrintable(QStringLiteral("%1: %2 of %3").arg(box->text()).arg(inGroup.right()).arg(group->width())));
    }
}

int main(int argc, char** argv)
{
    PreferencesTestEnvironment::isolateUserFolders();
    QApplication app(argc, argv);
    if (PreferencesTestEnvironment::runAsRestarted())
        return 0;
    tst_preferencesdlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferencesdlg.moc"

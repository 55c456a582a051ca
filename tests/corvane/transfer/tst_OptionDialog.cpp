/*
 * Drives a real OptionDialog and checks what it shows, what it writes to the settings store and
 * when it asks before leaving. initTestCase() fixes the product description for the whole run, and
 * init() resets the store and the acceleration probe that the cases share. A typical case writes
 * starting values through OvSettings, builds the dialog, calls loadSettings(), changes controls by
 * object name and then accepts or leaves. shown() and edit() let the tables treat different kinds
 * of control alike, while answerNextQuestion() answers a modal box from a timer.
 */
#include "device/settings/ConverterOptionHolder.h"
#include "transfer/OptionDialog.h"

#include "TestUserFolders.h"

#include <OvMessageBox.h>
#include <OvProductInfo.h>
#include <OvSettings.h>
#include <mipsora/Acceleration.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

// The conversion options dialog on a product with six processors, every control group
// shown and the DVD tab in.
class tst_OptionDialog : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds these slots by name. A slot ending in _data fills the table for its namesake,
    // whose body then runs once per row, with init() before each run.
    void initTestCase();
    void init();
    void loadAndSave_data();
    void loadAndSave();
    void processorBoxesFourToARow();
    void threadCount_data();
    void threadCount();
    void leavingWithChanges_data();
    void leavingWithChanges();
    void restoreDefaultsSavesNothingYet();
    void lookOfTheDialog();

private:
    // Searches all descendants of the dialog and gives null unless one has both this name and type
    // T. shown() and edit() use that null to try one type after another.
    template <class T>
    static T* control(OptionDialog& dialog, const QString& name)
    {
        return dialog.findChild<T*>(name);
    }
    // The value a table names for a control: text of a line edit, data of a combo box
    // (its text for the snapshot format), checked state of a button.
    static QVariant shown(OptionDialog& dialog, const QString& name);
    static void edit(OptionDialog& dialog, const QString& name, const QVariant& value);
    // Answers the next question box with the button (NoButton: expects none).
    void answerNextQuestion(QDialogButtonBox::StandardButton answer);

    // filePath() only joins names, so the folders that the cases name under this one are not
    // created by it.
    QTemporaryDir m_folders;
    // Becomes null when the timer deletes itself, so a later delete of m_poll does nothing instead
    // of deleting twice.
    QPointer<QTimer> m_poll;
    // Cleared by answerNextQuestion() and set by its timer, so it has a meaning only after the
    // step that may ask.
    bool m_asked = false;
};

void tst_OptionDialog::initTestCase()
{
    QVERIFY(m_folders.isValid());
    OvProductInfo* info = OvProductInfo::instance();
    // FullName and ProductID repeat the organization and application names set in main(); change
    // them together.
    QVERIFY(info->parseProductInfoContent(QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProductInfo>"
            "<Company><Title>TestCo</Title><FullName>Corvane Options Test</FullName></Company>"
            "<Program><Name>corvane</Name><Version>1.0.0</Version></Program>"
            "<Product><Name>Corvane Test</Name><ProductID>corvane-test</ProductID><Version>1.0.0</Version>"
            "</Product></ProductInfo>\n")));
    // ProcessorsCount makes the masks in the tables independent of the machine: six processors use
    // bits 0 to 5, so all of them chosen is 0x3F.
    QVERIFY(info->parseProductExtendInfoContent(QStringLiteral(
            "<?xml version=\"1.0\"?>\n<ProductExtend>"
            "<Param name=\"ProcessorsCount\" value=\"6\"/><Param name=\"enableDVDInput\" value=\"1\"/>"
            "<Param name=\"showCPUAccelControls\" value=\"1\"/><Param name=\"showCUDAControls\" value=\"1\"/>"
            "<Param name=\"showATIControls\" value=\"1\"/><Param name=\"isSupportAutoUpdate\" value=\"1\"/>"
            "<Param name=\"aboutCUDAUrl\" value=\"https://example.invalid/gpu\"/></ProductExtend>\n")));
    // When initTestCase() fails, QTest skips the test functions, so a wrong count stops the run
    // here instead of causing many misleading failures later.
    QCOMPARE(ConverterOptionHolder::instance()->processorsCount(), 6);
}

void tst_OptionDialog::init()
{
    // A case that met no question leaves its timer running. It is deleted here so that it cannot
    // answer a box of the next case.
    delete m_poll;
    // Without this, values saved by accept() in one row would be loaded as stored choices in the
    // next.
    QSettings().clear();
    // A machine without graphics-card encoders, unless a case says otherwise.
    Mipsora::setAccelerationProbe({});
}

QVariant tst_OptionDialog::shown(OptionDialog& dialog, const QString& name)
{
    if (auto* edit = control<QLineEdit>(dialog, name))
        return edit->text();
    if (auto* box = control<QComboBox>(dialog, name))
        return name == QLatin1String("cmbSnapshotType") ? QVariant(box->currentText()) : box->currentData();
    // QAbstractButton covers check boxes and radio buttons alike.
    if (auto* button = control<QAbstractButton>(dialog, name))
        return button->isChecked();
    // No control of the three kinds has this name. loadAndSave() prints this text when its
    // comparison fails.
    return QStringLiteral("<no control %1>").arg(name);
}

// For a combo box the value is an item's data, not its text; data that no item has gives index -1,
// an empty selection. Setting values this way also works on disabled controls, which the interval
// rows rely on. It emits textChanged or toggled, but not textEdited or clicked.
void tst_OptionDialog::edit(OptionDialog& dialog, const QString& name, const QVariant& value)
{
    if (auto* edit = control<QLineEdit>(dialog, name))
        edit->setText(value.toString());
    else if (auto* box = control<QComboBox>(dialog, name))
        box->setCurrentIndex(box->findData(value));
    else if (auto* button = control<QAbstractButton>(dialog, name))
        button->setChecked(value.toBool());
}

// Call this before the step that may ask. A modal box holds up its caller in an event loop of its
// own, and a timer started beforehand can still fire in that loop and press the button.
void tst_OptionDialog::answerNextQuestion(QDialogButtonBox::StandardButton answer)
{
    m_asked = false;
    delete m_poll;
    auto* poll = new QTimer(this);
    m_poll = poll;
    // The counter lives on the heap because the lambda outlives this function.
    auto tries = std::make_shared<int>(0);
    connect(poll, &QTimer::timeout, this, [this, poll, tries, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<OvMessageBox*>(modal);
        // The active modal widget may be a window that contains the box, so its children are
        // searched too.
        if (!box && modal)
            box = modal->findChild<OvMessageBox*>();
        if (box) {
            // Set even when NoButton was passed, so an unexpected box shows up as a mismatch in
            // the caller.
            m_asked = true;
            // button() gives null when the box has no such button, as with NoButton. Rejecting the
            // box then keeps the test from hanging in it.
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->reject();
        }
        // Stops after the first box, or at tick 51 if none came: 51 ticks of 20 ms are about one
        // second. deleteLater() is needed because this code runs inside the timer's own signal.
        if (box || ++*tries > 50)
            poll->deleteLater();
    });
    poll->start(20);
}

// In each row, stored is written first, expectShown is checked after loading, edits are made, and
// expectSaved is checked after accept(). The keys of expectShown and edits are object names of
// controls; those of stored and expectSaved are settings keys.
void tst_OptionDialog::loadAndSave_data()
{
    QTest::addColumn<bool>("nvidia");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QVariantMap>("expectShown");
    QTest::addColumn<QVariantMap>("edits");
    QTest::addColumn<QVariantMap>("expectSaved");

    const QString out = m_folders.filePath(QStringLiteral("Converted"));
    const QString shots = m_folders.filePath(QStringLiteral("Shots"));
    // accept() writes the defaults out even though nothing was stored or edited.
    QTest::addRow("fresh store shows the defaults")
            << false << QVariantMap{}
            << QVariantMap{{"cmbSnapshotType", "JPEG"}, {"cmbConvertionDoneAction", "No Action"},
                           {"chkCPUAffinity0", true},   {"chkCPUAffinity5", true},
                           {"chkCUDAFlag", false},      {"chkATIFlag", false},
                           {"chkAutoUpdate", true},     {"cmbUpdateInterval", 7},
                           {"rBtnNavigatorMode", true}, {"rBtnParserMode", false},
                           {"chkBoxShowModeSel", true}}
            << QVariantMap{}
            << QVariantMap{{"Conversion/DoneAction", "No Action"},
                           {"Conversion/CPUAffinity", 0x3F},
                           {"Snapshot/Format", "JPEG"},
                           {"DVD/DVDLoadingMode", 3},
                           {"DVD/ShowModeSel", true},
                           {"Update/CheckInterval", 7},
                           {"Update/AutoEnabled", true}};
    // 0x5 is binary 101, so boxes 0 and 2 are checked and box 1 is not. The folder fields show
    // native separators, but the store must get the paths back in the form they were put in.
    QTest::addRow("stored choices come back unchanged")
            << false << QVariantMap{{"Output/Video", out},           {"Snapshot/Path", shots},
                                    {"Snapshot/Format", "PNG"},      {"Conversion/DoneAction", "Shut Down"},
                                    {"Conversion/CPUAffinity", 0x5}, {"DVD/DVDLoadingMode", 2},
                                    {"DVD/ShowModeSel", false},      {"Update/AutoEnabled", true},
                                    {"Update/CheckInterval", 30}}
            << QVariantMap{{"editOutputFolder", QDir::toNativeSeparators(out)},
                           {"editSnapshotFolder", QDir::toNativeSeparators(shots)},
                           {"cmbSnapshotType", "PNG"},
                           {"cmbConvertionDoneAction", "Shut Down"},
                           {"chkCPUAffinity0", true},
                           {"chkCPUAffinity1", false},
                           {"chkCPUAffinity2", true},
                           {"rBtnParserMode", true},
                           {"chkBoxShowModeSel", false},
                           {"cmbUpdateInterval", 30}}
            << QVariantMap{} << QVariantMap{{"Output/Video", out},           {"Snapshot/Path", shots},
                                            {"Snapshot/Format", "PNG"},      {"Conversion/DoneAction", "Shut Down"},
                                            {"Conversion/CPUAffinity", 0x5}, {"DVD/DVDLoadingMode", 2},
                                            {"DVD/ShowModeSel", false},      {"Update/CheckInterval", 30}};
    // A stored 1 also selects the navigator button, for which accept() writes 3, so the 1 does not
    // survive a save.
    QTest::addRow("loading mode 1 is the navigator and is saved as 3")
            << false << QVariantMap{{"DVD/DVDLoadingMode", 1}}
            << QVariantMap{{"rBtnNavigatorMode", true}, {"rBtnParserMode", false}} << QVariantMap{}
            << QVariantMap{{"DVD/DVDLoadingMode", 3}};
    QTest::addRow("choosing the parser saves 2")
            << false << QVariantMap{} << QVariantMap{{"rBtnNavigatorMode", true}}
            << QVariantMap{{"rBtnParserMode", true}} << QVariantMap{{"DVD/DVDLoadingMode", 2}};
    QTest::addRow("an unknown done action is shown and saved as No Action")
            << false << QVariantMap{{"Conversion/DoneAction", "Hibernate"}}
            << QVariantMap{{"cmbConvertionDoneAction", "No Action"}} << QVariantMap{}
            << QVariantMap{{"Conversion/DoneAction", "No Action"}};
    // The saved text takes the spelling of the list, so bmp becomes BMP.
    QTest::addRow("snapshot format matched without case")
            << false << QVariantMap{{"Snapshot/Format", "bmp"}} << QVariantMap{{"cmbSnapshotType", "BMP"}}
            << QVariantMap{} << QVariantMap{{"Snapshot/Format", "BMP"}};
    // The edit puts 1 into the disabled interval box, yet the stored 30 must stay.
    QTest::addRow("interval is not saved while automatic update is off")
            << false << QVariantMap{{"Update/AutoEnabled", false}, {"Update/CheckInterval", 30}}
            << QVariantMap{{"chkAutoUpdate", false}} << QVariantMap{{"cmbUpdateInterval", 1}}
            << QVariantMap{{"Update/AutoEnabled", false}, {"Update/CheckInterval", 30}};
    // The probe reports only CUDA, so the stored true for ATI is shown unchecked and overwritten
    // with false.
    QTest::addRow("a supported card's switch is loaded, an unsupported one saved off")
            << true << QVariantMap{{"Conversion/CUDAEnabled", true}, {"Conversion/ATIEnabled", true}}
            << QVariantMap{{"chkCUDAFlag", true}, {"chkATIFlag", false}} << QVariantMap{}
            << QVariantMap{{"Conversion/CUDAEnabled", true}, {"Conversion/ATIEnabled", false}};
    // Starts from the default 0x3F. Unchecking processors 0 and 3 takes away 1 and 8: 63 - 9 = 54,
    // which is 0x36.
    QTest::addRow("processor choice") << false << QVariantMap{} << QVariantMap{}
                                      << QVariantMap{{"chkCPUAffinity0", false}, {"chkCPUAffinity3", false}}
                                      << QVariantMap{{"Conversion/CPUAffinity", 0x36}};
}

void tst_OptionDialog::loadAndSave()
{
    QFETCH(bool, nvidia);
    QFETCH(QVariantMap, stored);
    QFETCH(QVariantMap, expectShown);
    QFETCH(QVariantMap, edits);
    QFETCH(QVariantMap, expectSaved);
    // Set before the dialog is built and loaded. Rows without it keep the empty probe from init().
    if (nvidia) {
        Mipsora::AccelerationProbe probe;
        probe.cudaSystem = [] { return true; };
        Mipsora::setAccelerationProbe(probe);
    }
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        OvSettings::instance()->setApplicationParam(it.key(), it.value());

    OptionDialog dialog;
    QVERIFY(dialog.loadSettings());
    QCOMPARE(control<QCheckBox>(dialog, QStringLiteral("chkCUDAFlag"))->isEnabled(), nvidia);
    for (auto it = expectShown.cbegin(); it != expectShown.cend(); ++it)
        QVERIFY2(shown(dialog, it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1 shows %2").arg(it.key(), shown(dialog, it.key()).toString())));
    QCOMPARE(control<QComboBox>(dialog, QStringLiteral("cmbUpdateInterval"))->isEnabled(),
             control<QCheckBox>(dialog, QStringLiteral("chkAutoUpdate"))->isChecked());
    // The map is walked in key order, not in the order written in the table. A row that edits both
    // chkAutoUpdate and cmbUpdateInterval would change the check box first.
    for (auto it = edits.cbegin(); it != edits.cend(); ++it)
        edit(dialog, it.key(), it.value());

    // accept() must have saved by the time it returns, since the store is read straight
    // afterwards.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    for (auto it = expectSaved.cbegin(); it != expectSaved.cend(); ++it) {
        const QVariant saved = OvSettings::instance()->applicationParam(it.key());
        // Compared as text because a settings store may give a number or bool back as a string. A
        // mask of 0x3F is thus compared as "63".
        QVERIFY2(saved.toString() == it.value().toString(),
                 qPrintable(QStringLiteral("%1 saved as %2").arg(it.key(), saved.toString())));
    }
}

void tst_OptionDialog::processorBoxesFourToARow()
{
    OptionDialog dialog;
    dialog.loadSettings();
    auto* grid = dialog.findChild<QGridLayout*>(QStringLiteral("layoutCPUAffinity"));
    QVERIFY(grid);
    for (int i = 0; i < 6; ++i) {
        auto* box = control<QCheckBox>(dialog, QStringLiteral("chkCPUAffinity%1").arg(i));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("CPU %1").arg(i));
        // For a box outside the grid indexOf() gives -1, and getItemPosition() then leaves these
        // values alone, so the -1 fails the row check.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        // Processor 5, for example, belongs in row 5 / 4 = 1 and column 5 % 4 = 1.
        QCOMPARE(row, i / 4);
        QCOMPARE(column, i % 4);
    }
    QVERIFY(!control<QCheckBox>(dialog, QStringLiteral("chkCPUAffinity6")));

    // Unchecking the last chosen processor checks it again at once.
    for (int i = 1; i < 6; ++i)
        control<QCheckBox>(dialog, QStringLiteral("chkCPUAffinity%1").arg(i))->setChecked(false);
    // Boxes 1 to 5 are unchecked by now, so clearing this one would leave no processor chosen.
    auto* last = control<QCheckBox>(dialog, QStringLiteral("chkCPUAffinity0"));
    last->setChecked(false);
    QVERIFY(last->isChecked());
    // Moving the choice from one processor to another on load does not keep both.
    OvSettings::instance()->setApplicationParam(QStringLiteral("Conversion/CPUAffinity"), 0x2);
    // Only box 0 is checked here and the new mask means processor 1 alone. If loading cleared box
    // 0 before checking box 1, the rule for the last processor would check box 0 again and both
    // would stay. The pointer in last is used again, so loading must keep the existing boxes.
    dialog.loadSettings();
    QVERIFY(!last->isChecked());
    QVERIFY(control<QCheckBox>(dialog, QStringLiteral("chkCPUAffinity1"))->isChecked());
}

void tst_OptionDialog::threadCount_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("processors");
    QTest::addColumn<int>("threads");
    // 0x0FF0 sets bits 4 to 11, all within twelve processors.
    QTest::addRow("eight of twelve") << 0x0FF0 << 12 << 8;
    QTest::addRow("all of twelve, at most eight") << 0x0FFF << 12 << 8;
    // 0xB is binary 1011: processors 0, 1 and 3.
    QTest::addRow("three of four") << 0xB << 4 << 3;
    // Bits 4 to 7 name processors that do not exist when there are four, so none of them counts.
    QTest::addRow("bits beyond the processors") << 0xF0 << 4 << 0;
    QTest::addRow("no processor count") << 0xF << 0 << 0;
    QTest::addRow("one processor") << 0x1 << 1 << 1;
}

void tst_OptionDialog::threadCount()
{
    QFETCH(int, mask);
    QFETCH(int, processors);
    QFETCH(int, threads);
    QCOMPARE(OptionDialog::threadCountOf(mask, processors), threads);
}

// byClose chooses close() over reject(), which is what Esc calls in a QDialog. The answer travels
// as an int and is cast back to a button in the test.
void tst_OptionDialog::leavingWithChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("byClose");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<bool>("folderSaved");
    QTest::addRow("no change, no question")
            << "" << false << int(QDialogButtonBox::NoButton) << false << false << false;
    QTest::addRow("interval while automatic update is off is no change")
            << "interval" << true << int(QDialogButtonBox::NoButton) << false << false << false;
    QTest::addRow("new folder, closed, No") << "folder" << true << int(QDialogButtonBox::No) << true << false << false;
    // Yes saves the folder, but the dialog still ends with the result Rejected.
    QTest::addRow("new folder, Esc, Yes saves")
            << "folder" << false << int(QDialogButtonBox::Yes) << true << false << true;
    QTest::addRow("new folder, closed, Cancel stays")
            << "folder" << true << int(QDialogButtonBox::Cancel) << true << true << false;
}

void tst_OptionDialog::leavingWithChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, byClose);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, stillOpen);
    QFETCH(bool, folderSaved);
    const QString before = m_folders.filePath(QStringLiteral("Before"));
    const QString after = m_folders.filePath(QStringLiteral("After"));
    OvSettings::instance()->setOutputVideoDir(before);
    // Keeps the interval box disabled, which the interval row depends on.
    OvSettings::instance()->setAppAutoUpdateEnabled(false);

    OptionDialog dialog;
    dialog.loadSettings();
    // The dialog has to be visible first, because isVisible() tells below whether it stayed open.
    dialog.show();
    if (change == QLatin1String("folder"))
        edit(dialog, QStringLiteral("editOutputFolder"), after);
    else if (change == QLatin1String("interval"))
        edit(dialog, QStringLiteral("cmbUpdateInterval"), 30);
    // With the timer armed, leaving the dialog returns only after a box has been answered, so
    // m_asked can be checked directly afterwards.
    answerNextQuestion(QDialogButtonBox::StandardButton(answer));
    if (byClose)
        dialog.close();
    else
        dialog.reject();
    QCOMPARE(m_asked, asked);
    QCOMPARE(dialog.isVisible(), stillOpen);
    if (!stillOpen)
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(OvSettings::instance()->outputVideoDir(), folderSaved ? after : before);
}

void tst_OptionDialog::restoreDefaultsSavesNothingYet()
{
    OvSettings* settings = OvSettings::instance();
    // The values stored here all differ from the defaults, so the checks after the click cannot
    // pass on what was merely loaded.
    settings->setSnapshotFormat(QStringLiteral("PNG"));
    settings->setApplicationParam(QStringLiteral("Conversion/DoneAction"), QStringLiteral("Shut Down"));
    settings->setApplicationParam(QStringLiteral("Conversion/CPUAffinity"), 0x1);
    settings->setApplicationParam(QStringLiteral("DVD/DVDLoadingMode"), 2);
    settings->setAppAutoUpdateEnabled(false);
    settings->setOutputVideoDir(m_folders.filePath(QStringLiteral("Elsewhere")));
    OptionDialog dialog;
    dialog.loadSettings();
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::RestoreDefaults)->click();

    QCOMPARE(shown(dialog, QStringLiteral("editOutputFolder")).toString(),
             QDir::toNativeSeparators(settings->defaultOutputRootDir() + QStringLiteral("/Video")));
    QCOMPARE(shown(dialog, QStringLiteral("editSnapshotFolder")).toString(),
             QDir::toNativeSeparators(settings->defaultSnapshotDir()));
    QCOMPARE(shown(dialog, QStringLiteral("cmbSnapshotType")), QVariant(QStringLiteral("JPEG")));
    QCOMPARE(shown(dialog, QStringLiteral("cmbConvertionDoneAction")), QVariant(QStringLiteral("No Action")));
    for (int i = 0; i < 6; ++i)
        QVERIFY(shown(dialog, QStringLiteral("chkCPUAffinity%1").arg(i)).toBool());
    QVERIFY(shown(dialog, QStringLiteral("chkAutoUpdate")).toBool());
    QCOMPARE(shown(dialog, QStringLiteral("cmbUpdateInterval")), QVariant(7));
    QVERIFY(shown(dialog, QStringLiteral("rBtnNavigatorMode")).toBool());
    QVERIFY(shown(dialog, QStringLiteral("chkBoxShowModeSel")).toBool());
    QVERIFY(!shown(dialog, QStringLiteral("chkCUDAFlag")).toBool()); // disabled here
    // Nothing reaches the store before the dialog is accepted.
    QCOMPARE(settings->snapshotFormat(), QStringLiteral("PNG"));
    // The store still holds processor 0 alone although all six boxes are checked; only accept()
    // below turns the mask into 0x3F.
    QCOMPARE(settings->applicationParam(QStringLiteral("Conversion/CPUAffinity")).toInt(), 0x1);
    dialog.accept();
    QCOMPARE(settings->applicationParam(QStringLiteral("Conversion/CPUAffinity")).toInt(), 0x3F);
    QCOMPARE(settings->applicationParam(QStringLiteral("DVD/DVDLoadingMode")).toInt(), 3);
}

void tst_OptionDialog::lookOfTheDialog()
{
    OvSettings::instance()->setOutputVideoDir(m_folders.filePath(QStringLiteral("My Videos/Converted")));
    Mipsora::AccelerationProbe probe;
    probe.cudaSystem = [] { return true; };
    Mipsora::setAccelerationProbe(probe);
    OptionDialog dialog;
    dialog.loadSettings();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.width() >= 514 && dialog.height() >= 451);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 2);
    // When the variable is unset, the tabs are still grabbed and checked but no file is written.
    // When it is set, the folder must already exist, as QImage::save() does not create it. Tabs
    // count from 0, so the first picture is option-dialog-0.png.
    const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        const QImage shot = dialog.grab().toImage();
        QVERIFY(!shot.isNull());
        if (!folder.isEmpty())
            shot.save(QStringLiteral("%1/option-dialog-%2.png").arg(folder).arg(tab));
    }
}

int main(int argc, char** argv)
{
    // Runs before the application object exists and before the settings are opened. QTEST_MAIN
    // would not allow this order, since it creates the application first.
    TestUserFolders::isolate(QStringLiteral("corvane-options-test"), QStringLiteral("test-output"));
    QApplication app(argc, argv);
    // QSettings() without arguments picks its store by these two names, so they must be set before
    // init() runs.
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane Options Test"));
    QCoreApplication::setApplicationName(QStringLiteral("corvane-test"));
    tst_OptionDialog test;
    // qExec() returns 0 when no test failed, which becomes the exit code of the program.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_OptionDialog.moc"

/*
 * Drives the profile dialog through its named child widgets and reads the results back from the
 * model it edits. QTest calls init() before each test function and data row, so each starts with a
 * new model whose default is profile 40, and an accepted change in one model does not reach the
 * next. A test opens the dialog on a model index, works its widgets and then checks the OK button,
 * the selection or the stored profiles. The expected numbers for profiles 14, 26 and 40 come from
 * the database under the source directory.
 */
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>
#include <prandel/PrandelSettingDlg.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

// Choosing and adjusting a profile over the shipped database and a private user file.
class tst_PrandelSettingDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensOnTheCurrentProfile();
    void adjustedSettingsApplyOnlyWhenAccepted_data();
    void adjustedSettingsApplyOnlyWhenAccepted();
    void refusedProfileCannotBeTaken();
    void saveAsAndDeleteUserProfiles();
    void lookOfTheDialog();

private:
    // The lookup goes by object name and type, and findChild() gives null when either does not
    // fit. The tests use the result unchecked, so renaming a widget in the dialog must be followed
    // here. A base class such as QWidget also matches.
    template <class T>
    static T* control(PrandelSettingDlg& dialog, const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }
    static QPushButton* ok(PrandelSettingDlg& dialog)
    {
        return control<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    }
    // True means the profile may be taken. The function is static so that it can be passed as a
    // plain function pointer; the first argument is the user pointer and is not used.
    static bool refuseSound(void*, PrandelItem* profile) { return !profile->isAudioOnly(); }

    // Declared before the model and so destroyed after it: the folder of the user file outlives
    // the last model. It is shared by the tests of one run.
    QTemporaryDir m_dir;
    std::unique_ptr<PrandelModel> m_model;
};

void tst_PrandelSettingDlg::init()
{
    m_model = std::make_unique<PrandelModel>();
    QVERIFY(m_model->loadProfileFromDB(qEnvironmentVariable("CORVANE_SOURCE_DIR")
                                               + QStringLiteral("/product/profile.data"),
                                       2, QString(), m_dir.filePath(QStringLiteral("user_profile.data")), QString()));
    // Must follow the load, because the index is looked up among the loaded profiles.
    m_model->setDefaultIndex(m_model->indexByGroupIDAndProfileID(2, 40));
}

void tst_PrandelSettingDlg::opensOnTheCurrentProfile()
{
    PrandelSettingDlg dialog;
    // Before init() has supplied a model there is no selection, and OK is disabled to match.
    QVERIFY(!dialog.selectedItemIndex().isValid());
    QVERIFY(!ok(dialog)->isEnabled());
    QVERIFY(dialog.init(m_model.get(), m_model->indexByGroupIDAndProfileID(2, 14), nullptr));
    QCOMPARE(m_model->profileByModelIndex(dialog.selectedItemIndex())->profileID(), 14);
    QCOMPARE(control<QSpinBox>(dialog, "spinWidth")->value(), 1280);
    QCOMPARE(control<QSpinBox>(dialog, "spinVideoBitRate")->value(), 2500);
    QCOMPARE(control<QComboBox>(dialog, "cmbSampleRate")->currentData().toInt(), 48000);
    QVERIFY(ok(dialog)->isEnabled());
    QVERIFY(!control<QPushButton>(dialog, "btnDelete")->isEnabled()); // the product's stay

    // Without a current profile the model's default is chosen; a group is no choice.
    PrandelSettingDlg other;
    QVERIFY(other.init(m_model.get(), QModelIndex(), nullptr));
    QCOMPARE(m_model->profileByModelIndex(other.selectedItemIndex())->profileID(), 40);
    // Row 0 without a parent is a top-level row, which is a group and not a profile.
    control<QTreeView>(other, "treeProfiles")->setCurrentIndex(m_model->index(0, 0));
    QVERIFY(!other.selectedItemIndex().isValid());
    QVERIFY(!ok(other)->isEnabled());
    QVERIFY(!other.init(nullptr, QModelIndex(), nullptr));
}

void tst_PrandelSettingDlg::adjustedSettingsApplyOnlyWhenAccepted_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addRow("accepted") << true;
    QTest::addRow("cancelled") << false;
}

void tst_PrandelSettingDlg::adjustedSettingsApplyOnlyWhenAccepted()
{
    QFETCH(bool, accept);
    PrandelSettingDlg dialog;
    dialog.init(m_model.get(), m_model->indexByGroupIDAndProfileID(2, 14), nullptr);
    // 961 is odd, so an accepted dialog stores 960.
    control<QSpinBox>(dialog, "spinWidth")->setValue(961); // made even
    control<QSpinBox>(dialog, "spinHeight")->setValue(540);
    control<QSpinBox>(dialog, "spinVideoBitRate")->setValue(1800);
    // An edit survives choosing another profile and coming back.
    auto* tree = control<QTreeView>(dialog, "treeProfiles");
    // Leaving profile 14 must keep its pending edits in the dialog, and profile 26 then gets an
    // edit of its own, so two profiles are waiting when the dialog closes.
    tree->setCurrentIndex(m_model->indexByGroupIDAndProfileID(3, 26));
    auto* rates = control<QComboBox>(dialog, "cmbSampleRate");
    // The entry is found by its stored number, not by its displayed text.
    rates->setCurrentIndex(rates->findData(32000));
    tree->setCurrentIndex(m_model->indexByGroupIDAndProfileID(2, 14));
    QCOMPARE(control<QSpinBox>(dialog, "spinVideoBitRate")->value(), 1800);

    // Created after the edits, so it counts just what closing the dialog changes: one signal for
    // each of the two edited profiles, or none on cancel.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    if (accept)
        dialog.accept();
    else
        dialog.reject();
    const PrandelItem* phone = m_model->profileByID(14);
    const PrandelItem* song = m_model->profileByID(26);
    QCOMPARE(phone->width(), accept ? 960 : 1280);
    QCOMPARE(phone->height(), accept ? 540 : 720);
    QCOMPARE(phone->videoBitRate(), accept ? 1800 : 2500);
    QCOMPARE(song->sampleRate(), accept ? 32000 : 44100);
    QCOMPARE(changed.count(), accept ? 2 : 0);
    QCOMPARE(m_model->profileByID(40)->width(), 1920); // untouched
}

void tst_PrandelSettingDlg::refusedProfileCannotBeTaken()
{
    PrandelSettingDlg dialog;
    dialog.init(m_model.get(), m_model->indexByGroupIDAndProfileID(2, 14), nullptr);
    // Set while profile 14 is selected; that one has video, so OK stays enabled until the sound
    // profile 26 is chosen.
    dialog.setCheckProfileUsableCallBack(&tst_PrandelSettingDlg::refuseSound, nullptr);
    QVERIFY(ok(dialog)->isEnabled());
    control<QTreeView>(dialog, "treeProfiles")->setCurrentIndex(m_model->indexByGroupIDAndProfileID(3, 26));
    QVERIFY(!ok(dialog)->isEnabled());
    QVERIFY(!control<QLabel>(dialog, "lblUsable")->text().isEmpty());
    QVERIFY(!control<QWidget>(dialog, "groupVideo")->isEnabled()); // sound only
}

void tst_PrandelSettingDlg::saveAsAndDeleteUserProfiles()
{
    PrandelSettingDlg dialog;
    dialog.init(m_model.get(), m_model->indexByGroupIDAndProfileID(2, 14), nullptr);
    control<QSpinBox>(dialog, "spinVideoBitRate")->setValue(1200);
    // Has to be queued before the click: the click blocks in the name prompt, whose own event loop
    // then fires this timer and fills in the prompt.
    QTimer::singleShot(0, [] {
        auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!input)
            return;
        input->setTextValue(QStringLiteral("Small phone"));
        input->accept();
    });
    control<QPushButton>(dialog, "btnSaveAs")->click();
    // Saving moves the selection to the new profile, which is how the test finds it.
    const PrandelItem* mine = m_model->profileByModelIndex(dialog.selectedItemIndex());
    QVERIFY(mine);
    QVERIFY(mine->isUserProfile());
    QCOMPARE(mine->name(), QStringLiteral("Small phone"));
    QCOMPARE(mine->videoBitRate(), 1200);
    QCOMPARE(m_model->profileByID(14)->videoBitRate(), 2500); // the copy took the edit
    QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("user_profile.data"))));

    QSignalSpy deleted(m_model.get(), &PrandelModel::userprofileDelete);
    // Taken before the click, since the profile behind the pointer is gone after the deletion.
    const int id = mine->profileID();
    QVERIFY(control<QPushButton>(dialog, "btnDelete")->isEnabled());
    control<QPushButton>(dialog, "btnDelete")->click();
    QCOMPARE(deleted.count(), 1);
    QVERIFY(!m_model->profileByID(id));
    // With the selected profile deleted, the selection falls back to the default set in init().
    QCOMPARE(m_model->profileByModelIndex(dialog.selectedItemIndex())->profileID(), 40);
}

void tst_PrandelSettingDlg::lookOfTheDialog()
{
    PrandelSettingDlg dialog;
    dialog.init(m_model.get(), m_model->indexByGroupIDAndProfileID(2, 14), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage shot = dialog.grab().toImage();
    QVERIFY(!shot.isNull());
    // The picture is written just when the variable names a folder; otherwise the test checks no
    // more than that the dialog shows and can be grabbed.
    const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        shot.save(folder + QStringLiteral("/profile-settings.png"));
}

QTEST_MAIN(tst_PrandelSettingDlg)
#include "tst_PrandelSettingDlg.moc"

/*
 * Checks how PrandelModel turns a JSON database into groups and profiles, and how
 * FfFileInputFilter reads its file types from the same database. A load picks a profile set by
 * number, and the set names its groups; the graphics card switches and the user's file then add
 * further groups. The model tests each build their own PrandelModel, so a switch or a deletion in
 * one can't reach the next. They follow a profile by the id in the low 16 bits of an index's
 * internal id, because that id outlives resets and reloads while an index does not. Scratch files
 * share one temporary folder.
 */
#include <prandel/FfFileInputFilter.h>
#include <prandel/PrandelGroup.h>
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The profile database: the shipped file, damaged files, the user's own profiles.
class tst_PrandelModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedDatabaseHoldsTheProfilesTheSystemNames();
    void shippedOutputsAreTransferable();
    void indexesNameTheirProfile();
    void damagedDatabaseLeavesTheModelEmpty_data();
    void damagedDatabaseLeavesTheModelEmpty();
    void hardwareVariantsFollowTheSwitches();
    void userProfilesAreSavedReloadedAndDeleted();
    void damagedUserFileIsKeptAside();
    void inputFilter_data();
    void inputFilter();

private:
    // With the variable unset the path becomes /product/profile.data, so the tests that need the
    // shipped database fail at their load check.
    static QString shipped()
    {
        return qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/product/profile.data");
    }
    QString write(const QString& name, const QByteArray& bytes);
    // A small valid database with two groups in set 1.
    static QJsonObject smallDatabase();

    QTemporaryDir m_dir;
};

void tst_PrandelModel::initTestCase() { QVERIFY(m_dir.isValid()); }

// Returns the full path, or an empty string if the file can't be opened. Truncating lets each row
// reuse the same file name, and the file is closed on return, so a model can read it at once.
QString tst_PrandelModel::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(bytes);
    return path;
}

// Profile 7 sits in group 1 and profile 8 in group 2. The damage rows build on these numbers:
// giving the first profile id 8 makes a duplicate, and naming group 9 points at nothing.
QJsonObject tst_PrandelModel::smallDatabase()
{
    const QJsonObject video{{"id", 7},
                            {"name", "Phone"},
                            {"ext", "mp4"},
                            {"muxer", "mp4"},
                            {"videoCodec", "libx264"},
                            {"width", 640},
                            {"height", 480},
                            {"frameRate", 30},
                            {"videoBitRate", 1000},
                            {"audioCodec", "aac"},
                            {"sampleRate", 44100},
                            {"audioBitRate", 128},
                            {"channels", 2}};
    const QJsonObject audio{{"id", 8},           {"name", "Song"},      {"ext", "m4a"},        {"muxer", "ipod"},
                            {"audioOnly", true}, {"audioCodec", "aac"}, {"sampleRate", 44100}, {"audioBitRate", 128},
                            {"channels", 2}};
    return QJsonObject{
            {"version", 1},
            {"inputSets",
             QJsonArray{QJsonObject{{"id", 1},
                                    {"groups", QJsonArray{QJsonObject{{"title", "Video Files"},
                                                                      {"extensions", QJsonArray{"mp4"}}}}}}}},
            {"profileSets", QJsonArray{QJsonObject{{"id", 1}, {"groups", QJsonArray{1, 2}}}}},
            {"groups", QJsonArray{QJsonObject{{"id", 1}, {"name", "Video"}, {"profiles", QJsonArray{video}}},
                                  QJsonObject{{"id", 2}, {"name", "Audio"}, {"profiles", QJsonArray{audio}}}}}};
}

void tst_PrandelModel::shippedDatabaseHoldsTheProfilesTheSystemNames()
{
    PrandelModel devices;
    // The tester listens to the model's signals and reports a broken index, parent or row count as
    // a test failure.
    QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY2(devices.loadProfileFromDB(shipped(), 2, QString(), QString(), QString()), qPrintable(devices.loadError()));
    // The device profiles the device table maps to, in the video group; sound profile 26.
    for (int id : {1, 14, 25, 36, 39, 40, 45, 46, 49}) {
        PrandelItem* item = devices.profileByID(id);
        QVERIFY2(item, qPrintable(QString::number(id)));
        QCOMPARE(item->groupID(), 2);
        QVERIFY(!item->isAudioOnly());
        QCOMPARE(item->videoCodec(), QStringLiteral("libx264"));
        QVERIFY(item->codecList().contains(QLatin1String("libx264")));
    }
    QCOMPARE(devices.profileByID(26)->groupID(), 3);
    QVERIFY(devices.profileByID(26)->isAudioOnly());
    QVERIFY(!devices.profileByID(35)); // the ringtone set's
    QVERIFY(!devices.profileByID(60)); // graphics-card variants are hidden
    // Groups 2 and 3 remain as rows; the all-profiles group is not one of them.
    QCOMPARE(devices.rowCount(), 2);

    PrandelModel ringtones;
    QVERIFY(ringtones.loadProfileFromDB(shipped(), 1, QString(), QString(), QString()));
    PrandelItem* ringtone = ringtones.profileByID(35);
    QVERIFY(ringtone);
    QCOMPARE(ringtone->groupID(), 1);
    QCOMPARE(ringtone->extension(), QStringLiteral("m4r"));
    QCOMPARE(ringtone->audioCodec(), QStringLiteral("aac"));
    QCOMPARE(ringtone->sampleRate(), 44100);
    QCOMPARE(ringtone->channels(), 2);
    QCOMPARE(ringtone->maxDuration(), 40.0);

    // The all-profiles group lists every shown profile, in order.
    PrandelAllGroup* all = devices.groupAll();
    QCOMPARE(all->profileCount(), devices.groupByID(2)->profileCount() + devices.groupByID(3)->profileCount());
    QCOMPARE(all->profileAt(0), devices.groupByID(2)->profileAt(0));
    // Group 3 follows group 2, so the list has to end with the last sound profile, 28.
    QCOMPARE(all->profileAt(all->profileCount() - 1)->profileID(), 28);
}

void tst_PrandelModel::shippedOutputsAreTransferable()
{
    // Converted files go to a device as video, sound or ringtone by their extension.
    static const QStringList direct{"mp3", "m4a", "mp4", "m4v", "mov", "m4r", "wav", "aiff"};
    for (int set : {1, 2}) {
        PrandelModel model;
        QVERIFY(model.loadProfileFromDB(shipped(), set, QString(), QString(), QString()));
        // Both switches are on so that the hidden graphics card variants are checked as well.
        model.setCUDAShow(true);
        model.setATIShow(true);
        for (int i = 0; i < model.groupAll()->profileCount(); ++i) {
            const PrandelItem* item = model.groupAll()->profileAt(i);
            QVERIFY2(direct.contains(item->extension()), qPrintable(item->name()));
            QVERIFY(!item->summary().isEmpty());
        }
    }
}

void tst_PrandelModel::indexesNameTheirProfile()
{
    PrandelModel model;
    QVERIFY(model.loadProfileFromDB(shipped(), 2, QString(), QString(), QString()));
    const QModelIndex index = model.indexByGroupIDAndProfileID(2, 40);
    QVERIFY(index.isValid());
    // The mask keeps the low 16 bits, where the profile id is stored. This is why ids have to stay
    // within 1 to 65535.
    QCOMPARE(int(index.internalId() & 0xFFFF), 40);
    QCOMPARE(model.profileByModelIndex(index), model.profileByID(40));
    QCOMPARE(model.data(index).toString(), model.profileByID(40)->name());
    // Group 2 is the first group of the set, so the parent is row 0.
    QCOMPARE(model.parent(index), model.index(0, 0));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable)); // a group is a heading
    // Group 0 is the all-profiles group: the profile in its own group.
    QCOMPARE(model.indexByGroupIDAndProfileID(0, 40), index);
    // Profile 40 exists, but not in group 3; the lookup must not fall back to another group.
    QVERIFY(!model.indexByGroupIDAndProfileID(3, 40).isValid());
    // The largest id that fits 16 bits is still a plain miss when no profile has it.
    QVERIFY(!model.indexByGroupIDAndProfileID(2, 65535).isValid());

    // Defaults are kept by id and outlive a reset of the model.
    model.setDefaultIndex(index);
    model.setDefaultAudioIndex(model.indexByGroupIDAndProfileID(3, 26));
    // Showing the CUDA group resets the model and makes the old indexes stale, so the defaults are
    // asked for again below.
    model.setCUDAShow(true);
    QCOMPARE(model.profileByModelIndex(model.defaultIndex())->profileID(), 40);
    QCOMPARE(model.profileByModelIndex(model.defaultAudioIndex())->profileID(), 26);
    // The general and audio defaults do not spill over into the video default, which was not set.
    QVERIFY(!model.defaultVideoIndex().isValid());
}

void tst_PrandelModel::damagedDatabaseLeavesTheModelEmpty_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("set");

    const QJsonObject good = smallDatabase();
    // Changes a copy, so each row differs from the valid database in one point and the rows don't
    // affect each other.
    const auto with = [&good](const std::function<void(QJsonObject&)>& change) {
        QJsonObject copy = good;
        change(copy);
        return QJsonDocument(copy).toJson();
    };
    // Qt's JSON values are copied when taken out of their parent, so each level, from profile up
    // to groups, has to be written back or the change would be lost.
    const auto profileField = [&with](const char* key, const QJsonValue& value) {
        return with([key, value](QJsonObject& db) {
            QJsonArray groups = db["groups"].toArray();
            QJsonObject group = groups[0].toObject();
            QJsonArray profiles = group["profiles"].toArray();
            QJsonObject profile = profiles[0].toObject();
            profile[key] = value;
            profiles[0] = profile;
            group["profiles"] = profiles;
            groups[0] = group;
            db["groups"] = groups;
        });
    };
    // Empty content tells the test to use a path where no file exists.
    QTest::addRow("missing file") << QByteArray() << 1;
    QTest::addRow("not JSON") << QByteArray("{\"version\": 1, \"groups\": [") << 1;
    QTest::addRow("another version") << with([](QJsonObject& db) { db["version"] = 2; }) << 1;
    // The database itself is valid here, but it defines set 1 and not 3.
    QTest::addRow("unknown set") << QJsonDocument(good).toJson() << 3;
    QTest::addRow("set names a missing group") << with([](QJsonObject& db) {
        db["profileSets"] = QJsonArray{QJsonObject{{"id", 1}, {"groups", QJsonArray{1, 9}}}};
    }) << 1;
    // The first profile takes id 8, which the one in group 2 already has. Ids must be unique
    // across groups, since profileByID looks them up without a group.
    QTest::addRow("profile id used twice") << profileField("id", 8) << 1;
    QTest::addRow("profile id 0") << profileField("id", 0) << 1;
    // One past the 16-bit range: masked with 0xFFFF, 65536 would turn into 0.
    QTest::addRow("profile id 65536") << profileField("id", 65536) << 1;
    QTest::addRow("no audio codec") << profileField("audioCodec", "") << 1;
    // 640 becomes 641. Video with 4:2:0 colour stores one colour sample for two pixels across, so
    // the width has to be even.
    QTest::addRow("odd picture width") << profileField("width", 641) << 1;
    QTest::addRow("codec that is no word") << profileField("videoCodec", "libx264 -f null") << 1;
    QTest::addRow("unknown graphics card") << profileField("hw", "voodoo") << 1;
}

void tst_PrandelModel::damagedDatabaseLeavesTheModelEmpty()
{
    QFETCH(QByteArray, content);
    QFETCH(int, set);
    // The absent name is never written by a test, so the missing file row really finds nothing.
    const QString path = content.isEmpty() ? m_dir.filePath(QStringLiteral("absent.data"))
                                           : write(QStringLiteral("bad.data"), content);
    PrandelModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A good load first: a failing one must not keep its profiles.
    QVERIFY(model.loadProfileFromDB(write(QStringLiteral("good.data"), QJsonDocument(smallDatabase()).toJson()), 1,
                                    QString(), QString(), QString()));
    // Shows that there is something to lose: without two groups here, the empty model below would
    // prove nothing.
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.loadProfileFromDB(path, set, QString(), QString(), QString()));
    QVERIFY(!model.loadError().isEmpty());
    // Rows, the all-profiles group and both lookups are checked separately, because a leftover in
    // one of them could hand out a profile of the earlier load.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.groupAll()->profileCount(), 0);
    QVERIFY(!model.profileByID(7));
    QVERIFY(!model.indexByGroupIDAndProfileID(1, 7).isValid());
}

void tst_PrandelModel::hardwareVariantsFollowTheSwitches()
{
    PrandelModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.loadProfileFromDB(shipped(), 2, QString(), QString(), QString()));
    // Counted before a switch is turned on, as the base for the sums below.
    const int software = model.groupAll()->profileCount();
    QVERIFY(!model.groupByID(4));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setCUDAShow(true);
    QCOMPARE(reset.count(), 1);
    model.setCUDAShow(true);
    // Setting the same value again must not reset the model, since a reset makes views drop their
    // indexes.
    QCOMPARE(reset.count(), 1);
    QVERIFY(model.groupByID(4));
    QCOMPARE(model.profileByID(60)->hardware(), QStringLiteral("cuda"));
    // The switches are independent: CUDA shows profile 60 but not the ATI profile 70.
    QVERIFY(!model.profileByID(70));
    QCOMPARE(model.rowCount(model.indexByGroupIDAndProfileID(4, 60).parent()), 3);
    model.setATIShow(true);
    QCOMPARE(model.profileByID(70)->hardware(), QStringLiteral("ati"));
    // Three CUDA and three ATI profiles come on top of the software ones.
    QCOMPARE(model.groupAll()->profileCount(), software + 6);
    model.setCUDAShow(false);
    model.setATIShow(false);
    QVERIFY(!model.groupByID(4));
    QCOMPARE(model.groupAll()->profileCount(), software);
}

void tst_PrandelModel::userProfilesAreSavedReloadedAndDeleted()
{
    // The user folder inside the temporary one is not created here, so saving the first profile
    // has to create it.
    const QString user = m_dir.filePath(QStringLiteral("user/user_profile.data"));
    QFile::remove(user);
    PrandelModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.loadProfileFromDB(shipped(), 2, QString(), user, QString()));
    // A copy, so the edits below leave the product's profile 14 untouched.
    PrandelItem settings = *model.profileByID(14);
    settings.setVideoBitRate(1800);
    settings.setWidth(960);
    settings.setHeight(540);
    // The spaces around the name must be trimmed; the reloaded profile is expected as "My phone".
    const QModelIndex added = model.addUserProfile(settings, QStringLiteral("  My phone  "));
    QVERIFY(added.isValid());
    // The id is kept as a number because it is needed in other models, where this index means
    // nothing.
    const int id = int(added.internalId() & 0xFFFF);
    QVERIFY(id >= PrandelModel::FirstUserProfileId);
    QVERIFY(QFile::exists(user));
    // A name of just spaces is empty once trimmed and is refused.
    QVERIFY(!model.addUserProfile(settings, QStringLiteral(" ")).isValid());

    // A second model on the same file shows what was written to disk, not what the first one holds
    // in memory.
    PrandelModel again;
    QVERIFY(again.loadProfileFromDB(shipped(), 2, QString(), user, QString()));
    PrandelItem* reloaded = again.profileByID(id);
    QVERIFY(reloaded);
    QCOMPARE(reloaded->name(), QStringLiteral("My phone"));
    QVERIFY(reloaded->isUserProfile());
    QCOMPARE(reloaded->groupID(), PrandelModel::UserGroupId);
    QCOMPARE(reloaded->videoBitRate(), 1800);
    QCOMPARE(reloaded->width(), 960);
    // The H.264 profile and the audio codec were not edited, so they must arrive as copied from
    // profile 14.
    QCOMPARE(reloaded->h264Profile(), QStringLiteral("main"));
    QCOMPARE(reloaded->audioCodec(), QStringLiteral("aac"));

    QSignalSpy deleted(&again, &PrandelModel::userprofileDelete);
    QVERIFY(!again.removeUserProfile(again.indexByGroupIDAndProfileID(2, 14))); // the product's stay
    QCOMPARE(deleted.count(), 0);
    // The index is taken while the profile still exists. After the removal the item pointer is not
    // used again, just the id.
    const QModelIndex doomed = again.indexOfProfile(reloaded);
    QVERIFY(again.removeUserProfile(doomed));
    QCOMPARE(deleted.count(), 1);
    // The signal's index still carries the removed profile's id, so a listener can tell which one
    // went.
    QCOMPARE(int(deleted.first().first().toModelIndex().internalId() & 0xFFFF), id);
    QVERIFY(!again.profileByID(id));
    // It was the one user profile, and a user group left without profiles is no longer shown.
    QVERIFY(!again.groupByID(PrandelModel::UserGroupId));

    // A fresh load proves that the deletion reached the file and that the product's profiles were
    // left alone.
    PrandelModel third;
    QVERIFY(third.loadProfileFromDB(shipped(), 2, QString(), user, QString()));
    QVERIFY(!third.profileByID(id));
    QVERIFY(third.profileByID(14));
}

void tst_PrandelModel::damagedUserFileIsKeptAside()
{
    const QString user = write(QStringLiteral("broken_user.data"), "{ not json");
    PrandelModel model;
    // An unreadable user file does not fail the load; the model starts without a user group.
    QVERIFY(model.loadProfileFromDB(shipped(), 2, QString(), user, QString()));
    QVERIFY(model.profileByID(40)); // the product's profiles stay
    QVERIFY(!model.groupByID(PrandelModel::UserGroupId));
    // Adding a profile saves the user file, which would overwrite the damaged content if it had
    // not been put aside.
    QVERIFY(model.addUserProfile(*model.profileByID(40), QStringLiteral("Mine")).isValid());
    QFile aside(user + QStringLiteral(".damaged"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray("{ not json"));
}

void tst_PrandelModel::inputFilter_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    // The upper-case extension shows that case is ignored.
    QTest::addRow("video") << "/films/Trip.MKV" << true;
    QTest::addRow("sound") << "/music/song.flac" << true;
    QTest::addRow("ringtone is no source") << "/tones/a.m4r" << false;
    QTest::addRow("text") << "/notes/list.txt" << false;
    // The name is mp4 but has no dot, so comparing just the end of the path would wrongly accept
    // it.
    QTest::addRow("no extension") << "/films/mp4" << false;
}

void tst_PrandelModel::inputFilter()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    FfFileInputFilter filter;
    QVERIFY(filter.loadFileInputFilterFromDB(shipped(), 1));
    QCOMPARE(filter.isFileAccepted(path), accepted);
    // Qt's file dialogs separate name filters with two semicolons. The combined entry comes first,
    // then one for each kind, and the catch-all last.
    const QStringList filters = filter.openFileInputfilterString().split(QStringLiteral(";;"));
    QVERIFY(filters.first().startsWith(QLatin1String("All Supported Files (*.mp4 *.m4v")));
    QVERIFY(filters.at(1).startsWith(QLatin1String("Video Files (*.mp4")));
    QVERIFY(filters.at(2).startsWith(QLatin1String("Audio Files (*.mp3")));
    QCOMPARE(filters.last(), QStringLiteral("All Files (*)"));

    FfFileInputFilter empty;
    // Set 7 is not in the database. The filter then accepts no path, yet still offers the
    // catch-all entry to a file dialog.
    QVERIFY(!empty.loadFileInputFilterFromDB(shipped(), 7));
    QVERIFY(!empty.isFileAccepted(path));
    QCOMPARE(empty.openFileInputfilterString(), QStringLiteral("All Files (*)"));
}

QTEST_MAIN(tst_PrandelModel)
#include "tst_PrandelModel.moc"

/*
 * Loads profile set 2 into a PrandelModel, hands it to a PrandelBox and checks that the flat list
 * of rows stays in step with the model's tree of groups and profiles. A choice goes in and comes
 * out as a model index, not as a row number, so the tests read the profile id from the index. The
 * first two tests share one model that they leave unchanged; the third loads its own because it
 * switches profiles on.
 */
#include <prandel/PrandelBox.h>
#include <prandel/PrandelGroup.h>
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

// The profile chooser over the shipped profiles.
class tst_PrandelBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsProfilesUnderTheirGroups();
    void choiceIsReportedAsAProfileIndex();
    void keepsTheChoiceWhenTheModelChanges();

private:
    PrandelModel m_model;
};

void tst_PrandelBox::initTestCase()
{
    QVERIFY(m_model.loadProfileFromDB(qEnvironmentVariable("CORVANE_SOURCE_DIR")
                                              + QStringLiteral("/product/profile.data"),
                                      2, QString(), QString(), QString()));
}

void tst_PrandelBox::listsProfilesUnderTheirGroups()
{
    PrandelBox box;
    box.setProfileModel(&m_model, m_model.indexByGroupIDAndProfileID(2, 14));
    QCOMPARE(box.profileModel(), &m_model);
    int headings = 0;
    for (int row = 0; row < box.count(); ++row) {
        // A heading is told from a profile by its missing selectable flag, which is read from the
        // item model behind the box.
        const bool heading =
                !(qobject_cast<QStandardItemModel*>(box.model())->item(row)->flags() & Qt::ItemIsSelectable);
        headings += heading ? 1 : 0;
    }
    QCOMPARE(headings, m_model.rowCount());
    // One row for each group plus one for each profile, so nothing is listed twice or left out.
    QCOMPARE(box.count(), m_model.rowCount() + m_model.groupAll()->profileCount());
    QCOMPARE(box.itemText(0), m_model.data(m_model.index(0, 0)).toString());
    QCOMPARE(m_model.profileByModelIndex(box.currentItemIndex())->profileID(), 14);
    QVERIFY(box.currentText().contains(QLatin1String("iPhone 4")));
}

void tst_PrandelBox::choiceIsReportedAsAProfileIndex()
{
    PrandelBox box;
    box.setProfileModel(&m_model, m_model.indexByGroupIDAndProfileID(2, 14));
    QSignalSpy changed(&box, &PrandelBox::currentItemIndexChanged);
    // The starting choice is profile 14, so picking 26 is a real change and must give one signal.
    box.setCurrentItemIndex(m_model.indexByGroupIDAndProfileID(3, 26));
    QCOMPARE(changed.count(), 1);
    const QModelIndex reported = changed.first().first().toModelIndex();
    QCOMPARE(reported, m_model.indexByGroupIDAndProfileID(3, 26));
    // The low 16 bits of the internal id hold the profile id.
    QCOMPARE(int(reported.internalId() & 0xFFFF), 26);

    // An index of no shown profile leaves the choice as it is.
    box.setCurrentItemIndex(QModelIndex());
    box.setCurrentItemIndex(m_model.index(0, 0)); // a group heading
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box.currentItemIndex(), reported);
}

void tst_PrandelBox::keepsTheChoiceWhenTheModelChanges()
{
    PrandelModel model;
    QVERIFY(model.loadProfileFromDB(qEnvironmentVariable("CORVANE_SOURCE_DIR")
                                            + QStringLiteral("/product/profile.data"),
                                    2, QString(), QString(), QString()));
    PrandelBox box;
    box.setProfileModel(&model, model.indexByGroupIDAndProfileID(3, 27));
    const int before = box.count();
    // The spy starts after the first choice was set, so it counts just what the model's change
    // causes.
    QSignalSpy changed(&box, &PrandelBox::currentItemIndexChanged);
    model.setCUDAShow(true);
    // Switching on CUDA adds one heading and three profiles. The rows are rebuilt around the
    // choice, which must stay on 27 without a signal.
    QCOMPARE(box.count(), before + 1 + 3);
    QCOMPARE(model.profileByModelIndex(box.currentItemIndex())->profileID(), 27);
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(tst_PrandelBox)
#include "tst_PrandelBox.moc"

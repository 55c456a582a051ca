// The contact list model over a populated simulated iPhone through the real device
// controller: the contacts a user unchecked stay unchecked when the list is shown again.
#include "DeviceModelFixture.h"

#include "device/nodes/DevicePlaylist.h"
#include "pim/contacts/ContactModel.h"

#include <transfer/PimData.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

using namespace DeviceModelFixture;
using ItemType = AbstractDeviceItemData::ItemType;

// The engine and the simulated phone are started once for the class. The model belongs to the
// DeviceModel singleton, so it is fetched from there and must not be used after cleanupTestCase().
class tst_ContactModelOnDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void uncheckedContactsAreRemembered();

private:
    // Loads the current contacts list into the controller's model, as the contacts page does.
    void loadCurrentList();

    StubHttpServer m_server;
    AppleDevice* m_phone = nullptr;
};

void tst_ContactModelOnDevice::initTestCase()
{
    showMediaLists();
    ProductFeatures.isContainContacts = 1;
    ProductFeatures.isContainContacts2 = 0;
    QVERIFY(startEngine(m_server));
    m_phone = connectDevice(QStringLiteral("phone"), 1);
    QVERIFY(m_phone);
}

// The singleton goes here, while the application object of main() still exists, and not at process
// exit.
void tst_ContactModelOnDevice::cleanupTestCase() { DeviceModel::destroyInstance(); }

// Follows the current playlist to its library handle, from there to the data source and its root,
// checking each link for null. The root's type is not checked by the cast, so the contacts list
// must be the selected one when this is called. A failing check returns from this helper only.
void tst_ContactModelOnDevice::loadCurrentList()
{
    auto* list = qobject_cast<DevicePlaylist*>(DeviceModel::instance()->currentPlaylist());
    QVERIFY(list && list->handle());
    PimDataSource** holder = list->handle()->dataSource();
    QVERIFY(holder && *holder);
    auto* root = static_cast<ContactListData*>((*holder)->root());
    QVERIFY(root && root->first);
    DeviceModel::instance()->contactModel()->loadContactData(root);
}

// Unchecks two of the twelve contacts, leaves the list and comes back, and expects exactly those
// two to be unchecked again. The model is filled anew on return, so the contacts are compared by
// their ids and not by items or row numbers.
void tst_ContactModelOnDevice::uncheckedContactsAreRemembered()
{
    ContactModel* model = DeviceModel::instance()->contactModel();
    QAbstractItemModelTester tester(model->proxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(selectList(m_phone, ItemType::Contacts));
    loadCurrentList();
    QCOMPARE(model->contactCount(), 12);
    QCOMPARE(model->checkedCount(), 12);
    QStandardItemModel* rows = model->sourceModel();
    // Two unchecked, one partially checked.
    const qint64 first = rows->item(0, 0)->data(ContactModel::ContactIdRole).toLongLong();
    const qint64 third = rows->item(2, 0)->data(ContactModel::ContactIdRole).toLongLong();
    rows->item(0, 0)->setCheckState(Qt::Unchecked);
    rows->item(2, 0)->setCheckState(Qt::Unchecked);
    rows->item(3, 0)->setCheckState(Qt::PartiallyChecked);
    // 12 less the two unchecked ones. The partially checked row is still counted, and it comes
    // back as fully checked after the change of lists.
    QCOMPARE(model->checkedCount(), 10);

    // Another list and back: the controller remembers the list being left.
    QVERIFY(selectList(m_phone, ItemType::Music));
    QVERIFY(selectList(m_phone, ItemType::Contacts));
    loadCurrentList();
    QCOMPARE(model->contactCount(), 12);
    QList<qint64> unchecked;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->item(row, 0)->checkState() == Qt::Unchecked)
            unchecked.append(rows->item(row, 0)->data(ContactModel::ContactIdRole).toLongLong());
        else
            QCOMPARE(rows->item(row, 0)->checkState(), Qt::Checked);
    }
    // Only the set of ids matters, so both sides are put in ascending order before they are
    // compared.
    std::sort(unchecked.begin(), unchecked.end());
    QCOMPARE(unchecked, QList<qint64>({qMin(first, third), qMax(first, third)}));
    // The rows name contacts without a name by their number or address.
    QStringList names;
    for (int row = 0; row < rows->rowCount(); ++row)
        names.append(rows->item(row, 1)->text());
    QVERIFY(names.contains(QStringLiteral("newsletter@example.org")));
    QVERIFY(names.contains(QStringLiteral("Lindqvist Ada")));
    QVERIFY(names.contains(QStringLiteral("山田 太郎")));
}

int main(int argc, char** argv)
{
    // Called before the QApplication is made, and any further set-up of the environment belongs
    // here too. The result of qExec() becomes the exit code, so a failed test is seen by the
    // caller.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ContactModelOnDevice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ContactModelOnDevice.moc"

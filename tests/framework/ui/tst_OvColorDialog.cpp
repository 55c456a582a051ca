/*
 * Drives the colour dialog as a user would, with clicks, keys, spin boxes and a dropped colour,
 * and compares the current and selected colours it reports. A second theme is the sixteen custom
 * colours, which live in static functions of OvColorDialog and are exchanged with the settings
 * when a dialog is created and destroyed. initTestCase() moves those settings into a temporary
 * folder. Child widgets are found by type, label text or number of rows, and the layout test is
 * repeated in a child process on a tiny screen.
 */
#include "OvColorDialog.h"
#include "OvColorPicker.h"
#include "OvColorWell.h"
#include "OvUiTestSupport.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using OvUiTestSupport::expectedZoom;
using OvUiTestSupport::runOnScreen;

// The custom colours are process-wide and, once a program sets one, stop following the
// settings for the rest of the process; the test functions therefore run in the order
// written: the settings round trip first, the colours set by code last.
class tst_OvColorDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void customColorSettingsRoundTrip();
    void standardWellPicksTableColor_data();
    void standardWellPicksTableColor();
    void keyboardSelectsInWell();
    void colorsAreAlwaysOpaque();
    void spinBoxesEditTheColor_data();
    void spinBoxesEditTheColor();
    void acceptAndRejectSetTheSelectedColor();
    void openConnectsTheReceiverForOneRun();
    void droppedColorReplacesCustomCell();
    void skinFramesAndTexts();
    void layoutFollowsTheScreen();
    void tinyScreenHasNoWells();
    void customColorIndexBounds_data();
    void customColorIndexBounds();
    void colorsSetByCodeLeaveTheSettingsAlone();

private:
    // Builds a new settings object on each call, so a value set through it is handed over when the
    // temporary object is destroyed. The organisation and the key prefix "Qt/customColors" have to
    // match what the dialog uses.
    static QSettings customSettings() { return QSettings(QSettings::UserScope, QStringLiteral("Trolltech")); }
    static QPushButton* button(OvColorDialog& dlg, QDialogButtonBox::StandardButton which);
    static QPushButton* buttonWithText(OvColorDialog& dlg, const QString& text);
    // Tells the two wells apart by their rows: 6 for the basic colours, 2 for the custom ones.
    // Returns null when there is no such well, as on a tiny screen.
    static OvColorWell* well(OvColorDialog& dlg, int rows);

    QTemporaryDir m_settingsDir;
};

void tst_OvColorDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settingsDir.isValid());
    // setPath() affects only QSettings objects created later, so both calls come before the first
    // customSettings(). Without them the tests would read and clear the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    customSettings().clear();
}

QPushButton* tst_OvColorDialog::button(OvColorDialog& dlg, QDialogButtonBox::StandardButton which)
{
    auto* box = dlg.findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

QPushButton* tst_OvColorDialog::buttonWithText(OvColorDialog& dlg, const QString& text)
{
    for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
        // The text is compared as stored, so the "&" that marks the shortcut letter belongs to the
        // name searched for.
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

OvColorWell* tst_OvColorDialog::well(OvColorDialog& dlg, int rows)
{
    for (OvColorWell* w : dlg.findChildren<OvColorWell*>()) {
        if (w->numRows() == rows)
            return w;
    }
    return nullptr;
}

void tst_OvColorDialog::customColorSettingsRoundTrip()
{
    // Written before the dialog exists, as the colours are loaded while it is being created.
    customSettings().setValue(QStringLiteral("Qt/customColors/3"), uint(0xff112233));

    {
        // The inner block ends the dialog's life before the settings are read back below.
        OvColorDialog dlg;
        QCOMPARE(OvColorDialog::customColor(3), QRgb(0xff112233));
        // A slot without an entry in the settings is opaque white.
        QCOMPARE(OvColorDialog::customColor(4), QRgb(0xffffffff));

        // "Add to Custom Colors" fills the slots from the first one on.
        dlg.setCurrentColor(QColor(200, 10, 20));
        QPushButton* add = buttonWithText(dlg, QStringLiteral("&Add to Custom Colors"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        // Same button, second click: the first colour went to slot 0, so this one must land in
        // slot 1. Slot 3, loaded from the settings, is not touched.
        dlg.setCurrentColor(QColor(1, 2, 3));
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(OvColorDialog::customColor(0), qRgb(200, 10, 20));
        QCOMPARE(OvColorDialog::customColor(1), qRgb(1, 2, 3));
    }

    // The destroyed dialog wrote all sixteen back.
    QSettings s = customSettings();
    QCOMPARE(s.value(QStringLiteral("Qt/customColors/0")).toUInt(), uint(qRgb(200, 10, 20)));
    QCOMPARE(s.value(QStringLiteral("Qt/customColors/1")).toUInt(), uint(qRgb(1, 2, 3)));
    // A colour that was loaded and not changed must be written back with the same value.
    QCOMPARE(s.value(QStringLiteral("Qt/customColors/3")).toUInt(), uint(0xff112233));
    QCOMPARE(s.value(QStringLiteral("Qt/customColors/15")).toUInt(), uint(0xffffffff));
}

void tst_OvColorDialog::standardWellPicksTableColor_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QColor>("expected");

    // Cells run down the columns; the table nests green, red, blue.
    QTest::addRow("first cell is black") << 0 << 0 << QColor(0, 0, 0);
    QTest::addRow("second row is half blue") << 1 << 0 << QColor(0, 0, 127);
    QTest::addRow("third row is full blue") << 2 << 0 << QColor(0, 0, 255);
    // The cell index is column x 6 + row. Blue changes with each cell through 0, 127 and 255, and
    // red moves one step after three cells, so index 3 is red 85 with blue back at 0.
    QTest::addRow("fourth row steps red") << 3 << 0 << QColor(85, 0, 0);
    // Row 0 of column 1 is index 6, two red steps on: 170.
    QTest::addRow("second column") << 0 << 1 << QColor(170, 0, 0);
    QTest::addRow("last cell is white") << 5 << 7 << QColor(255, 255, 255);
}

void tst_OvColorDialog::standardWellPicksTableColor()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QColor, expected);

    // The start colour equals none of the expected ones, so each click is a real change and has to
    // be reported.
    OvColorDialog dlg(QColor(12, 34, 56));
    OvColorWell* basic = well(dlg, 6);
    QVERIFY(basic);
    // Cell positions depend on the layout, so the dialog is shown before cellGeometry() is used.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    QSignalSpy changed(&dlg, &OvColorDialog::currentColorChanged);
    const QPoint centre = basic->cellGeometry(row, col).center();
    QTest::mouseClick(basic, Qt::LeftButton, {}, centre);
    QCOMPARE(dlg.currentColor(), expected);
    QCOMPARE(basic->selectedRow(), row);
    QCOMPARE(basic->selectedColumn(), col);
    QVERIFY(!changed.isEmpty());
    // More than one signal is allowed on the way; the last one must carry the final colour.
    QCOMPARE(changed.last().at(0).value<QColor>(), expected);
}

void tst_OvColorDialog::keyboardSelectsInWell()
{
    OvColorDialog dlg;
    OvColorWell* basic = well(dlg, 6);
    QVERIFY(basic);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Puts the cursor on a known cell, as the key steps below are relative to it.
    basic->setCurrent(0, 0);

    QTest::keyClick(basic, Qt::Key_Right);
    QTest::keyClick(basic, Qt::Key_Down);
    QTest::keyClick(basic, Qt::Key_Up);
    QTest::keyClick(basic, Qt::Key_Up); // stops at the edge
    // The cursor went from (0,0) to (0,1), (1,1) and back to (0,1), where the second Up had no
    // effect. Moving does not have to pick a colour; Space does, and the cell at index 6 is red
    // 170.
    QTest::keyClick(basic, Qt::Key_Space);
    QCOMPARE(basic->selectedRow(), 0);
    QCOMPARE(basic->selectedColumn(), 1);
    QCOMPARE(dlg.currentColor(), QColor(170, 0, 0));
}

void tst_OvColorDialog::colorsAreAlwaysOpaque()
{
    // The alpha of 128 is dropped and not blended in: the three colour parts stay as given.
    OvColorDialog dlg(QColor(10, 20, 30, 128));
    QCOMPARE(dlg.currentColor(), QColor(10, 20, 30, 255));

    dlg.setCurrentColor(QColor(40, 50, 60, 1));
    QCOMPARE(dlg.currentColor(), QColor(40, 50, 60));
    QCOMPARE(dlg.property("currentColor").value<QColor>().alpha(), 255);

    // accept() is queued first because exec() blocks; the dialog's event loop then runs it. The
    // selected colour must be opaque as well, not just the current one.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.accept(); });
    dlg.exec();
    QCOMPARE(dlg.selectedColor(), QColor(40, 50, 60));

    // The alpha box is never offered.
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("A&lpha channel:"))
            QVERIFY(!label->isVisible());
    }
}

void tst_OvColorDialog::spinBoxesEditTheColor_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("expected");

    // Starting from pure red (hue 0, saturation 255, value 255).
    QTest::addRow("hue to green") << "Hu&e:" << 120 << QColor(0, 255, 0);
    // Value stays at 255, so taking the saturation to 0 ends at white, not at a middle grey.
    QTest::addRow("saturation to grey") << "&Sat:" << 0 << QColor(255, 255, 255);
    QTest::addRow("value to black") << "&Val:" << 0 << QColor(0, 0, 0);
    // The colour boxes change one part and keep the others: 255, 0, 0 with blue 255 is 255, 0,
    // 255.
    QTest::addRow("blue added") << "Bl&ue:" << 255 << QColor(255, 0, 255);
    QTest::addRow("green added") << "&Green:" << 128 << QColor(255, 128, 0);
}

void tst_OvColorDialog::spinBoxesEditTheColor()
{
    QFETCH(QString, label);
    QFETCH(int, value);
    QFETCH(QColor, expected);

    OvColorDialog dlg(QColor(255, 0, 0));
    QSpinBox* box = nullptr;
    // A spin box has no name of its own here; the label with the wanted text leads to it as its
    // buddy. box stays null if no label matches.
    for (QLabel* l : dlg.findChildren<QLabel*>()) {
        if (l->text() == label)
            box = qobject_cast<QSpinBox*>(l->buddy());
    }
    QVERIFY(box);

    QSignalSpy changed(&dlg, &OvColorDialog::currentColorChanged);
    // As the user types it: the spin box reports the edit.
    box->QSpinBox::setValue(value);
    QCOMPARE(dlg.currentColor(), expected);
    // One edit also moves other boxes, since hue and red describe the same colour. Exactly one
    // signal shows that these follow-up changes are not reported as edits of their own.
    QCOMPARE(changed.size(), 1);
}

void tst_OvColorDialog::acceptAndRejectSetTheSelectedColor()
{
    OvColorDialog dlg(QColor(1, 2, 3));
    QSignalSpy selected(&dlg, &OvColorDialog::colorSelected);

    // The click has to arrive while exec() is running, so it is queued for the dialog's event
    // loop.
    QTimer::singleShot(0, &dlg, [&dlg] { QTest::mouseClick(button(dlg, QDialogButtonBox::Ok), Qt::LeftButton); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(dlg.selectedColor(), QColor(1, 2, 3));
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(1, 2, 3));

    QTimer::singleShot(0, &dlg, [&dlg] { QTest::mouseClick(button(dlg, QDialogButtonBox::Cancel), Qt::LeftButton); });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    // Cancel replaces the colour of the earlier run with an invalid one, which is how a caller
    // recognises it, and sends no further colorSelected: the count stays at 1.
    QVERIFY(!dlg.selectedColor().isValid());
    QCOMPARE(selected.size(), 1);

    // Return presses the default button, Ok.
    dlg.setCurrentColor(QColor(9, 9, 9));
    // The key goes to the dialog itself and not to the button, so it tests the default button.
    QTimer::singleShot(0, &dlg, [&dlg] { QTest::keyClick(&dlg, Qt::Key_Return); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(dlg.selectedColor(), QColor(9, 9, 9));
}

// A receiver for the string-based SLOT() connection, which looks the slot up by name at run time.
// That needs Q_OBJECT and the moc file included at the end.
class ColorReceiver : public QObject
{
    Q_OBJECT
public:
    QList<QColor> colors;
public slots:
    // The reference is no obstacle to SLOT(take(QColor)): Qt normalises "const QColor&" to
    // "QColor" in signatures.
    void take(const QColor& c) { colors.append(c); }
};

void tst_OvColorDialog::openConnectsTheReceiverForOneRun()
{
    OvColorDialog dlg(QColor(5, 6, 7));
    ColorReceiver receiver;
    // open() returns at once, unlike exec(), so accept() can be called directly afterwards.
    dlg.open(&receiver, SLOT(take(QColor)));
    QVERIFY(dlg.isVisible());
    dlg.accept();
    QCOMPARE(receiver.colors, QList<QColor>{QColor(5, 6, 7)});

    // The next run without open() no longer reaches the receiver.
    dlg.show();
    dlg.accept();
    // Still the one colour from the first run: the connection made by open() must end with that
    // run, or a reused dialog would keep calling old receivers.
    QCOMPARE(receiver.colors.size(), 1);
}

void tst_OvColorDialog::droppedColorReplacesCustomCell()
{
    OvColorDialog dlg;
    OvColorWell* custom = well(dlg, 2);
    OvColorWell* basic = well(dlg, 6);
    QVERIFY(custom && basic);
    QVERIFY(custom->acceptDrops());
    // The basic colours are a fixed choice for the user, so their well must refuse drops.
    QVERIFY(!basic->acceptDrops());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    // Both events point to this object without owning it, so it has to outlive them.
    QMimeData mime;
    mime.setColorData(QColor(7, 77, 177));
    const QPoint at = custom->cellGeometry(1, 2).center(); // index 1 + 2 x 2 = 5
    // The events are sent straight to the well, which needs no real drag. Enter comes first, as in
    // a real drag, where a drop follows only an accepted enter.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(custom, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(custom, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(OvColorDialog::customColor(5), qRgb(7, 77, 177));

    // Picking that cell afterwards gives the dropped colour.
    QTest::mouseClick(custom, Qt::LeftButton, {}, at);
    QCOMPARE(dlg.currentColor(), QColor(7, 77, 177));
}

void tst_OvColorDialog::skinFramesAndTexts()
{
    OvColorDialog dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Color"));
    QVERIFY(dlg.findChild<QFrame*>(QStringLiteral("frmFontDialogContent")));
    auto* buttonFrame = dlg.findChild<QFrame*>(QStringLiteral("frmButtonBoxBackGround"));
    QVERIFY(buttonFrame);
    // The frame must hold the buttons and not merely exist beside them, or a skin that styles it
    // would paint an empty strip.
    QVERIFY(buttonFrame->isAncestorOf(dlg.findChild<QDialogButtonBox*>()));
    QVERIFY(button(dlg, QDialogButtonBox::Ok)->isDefault());
    // Masking with the flag picks out this one bit, so other window flags do not matter.
    QCOMPARE(dlg.windowFlags() & Qt::WindowCloseButtonHint, Qt::WindowCloseButtonHint);

    QStringList texts;
    for (QLabel* l : dlg.findChildren<QLabel*>())
        texts << l->text();
    for (const char* t : {"&Basic colors", "&Custom colors", "Hu&e:", "&Sat:", "&Val:", "&Red:", "&Green:", "Bl&ue:"})
        QVERIFY2(texts.contains(QLatin1String(t)), t);
}

void tst_OvColorDialog::layoutFollowsTheScreen()
{
    // Wells and a full-size field on a normal screen, none on a tiny one.
    OvColorDialog dlg;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Either side is enough: 400 x 300 is tiny by both measures, while 1280 x 340 would be tiny by
    // its height alone.
    const bool tiny = screen.width() < 480 || screen.height() < 350;
    QCOMPARE(dlg.findChildren<OvColorWell*>().size(), tiny ? 0 : 2);
    QCOMPARE(buttonWithText(dlg, QStringLiteral("&Add to Custom Colors")) != nullptr, !tiny);
    auto* picker = dlg.findChild<OvColorPicker*>();
    QVERIFY(picker);
    QCOMPARE(picker->fieldSize(), tiny ? QSize(150, 100) : QSize(220, 200));
    // A positive value marks the re-run. It must then really have the tiny layout, or the child
    // would repeat the normal case and prove nothing.
    if (expectedZoom() > 0)
        QVERIFY(tiny);
    // Picking still works without wells.
    dlg.setCurrentColor(QColor(1, 2, 3));
    QCOMPARE(dlg.currentColor(), QColor(1, 2, 3));
}

void tst_OvColorDialog::tinyScreenHasNoWells()
{
    // At 96 dpi the scale stays 1, so the size of the screen is the one thing that differs.
    runOnScreen({QStringLiteral("layoutFollowsTheScreen")}, 96, QSize(400, 300));
}

void tst_OvColorDialog::customColorIndexBounds_data()
{
    QTest::addColumn<int>("index");
    QTest::addRow("below") << -1;
    // The slots are numbered 0 to 15, so 16 is the first index beyond the end.
    QTest::addRow("above") << 16;
    QTest::addRow("far above") << 1000;
}

void tst_OvColorDialog::customColorIndexBounds()
{
    QFETCH(int, index);
    QCOMPARE(OvColorDialog::customCount(), 16);
    // Reading outside the range gives opaque white, the same value as an unset slot.
    QCOMPARE(OvColorDialog::customColor(index), QRgb(0xffffffff));

    // Out of range is ignored and does not take the colours away from the settings.
    OvColorDialog::setCustomColor(index, qRgb(1, 1, 1));
    OvColorDialog::setStandardColor(index + 48, qRgb(1, 1, 1));
    QCOMPARE(OvColorDialog::customColor(index), QRgb(0xffffffff));
    // A new value in the settings that the next dialog still picks up proves that the ignored call
    // did not cut the link to them.
    customSettings().setValue(QStringLiteral("Qt/customColors/9"), uint(0xff090909));
    OvColorDialog dlg;
    QCOMPARE(OvColorDialog::customColor(9), QRgb(0xff090909));
}

void tst_OvColorDialog::colorsSetByCodeLeaveTheSettingsAlone()
{
    customSettings().setValue(QStringLiteral("Qt/customColors/7"), uint(0xff070707));
    // A valid index: from here on the process keeps its own colours, which is why no test that
    // relies on the settings may follow.
    OvColorDialog::setCustomColor(2, qRgb(22, 22, 22));
    QCOMPARE(OvColorDialog::customColor(2), qRgb(22, 22, 22));

    {
        // Neither creating nor destroying this dialog may touch the settings any more; the block
        // ends before they are checked.
        OvColorDialog dlg;
        // Not read: slot 7 keeps what the process had.
        QVERIFY(OvColorDialog::customColor(7) != QRgb(0xff070707));
        QCOMPARE(OvColorDialog::customColor(2), qRgb(22, 22, 22));
    }
    // Not written: slot 2 in the settings is still the old value.
    QVERIFY(customSettings().value(QStringLiteral("Qt/customColors/2")).toUInt() != uint(qRgb(22, 22, 22)));
    // The value placed here before the dialog must survive it, as writing back would have replaced
    // it with the process's own slot 7.
    QCOMPARE(customSettings().value(QStringLiteral("Qt/customColors/7")).toUInt(), uint(0xff070707));
}

QTEST_MAIN(tst_OvColorDialog)
#include "tst_OvColorDialog.moc"

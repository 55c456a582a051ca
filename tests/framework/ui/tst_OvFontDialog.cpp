/*
 * Builds OvFontDialog with fonts found on the machine, drives it with keys, clicks and signals,
 * and reads back the current font, the selected font and the emitted signals. initTestCase picks
 * one scalable family that many of the tests start from, so no font name is fixed in the code. The
 * helpers find child widgets by creation order or by their validator, so a change in how the
 * dialog builds its children can break them. The scaled-screen test passes the name of the plain
 * size test to runOnScreen, and that test checks literal sizes when expectedZoom() is positive.
 */
#include "OvFontDialog.h"
#include "OvFontListView.h"
#include "OvResourceMgr.h"
#include "OvUiTestSupport.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValidator>

#include <climits>

using OvUiTestSupport::expectedZoom;
using OvUiTestSupport::runOnScreen;

class tst_OvFontDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void windowHasFixedScaledSize();
    void fixedSizeOnScaledScreens_data();
    void fixedSizeOnScaledScreens();
    void sizeEditValidatesRange_data();
    void sizeEditValidatesRange();
    void parseFontName_data();
    void parseFontName();
    void initialFontIsShownAndReturned();
    void styleFollowsWeightAndSlant_data();
    void styleFollowsWeightAndSlant();
    void rejectGivesDefaultFont();
    void returnInFamilyListAccepts();
    void effectsChangeTheFont();
    void typedSizeChangesTheFont();
    void writingSystemRefillsFamilies();
    void skinFramesAndTexts();

private:
    static OvFontListView* list(OvFontDialog& dlg, int index);
    static QLineEdit* sizeEdit(OvFontDialog& dlg);

    // Set once in initTestCase and only read afterwards.
    QString m_family;
};

// Qt Test runs this before the other slots and skips them if it fails, so they can rely on
// m_family being set.
void tst_OvFontDialog::initTestCase()
{
    const QStringList families = QFontDatabase::families();
    QVERIFY2(!families.isEmpty(), "no fonts installed");
    // A scalable family from the machine's fonts, so any size can be asked for.
    for (const QString& f : families) {
        if (QFontDatabase::isSmoothlyScalable(f)) {
            m_family = f;
            break;
        }
    }
    QVERIFY(!m_family.isEmpty());
}

OvFontListView* tst_OvFontDialog::list(OvFontDialog& dlg, int index)
{
    // Family, style and size lists in the order they are made.
    const QList<OvFontListView*> lists = dlg.findChildren<OvFontListView*>();
    // Index 0 is the family list, 1 the style list and 2 the size list. value() gives null for an
    // index past the end, and the callers use the result without a check.
    return lists.value(index);
}

QLineEdit* tst_OvFontDialog::sizeEdit(OvFontDialog& dlg)
{
    for (QLineEdit* e : dlg.findChildren<QLineEdit*>()) {
        // The validator tells the size edit from other line edits, such as the one that shows the
        // sample text. The result is null if no edit has one.
        if (e->validator())
            return e;
    }
    return nullptr;
}

void tst_OvFontDialog::windowHasFixedScaledSize()
{
    OvFontDialog dlg;
    const double zoom = OvResourceMgr::getZoomDPI();
    // The conversion to int drops the fraction. At 110 dpi the zoom is 110 / 96, about 1.1458, so
    // 500 gives 572.9 and becomes 572, and 360 gives 412.5 and becomes 412.
    const QSize expected(int(500 * zoom), int(360 * zoom));
    // The value of expected comes from the zoom that the dialog code reports, so on a known scale
    // both the zoom and the result are compared with independent numbers.
    if (expectedZoom() > 0) {
        QCOMPARE(zoom, expectedZoom());
        // The sizes at these scales, fractions dropped.
        if (qFuzzyCompare(zoom, 1.25))
            QCOMPARE(expected, QSize(625, 450));
        else if (qFuzzyCompare(zoom, 110.0 / 96))
            QCOMPARE(expected, QSize(572, 412));
        else
            QFAIL("no expected size for this scale");
    }
    QCOMPARE(dlg.size(), expected);
    QCOMPARE(dlg.minimumSize(), expected);
    QCOMPARE(dlg.maximumSize(), expected);
    QVERIFY(!dlg.isSizeGripEnabled());
    QCOMPARE(dlg.windowFlags() & (Qt::Dialog | Qt::WindowSystemMenuHint), Qt::Dialog | Qt::WindowSystemMenuHint);

    dlg.show();
    // With equal minimum and maximum sizes, Qt clamps this request back to the fixed size.
    dlg.resize(800, 600);
    QCOMPARE(dlg.size(), expected);
}

void tst_OvFontDialog::fixedSizeOnScaledScreens_data()
{
    QTest::addColumn<int>("dpi");
    // Relative to 96 dpi, 120 gives a zoom of 1.25 and 110 about 1.1458. A further row also needs
    // its own branch in windowHasFixedScaledSize, which otherwise ends in QFAIL.
    QTest::addRow("125 percent") << 120;
    QTest::addRow("110 dpi") << 110;
}

void tst_OvFontDialog::fixedSizeOnScaledScreens()
{
    QFETCH(int, dpi);
    // The slot is named by a string, so the compiler does not notice if windowHasFixedScaledSize
    // is renamed.
    runOnScreen({QStringLiteral("windowHasFixedScaledSize")}, dpi, QSize(1280, 1024));
}

void tst_OvFontDialog::sizeEditValidatesRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    // The rows sit on both sides of each limit: 1 and 512 are the outermost sizes accepted, 0 and
    // 513 the nearest ones refused.
    QTest::addRow("zero") << "0" << false;
    QTest::addRow("one") << "1" << true;
    QTest::addRow("largest") << "512" << true;
    QTest::addRow("too large") << "513" << false;
    QTest::addRow("letters") << "ab" << false;
}

void tst_OvFontDialog::sizeEditValidatesRange()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);

    OvFontDialog dlg;
    QLineEdit* edit = sizeEdit(dlg);
    QVERIFY(edit);
    int pos = 0;
    // validate() takes the position by reference, hence the variable. Intermediate and Invalid
    // both count as not acceptable, so the test does not depend on which of the two the validator
    // picks.
    QCOMPARE(edit->validator()->validate(text, pos) == QValidator::Acceptable, acceptable);
}

void tst_OvFontDialog::parseFontName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("foundry");
    // The text in brackets becomes the foundry and the text before them the family, without the
    // space between. Each word of both gets a capital first letter.
    QTest::addRow("foundry in brackets") << "sans serif [abc]"
                                         << "Sans Serif"
                                         << "Abc";
    QTest::addRow("no space before bracket") << "mono[x y]"
                                             << "Mono"
                                             << "X Y";
    // Only the first letter of a word is raised: the capital V inside the first word stays.
    // Without brackets the foundry is empty.
    QTest::addRow("plain name") << "dejaVu sans"
                                << "DejaVu Sans"
                                << "";
    // A closing bracket ahead of the opening one is no foundry, so the whole name stays in the
    // family. The n after the bracket stays small because it does not follow a space.
    QTest::addRow("brackets the wrong way") << "odd ]name["
                                            << "Odd ]name["
                                            << "";
}

void tst_OvFontDialog::parseFontName()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(QString, foundry);

    QString gotFoundry;
    QString gotFamily;
    // The foundry comes before the family in the arguments, the reverse of the data columns. Both
    // are strings, so a swap would still compile.
    OvFontDialog::parseFontName(name, gotFoundry, gotFamily);
    QCOMPARE(gotFamily, family);
    QCOMPARE(gotFoundry, foundry);
}

void tst_OvFontDialog::initialFontIsShownAndReturned()
{
    QFont wanted(m_family, 17);
    OvFontDialog dlg(wanted);
    // The tester watches the family model for broken model rules and reports them as test
    // failures. The dialog owns it, so it needs no delete.
    new QAbstractItemModelTester(list(dlg, 0)->model(), &dlg);

    QCOMPARE(list(dlg, 0)->currentText(), m_family);
    QCOMPARE(dlg.currentFont().family(), m_family);
    QCOMPARE(dlg.currentFont().pointSize(), 17);
    QCOMPARE(sizeEdit(dlg)->text(), QStringLiteral("17"));
    QCOMPARE(dlg.property("currentFont").value<QFont>(), dlg.currentFont());

    // The spies are made after construction, so signals sent while the initial font was loaded are
    // not counted.
    QSignalSpy selected(&dlg, &OvFontDialog::fontSelected);
    QSignalSpy changed(&dlg, &OvFontDialog::currentFontChanged);
    auto* box = dlg.findChild<QDialogButtonBox*>();
    // exec() blocks, so the click is queued first and runs inside the modal loop.
    QTimer::singleShot(0, &dlg, [box] { QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(dlg.selectedFont().family(), m_family);
    QCOMPARE(dlg.selectedFont().pointSize(), 17);
    QCOMPARE(selected.size(), 1);
    // The first accepted font differs from the (default) previous selection.
    QCOMPARE(changed.size(), 1);
}

void tst_OvFontDialog::styleFollowsWeightAndSlant_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addRow("regular") << int(QFont::Normal) << false;
    QTest::addRow("bold") << int(QFont::Bold) << false;
    QTest::addRow("italic") << int(QFont::Normal) << true;
    QTest::addRow("bold italic") << int(QFont::Bold) << true;
}

void tst_OvFontDialog::styleFollowsWeightAndSlant()
{
    QFETCH(int, weight);
    QFETCH(bool, italic);

    // A family with upright and slanted faces, whatever it calls them.
    QString family;
    qsizetype most = 0;
    for (const QString& f : QFontDatabase::families()) {
        const QStringList styles = QFontDatabase::styles(f);
        bool upright = false;
        bool slanted = false;
        for (const QString& s : styles)
            (QFontDatabase::italic(f, s) ? slanted : upright) = true;
        // The family with the most styles wins, to give the weight matching more faces to choose
        // from. On a tie the earlier family stays.
        if (upright && slanted && styles.size() > most) {
            most = styles.size();
            family = f;
        }
    }
    if (family.isEmpty())
        QSKIP("no font family with upright and slanted faces");

    QFont wanted(family, 12, weight, italic);
    OvFontDialog dlg(wanted);
    const QString style = list(dlg, 1)->currentText();
    QCOMPARE(QFontDatabase::italic(family, style), italic);
    // The family may lack the exact weight, so the smallest distance among faces of the wanted
    // slant is worked out and the dialog's choice must match it. Asked for 700 with upright faces
    // of 400 and 600, the nearest distance is 100: 600 passes, while 400 is 300 away and fails.
    int nearest = INT_MAX;
    for (const QString& s : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, s) == italic)
            nearest = qMin(nearest, qAbs(QFontDatabase::weight(family, s) - weight));
    }
    QCOMPARE(qAbs(QFontDatabase::weight(family, style) - weight), nearest);
    QCOMPARE(dlg.currentFont().italic(), italic);
}

void tst_OvFontDialog::rejectGivesDefaultFont()
{
    OvFontDialog dlg(QFont(m_family, 30));
    QTimer::singleShot(0, &dlg, [&dlg] { QTest::keyClick(&dlg, Qt::Key_Escape); });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    // After a rejection the selected font is a default QFont, not the 30 point font that the
    // dialog was opened with.
    QCOMPARE(dlg.selectedFont(), QFont());
}

void tst_OvFontDialog::returnInFamilyListAccepts()
{
    OvFontDialog dlg(QFont(m_family, 12));
    OvFontListView* families = list(dlg, 0);
    QSignalSpy selected(&dlg, &OvFontDialog::fontSelected);
    // The key goes to the list itself, so the list must not swallow Return but let it end the
    // dialog.
    QTimer::singleShot(0, &dlg, [families] { QTest::keyClick(families, Qt::Key_Return); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).value<QFont>().family(), m_family);
}

void tst_OvFontDialog::effectsChangeTheFont()
{
    OvFontDialog dlg(QFont(m_family, 12));
    QSignalSpy changed(&dlg, &OvFontDialog::currentFontChanged);
    QCheckBox* strikeout = nullptr;
    QCheckBox* underline = nullptr;
    for (QCheckBox* c : dlg.findChildren<QCheckBox*>()) {
        // text() includes the ampersand that marks the shortcut letter, so it is part of the
        // match. A changed label leaves the pointer null, and the check after the loop stops the
        // test before it is used.
        if (c->text() == QLatin1String("Stri&keout"))
            strikeout = c;
        else if (c->text() == QLatin1String("&Underline"))
            underline = c;
    }
    QVERIFY(strikeout && underline);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Clicked at the indicator, where the box takes the click.
    QTest::mouseClick(strikeout, Qt::LeftButton, {}, QPoint(8, strikeout->height() / 2));
    QVERIFY(dlg.currentFont().strikeOut());
    QTest::mouseClick(underline, Qt::LeftButton, {}, QPoint(8, underline->height() / 2));
    QVERIFY(dlg.currentFont().underline());
    // Two clicks give two signals, so each toggle reports one change.
    QCOMPARE(changed.size(), 2);

    // Effects of the initial font are shown.
    QFont both(m_family, 12);
    both.setStrikeOut(true);
    both.setUnderline(true);
    OvFontDialog second(both);
    QVERIFY(second.currentFont().strikeOut());
    QVERIFY(second.currentFont().underline());
}

void tst_OvFontDialog::typedSizeChangesTheFont()
{
    OvFontDialog dlg(QFont(m_family, 12));
    QLineEdit* edit = sizeEdit(dlg);
    dlg.show();
    edit->setFocus();
    // The typed digits have to replace the 12 already in the edit, not be added to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("23"));
    QCOMPARE(dlg.currentFont().pointSize(), 23);

    // Up in the size edit steps the size list.
    OvFontListView* sizes = list(dlg, 2);
    QVERIFY(sizes->count() > 1);
    sizes->setCurrentItem(0);
    // The sizes on offer depend on the font, so the expected values are read from the list instead
    // of being written here.
    const int first = sizes->text(0).toInt();
    const int second = sizes->text(1).toInt();
    QCOMPARE(dlg.currentFont().pointSize(), first);
    // Down moves the list from row 0 to row 1 although the focus is in the edit, and the new size
    // must then appear in the edit and in the current font.
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(sizes->currentItem(), 1);
    QCOMPARE(edit->text(), QString::number(second));
    QCOMPARE(dlg.currentFont().pointSize(), second);
}

void tst_OvFontDialog::writingSystemRefillsFamilies()
{
    OvFontDialog dlg;
    auto* combo = dlg.findChild<QComboBox*>();
    QVERIFY(combo);
    QCOMPARE(combo->itemText(0), QFontDatabase::writingSystemName(QFontDatabase::Any));
    // The rows follow the values of QFontDatabase::WritingSystem, starting with Any at 0, so Greek
    // can serve as a row index below.
    QVERIFY(combo->count() > int(QFontDatabase::Greek));

    auto* sample = dlg.findChild<QLineEdit*>(QStringLiteral("sampleEdit"));
    QVERIFY(sample);
    QCOMPARE(sample->text(), QStringLiteral("AaBbYyZz"));

    dlg.show();
    combo->setFocus();
    combo->setCurrentIndex(0);
    // The user picks Greek from the list.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, int(QFontDatabase::Greek)));
    QCOMPARE(sample->text(), QFontDatabase::writingSystemSample(QFontDatabase::Greek));
    // Comparing whole lists also checks the order and that no family of the earlier writing system
    // is left over.
    QCOMPARE(list(dlg, 0)->model()->stringList(), QFontDatabase::families(QFontDatabase::Greek));
}

void tst_OvFontDialog::skinFramesAndTexts()
{
    OvFontDialog dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Font"));
    QVERIFY(dlg.findChild<QFrame*>(QStringLiteral("frmFontDialogContent")));
    auto* buttons = dlg.findChild<QFrame*>(QStringLiteral("frmButtonBoxBackGround"));
    QVERIFY(buttons);
    auto* box = dlg.findChild<QDialogButtonBox*>();
    // The button box may sit at any depth inside the named frame, as isAncestorOf() accepts
    // indirect children.
    QVERIFY(buttons->isAncestorOf(box));
    QVERIFY(box->button(QDialogButtonBox::Ok)->isDefault());
    QVERIFY(box->button(QDialogButtonBox::Cancel));
    // Rows are for choosing only: without edit triggers, a double click or a key cannot start
    // renaming a family in place.
    QVERIFY(list(dlg, 0)->editTriggers() == QAbstractItemView::NoEditTriggers);
}

QTEST_MAIN(tst_OvFontDialog)
#include "tst_OvFontDialog.moc"

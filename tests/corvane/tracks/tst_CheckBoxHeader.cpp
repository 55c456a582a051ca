// The header with a check box and the table style without focus frames.

#include "device/utils/TrackDisplayCustomStyle.h"
#include "tracks/CheckBoxHeader.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTableView>
#include <QTest>

namespace {

// Fusion, noting how the header's box was last drawn.
class RecordingStyle : public QProxyStyle
{
public:
    // The proxy takes ownership of the Fusion style created here, so deleting the recorder deletes
    // both.
    RecordingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Each box overwrites the state of the one before, so the field holds the last box
        // painted. The call is passed on to Fusion, so the header still looks as usual.
        if (element == PE_IndicatorCheckBox)
            boxState = option->state;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Mutable because drawPrimitive() is const in the base class and still has to note the state.
    mutable QStyle::State boxState;
};

} // namespace

class tst_CheckBoxHeader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clicks_data();
    void clicks();
    void settingTheStateReportsNothing();
    void boxIsDrawnHoveredAndPressed();
    void styleDrawsNoFocusFrame();

private:
    QPoint boxCentre() const { return m_header->checkBoxRect().center(); }
    // A point of the first section outside the box.
    QPoint besideTheBox() const
    {
        // With the 80 pixels that init() gives the first section, and the section starting at 0, x
        // is 80 * 2 / 3 = 53. The box has to end left of that for this point to lie beside it.
        return {m_header->sectionViewportPosition(0) + m_header->sectionSize(0) * 2 / 3, m_header->height() / 2};
    }
    QPoint inSecondSection() const
    {
        return {m_header->sectionViewportPosition(1) + m_header->sectionSize(1) / 2, m_header->height() / 2};
    }
    QImage grabBox() const
    {
        // Grabbing makes the viewport paint at once, which is how a test brings the style to draw
        // the box. One pixel more on each side takes in the edge of the box.
        return m_header->viewport()->grab(m_header->checkBoxRect().adjusted(-1, -1, 1, 1)).toImage();
    }

    QStandardItemModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    CheckBoxHeader* m_header = nullptr;
};

// Runs before each test function and each data row, so every one of them starts with a new header
// and no test inherits a check state or a pointer position within it.
void tst_CheckBoxHeader::init()
{
    m_model = new QStandardItemModel(3, 4);
    m_table = new QTableView;
    // The table is the header's parent, so cleanup() deletes the header along with the table.
    m_header = new CheckBoxHeader(Qt::Horizontal, m_table);
    m_table->setHorizontalHeader(m_header);
    // As its owners set it up.
    m_header->setSectionsClickable(true);
    m_table->setModel(m_model);
    m_header->resizeSection(0, 80);
    m_table->resize(400, 200);
    m_table->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_table));
}

void tst_CheckBoxHeader::cleanup()
{
    // A view does not own its model, so both are deleted here, the table first so that it never
    // outlives the model it shows.
    delete m_table;
    delete m_model;
}

void tst_CheckBoxHeader::clicks_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("press");   // 0 in the box, 1 beside it in the first section, 2 another section
    QTest::addColumn<int>("release"); // the same places
    QTest::addColumn<int>("after");   // -1: no report
    QTest::addRow("a click on an unchecked box") << int(Qt::Unchecked) << 0 << 0 << int(Qt::Checked);
    QTest::addRow("a click on a checked box") << int(Qt::Checked) << 0 << 0 << int(Qt::Unchecked);
    QTest::addRow("a click on a partly checked box") << int(Qt::PartiallyChecked) << 0 << 0 << int(Qt::Checked);
    // The release has to be in the box, while the press may be anywhere in the same section. This
    // row and the two after it mark the limits: 1 then 0 toggles, 0 then 1 and 2 then 0 do not.
    QTest::addRow("pressed beside the box, released in it") << int(Qt::Unchecked) << 1 << 0 << int(Qt::Checked);
    QTest::addRow("pressed in the box, released beside it") << int(Qt::Unchecked) << 0 << 1 << -1;
    QTest::addRow("pressed in another section, released in the box") << int(Qt::Unchecked) << 2 << 0 << -1;
    QTest::addRow("a click beside the box") << int(Qt::Unchecked) << 1 << 1 << -1;
}

void tst_CheckBoxHeader::clicks()
{
    QFETCH(int, before);
    QFETCH(int, press);
    QFETCH(int, release);
    QFETCH(int, after);
    // Indexed by the numbers of the press and release columns, so the order here has to match
    // them.
    const QPoint places[] = {boxCentre(), besideTheBox(), inSecondSection()};
    m_header->setCheckState(Qt::CheckState(before));
    QSignalSpy changed(m_header, &CheckBoxHeader::checkStateChanged);
    QTest::mousePress(m_header->viewport(), Qt::LeftButton, {}, places[press]);
    QTest::mouseMove(m_header->viewport(), places[release]);
    QTest::mouseRelease(m_header->viewport(), Qt::LeftButton, {}, places[release]);
    // For -1 the state is compared as well as the report, so a silent change would be noticed too.
    if (after < 0) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(int(m_header->checkState()), before);
    } else {
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<Qt::CheckState>(), Qt::CheckState(after));
        QCOMPARE(int(m_header->checkState()), after);
    }
}

void tst_CheckBoxHeader::settingTheStateReportsNothing()
{
    QSignalSpy changed(m_header, &CheckBoxHeader::checkStateChanged);
    // The list ends with Unchecked on purpose: the last comparison of this test expects that
    // state, and a click that still worked would have made it Checked.
    for (Qt::CheckState state : {Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked}) {
        m_header->setCheckState(state);
        QCOMPARE(m_header->checkState(), state);
    }
    QCOMPARE(changed.count(), 0);
    // A header that has nothing to check ignores clicks on its box.
    m_header->setCheckable(false);
    QTest::mouseClick(m_header->viewport(), Qt::LeftButton, {}, boxCentre());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_header->checkState(), Qt::Unchecked);
}

void tst_CheckBoxHeader::boxIsDrawnHoveredAndPressed()
{
    auto* style = new RecordingStyle;
    // setStyle() on a widget does not take ownership, so the header is made the parent and deletes
    // the style.
    style->setParent(m_header);
    m_header->setStyle(style);
    const auto drawnState = [this, style] {
        // Cleared before each grab, so that a state left from an earlier drawing cannot pass for
        // the new one. If no box is drawn, the result stays empty.
        style->boxState = {};
        grabBox();
        return style->boxState;
    };
    m_header->setCheckState(Qt::Checked);
    // The pointer is moved away first, so that the missing highlight does not depend on where it
    // was before.
    QTest::mouseMove(m_header->viewport(), inSecondSection());
    QStyle::State state = drawnState();
    QVERIFY(state & QStyle::State_Enabled);
    QVERIFY(state & QStyle::State_On);
    QVERIFY(!(state & QStyle::State_MouseOver));

    QTest::mouseMove(m_header->viewport(), boxCentre());
    state = drawnState();
    QVERIFY(state & QStyle::State_MouseOver);
    QVERIFY(!(state & QStyle::State_Sunken));
    QTest::mousePress(m_header->viewport(), Qt::LeftButton, {}, boxCentre());
    QVERIFY(drawnState() & QStyle::State_Sunken);
    QTest::mouseRelease(m_header->viewport(), Qt::LeftButton, {}, boxCentre());
    state = drawnState();
    // The press and release together were a click, so the box that was Checked is now drawn as
    // Off.
    QVERIFY(state & QStyle::State_Off);
    QVERIFY(!(state & QStyle::State_Sunken));

    m_header->setCheckState(Qt::PartiallyChecked);
    QVERIFY(drawnState() & QStyle::State_NoChange);
    // Without rows the box is drawn disabled and empty, and not highlighted.
    m_header->setCheckState(Qt::Checked);
    // The pointer still rests on the box and the state was just set to Checked, so Off and the
    // missing highlight can only come from the header not being checkable.
    m_header->setCheckable(false);
    state = drawnState();
    QVERIFY(!(state & QStyle::State_Enabled));
    QVERIFY(state & QStyle::State_Off);
    QVERIFY(!(state & QStyle::State_MouseOver));
}

void tst_CheckBoxHeader::styleDrawsNoFocusFrame()
{
    TrackDisplayCustomStyle style;
    QStyleOptionFocusRect focus;
    focus.rect = QRect(2, 2, 40, 16);
    // Fusion itself draws the frame only with State_KeyboardFocusChange. Without that flag the
    // blank picture below would prove nothing about the custom style.
    focus.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Enabled;
    focus.backgroundColor = Qt::white;
    QStyleOptionButton box;
    box.rect = QRect(2, 2, 16, 16);
    box.state = QStyle::State_Enabled | QStyle::State_On;
    // Each element gets the option type it is drawn from, since a style casts the option and skips
    // one of the wrong type.
    const auto draw = [&focus, &box](const QStyle* with, QStyle::PrimitiveElement element) {
        QImage image(44, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (element == QStyle::PE_FrameFocusRect)
            with->drawPrimitive(element, &focus, &painter, nullptr);
        else
            with->drawPrimitive(element, &box, &painter, nullptr);
        return image;
    };
    // Same size and format as the pictures that draw() returns, because images of different sizes
    // never compare equal.
    QImage blank(44, 20, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(draw(&style, QStyle::PE_FrameFocusRect), blank);
    // Everything else is Fusion's.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(draw(&style, QStyle::PE_IndicatorCheckBox), draw(fusion.get(), QStyle::PE_IndicatorCheckBox));
    // Two empty pictures would also be equal, so this makes sure that a box was drawn at all.
    QVERIFY(draw(&style, QStyle::PE_IndicatorCheckBox) != blank);
    QCOMPARE(style.baseStyle()->name().toLower(), QStringLiteral("fusion"));
}

QTEST_MAIN(tst_CheckBoxHeader)
#include "tst_CheckBoxHeader.moc"

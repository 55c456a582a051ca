#include "OvColorDialog.h"

#include "OvColorLuminancePicker.h"
#include "OvColorPicker.h"
#include "OvColorShower.h"
#include "OvColorWell.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Process-wide colour tables, kept apart from the toolkit's own colour dialog so that
// neither changes the other.
QRgb g_standardColors[48];
QRgb g_customColors[16];
bool g_tablesReady = false;
bool g_customSetByCode = false;

const int kStandardRows = 6;
const int kCustomRows = 2;

void ensureTables()
{
    if (g_tablesReady)
        return;
    g_tablesReady = true;
    int i = 0;
    for (int g = 0; g < 4; ++g) {
        for (int r = 0; r < 4; ++r) {
            for (int b = 0; b < 3; ++b)
                g_standardColors[i++] = qRgb(r * 255 / 3, g * 255 / 3, b * 255 / 2);
        }
    }
    for (QRgb& c : g_customColors)
        c = 0xffffffff;
}

// Custom colours live where the toolkit's colour dialog keeps them, so both share the
// user's choice.
QString customColorKey(int index) { return QStringLiteral("Qt/customColors/") + QString::number(index); }

void readCustomColors()
{
    QSettings settings(QSettings::UserScope, QStringLiteral("Trolltech"));
    for (int i = 0; i < 16; ++i) {
        const QVariant v = settings.value(customColorKey(i));
        if (v.isValid())
            g_customColors[i] = v.toUInt();
    }
}

void writeCustomColors()
{
    QSettings settings(QSettings::UserScope, QStringLiteral("Trolltech"));
    for (int i = 0; i < 16; ++i)
        settings.setValue(customColorKey(i), static_cast<uint>(g_customColors[i]));
}

} // namespace

OvColorDialog::OvColorDialog(QWidget* parent)
    : OvPickerDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint
                                     | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    init(Qt::white);
}

OvColorDialog::OvColorDialog(const QColor& initial, QWidget* parent)
    : OvPickerDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint
                                     | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    init(initial);
}

OvColorDialog::~OvColorDialog()
{
    if (!g_customSetByCode)
        writeCustomColors();
}

void OvColorDialog::init(const QColor& initial)
{
    setSizeGripEnabled(false);
    setWindowTitle(tr("Select Color"));

    QFrame* content = createContentFrame();
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    auto* contentLay = new QVBoxLayout(content);
    contentLay->setSizeConstraint(QLayout::SetFixedSize);

    auto* topLay = new QHBoxLayout;
    contentLay->addLayout(topLay);

    m_nextCust = 0;

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    m_smallDisplay = desk.width() < 480 || desk.height() < 350;

    const int lumSpace = topLay->spacing() / 2;

    ensureTables();
    if (!g_customSetByCode)
        readCustomColors();

    if (!m_smallDisplay) {
        m_leftLay = new QVBoxLayout;
        topLay->addLayout(m_leftLay);

        m_standard = new OvColorWell(content, kStandardRows, 8, g_standardColors);
        m_lblBasicColors = new QLabel(content);
        m_lblBasicColors->setBuddy(m_standard);
        connect(m_standard, &OvWellArray::selected, this, &OvColorDialog::_q_newStandard);
        m_leftLay->addWidget(m_lblBasicColors);
        m_leftLay->addWidget(m_standard);

        m_leftLay->addStretch();

        m_custom = new OvColorWell(content, kCustomRows, 8, g_customColors);
        m_custom->setAcceptDrops(true);
        connect(m_custom, &OvWellArray::selected, this, &OvColorDialog::_q_newCustom);
        m_lblCustomColors = new QLabel(content);
        m_lblCustomColors->setBuddy(m_custom);
        m_leftLay->addWidget(m_lblCustomColors);
        m_leftLay->addWidget(m_custom);

        m_addCusBt = new QPushButton(content);
        connect(m_addCusBt, &QPushButton::clicked, this, &OvColorDialog::_q_addCustom);
        m_leftLay->addWidget(m_addCusBt);
    }

    auto* rightLay = new QVBoxLayout;
    topLay->addLayout(rightLay);

    auto* pickLay = new QHBoxLayout;
    rightLay->addLayout(pickLay);

    auto* cLay = new QVBoxLayout;
    pickLay->addLayout(cLay);
    m_cp = new OvColorPicker(content);
    m_cp->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (m_smallDisplay)
        m_cp->setFieldSize(QSize(150, 100));
    cLay->addSpacing(lumSpace);
    cLay->addWidget(m_cp);
    cLay->addSpacing(lumSpace);

    m_lp = new OvColorLuminancePicker(content);
    m_lp->setFixedWidth(20);
    pickLay->addWidget(m_lp);

    connect(m_cp, &OvColorPicker::newCol, m_lp, qOverload<int, int>(&OvColorLuminancePicker::setCol));
    connect(m_lp, &OvColorLuminancePicker::newHsv, this, &OvColorDialog::_q_newHsv);

    rightLay->addStretch();

    m_cs = new OvColorShower(content);
    connect(m_cs, &OvColorShower::newCol, this, &OvColorDialog::_q_newColorTypedIn);
    connect(m_cs, &OvColorShower::currentColorChanged, this, &OvColorDialog::currentColorChanged);
    rightLay->addWidget(m_cs);

    m_buttons = addButtonRow(content);

    m_ok = m_buttons->addButton(QDialogButtonBox::Ok);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_ok->setDefault(true);
    m_cancel = m_buttons->addButton(QDialogButtonBox::Cancel);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    retranslateStrings();

    setCurrentColor(initial);
}

void OvColorDialog::retranslateStrings()
{
    if (!m_smallDisplay) {
        m_lblBasicColors->setText(tr("&Basic colors"));
        m_lblCustomColors->setText(tr("&Custom colors"));
        m_addCusBt->setText(tr("&Add to Custom Colors"));
    }
    m_cs->retranslateStrings();
}

void OvColorDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateStrings();
    QDialog::changeEvent(event);
}

void OvColorDialog::setCurrentColor(const QColor& color)
{
    setCurrentColor(color.rgb());
    selectColor(color);
    setCurrentAlpha(color.alpha());
}

QColor OvColorDialog::currentColor() const { return m_cs->currentQColor(); }

QColor OvColorDialog::selectedColor() const { return m_selectedColor; }

void OvColorDialog::open(QObject* receiver, const char* member)
{
    openConnected(SIGNAL(colorSelected(QColor)), receiver, member);
}

void OvColorDialog::done(int result)
{
    QDialog::done(result);
    if (result == Accepted) {
        m_selectedColor = currentQColor();
        emit colorSelected(m_selectedColor);
    } else {
        m_selectedColor = QColor();
    }
    disconnectOpened();
}

int OvColorDialog::customCount() { return 16; }

QRgb OvColorDialog::customColor(int index)
{
    if (index < 0 || index >= customCount())
        return 0xffffffff;
    ensureTables();
    return g_customColors[index];
}

void OvColorDialog::setCustomColor(int index, QRgb color)
{
    if (index < 0 || index >= customCount())
        return;
    ensureTables();
    g_customSetByCode = true;
    g_customColors[index] = color;
}

void OvColorDialog::setStandardColor(int index, QRgb color)
{
    if (index < 0 || index >= 48)
        return;
    ensureTables();
    g_standardColors[index] = color;
}

QRgb OvColorDialog::d_currentColor() const { return m_cs->currentColor(); }

QColor OvColorDialog::currentQColor() const { return m_cs->currentQColor(); }

void OvColorDialog::setCurrentColor(QRgb rgb)
{
    m_cs->setRgb(rgb);
    _q_newColorTypedIn(rgb);
}

void OvColorDialog::setCurrentQColor(const QColor& color)
{
    // The shower announces the change itself when the opaque colour differs.
    setCurrentColor(color.rgb());
}

int OvColorDialog::currentAlpha() const { return 255; }

void OvColorDialog::setCurrentAlpha(int a) { m_cs->setCurrentAlpha(a); }

void OvColorDialog::showAlpha(bool b) { m_cs->showAlpha(b); }

bool OvColorDialog::isAlphaVisible() const { return m_cs->isAlphaVisible(); }

bool OvColorDialog::selectColor(const QColor& color)
{
    const QRgb rgb = color.rgb();
    auto findIn = [rgb](OvColorWell* well, const QRgb* table, int rows) -> bool {
        if (!well)
            return false;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < 8; ++col) {
                if (table[row + col * rows] == rgb) {
                    well->setCurrent(row, col);
                    well->setSelected(row, col); // reports the pick through selected()
                    well->setFocus();
                    return true;
                }
            }
        }
        return false;
    };
    if (findIn(m_standard, g_standardColors, kStandardRows))
        return true;
    return findIn(m_custom, g_customColors, kCustomRows);
}

void OvColorDialog::_q_addCustom()
{
    g_customColors[m_nextCust] = m_cs->currentColor();
    if (m_custom)
        m_custom->update();
    m_nextCust = (m_nextCust + 1) % 16;
}

void OvColorDialog::_q_newHsv(int h, int s, int v)
{
    m_cs->setHsv(h, s, v);
    m_cp->setCol(h, s);
    m_lp->setCol(h, s, v);
}

void OvColorDialog::_q_newColorTypedIn(QRgb rgb)
{
    int h = 0;
    int s = 0;
    int v = 0;
    QColor::fromRgb(rgb).getHsv(&h, &s, &v);
    m_cp->setCol(h, s);
    m_lp->setCol(h, s, v);
}

void OvColorDialog::_q_newCustom(int row, int col)
{
    const int i = row + kCustomRows * col;
    setCurrentColor(g_customColors[i]);
    m_nextCust = i;
    if (m_standard)
        m_standard->setSelected(-1, -1);
}

void OvColorDialog::_q_newStandard(int row, int col)
{
    setCurrentColor(g_standardColors[row + col * kStandardRows]);
    if (m_custom)
        m_custom->setSelected(-1, -1);
}

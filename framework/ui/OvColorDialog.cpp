#include "OvColorDialog.h"

#include "OvColorLuminancePicker.h"
#include "OvColorPicker.h"
#include "OvColorShower.h"
#include "OvColorWell.h"
#include "ui_OvColorDialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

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
    , m_ui(std::make_unique<Ui::OvColorDialog>())
{
    init(Qt::white);
}

OvColorDialog::OvColorDialog(const QColor& initial, QWidget* parent)
    : OvPickerDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint
                                     | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::OvColorDialog>())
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
    m_ui->setupUi(this);
    m_nextCust = 0;

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    m_smallDisplay = desk.width() < 480 || desk.height() < 350;

    // The field keeps half the row's spacing above and below, in line with the value bar.
    const int lumSpace = m_ui->topLayout->spacing() / 2;
    m_ui->pickerSpaceAbove->changeSize(0, lumSpace, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_ui->pickerSpaceBelow->changeSize(0, lumSpace, QSizePolicy::Minimum, QSizePolicy::Fixed);

    ensureTables();
    if (!g_customSetByCode)
        readCustomColors();

    if (m_smallDisplay) {
        removeWells();
        m_ui->colorPicker->setFieldSize(QSize(150, 100));
    } else {
        m_ui->standardWell->setColors(kStandardRows, 8, g_standardColors);
        m_ui->customWell->setColors(kCustomRows, 8, g_customColors);
        connect(m_ui->standardWell, &OvWellArray::selected, this, &OvColorDialog::_q_newStandard);
        connect(m_ui->customWell, &OvWellArray::selected, this, &OvColorDialog::_q_newCustom);
        connect(m_ui->addCusBt, &QPushButton::clicked, this, &OvColorDialog::_q_addCustom);
    }

    connect(m_ui->colorPicker, &OvColorPicker::newCol, m_ui->luminancePicker,
            qOverload<int, int>(&OvColorLuminancePicker::setCol));
    connect(m_ui->luminancePicker, &OvColorLuminancePicker::newHsv, this, &OvColorDialog::_q_newHsv);
    connect(m_ui->colorShower, &OvColorShower::newCol, this, &OvColorDialog::_q_newColorTypedIn);
    connect(m_ui->colorShower, &OvColorShower::currentColorChanged, this, &OvColorDialog::currentColorChanged);

    QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setDefault(true);
    connect(m_ui->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QDialog::reject);

    retranslateStrings();

    setCurrentColor(initial);
}

void OvColorDialog::removeWells()
{
    Ui::OvColorDialog& f = *m_ui;
    delete f.lblBasicColors;
    delete f.standardWell;
    delete f.lblCustomColors;
    delete f.customWell;
    delete f.addCusBt;
    f.lblBasicColors = nullptr;
    f.standardWell = nullptr;
    f.lblCustomColors = nullptr;
    f.customWell = nullptr;
    f.addCusBt = nullptr;
    // The empty column would still take its share of the row's spacing.
    f.topLayout->removeItem(f.leftLayout);
    delete f.leftLayout; // with its stretch
    f.leftLayout = nullptr;
    f.leftStretch = nullptr;
}

void OvColorDialog::retranslateStrings()
{
    if (m_smallDisplay)
        setWindowTitle(tr("Select Color")); // the form's other texts went with the wells
    else
        m_ui->retranslateUi(this);
    m_ui->colorShower->retranslateStrings();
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

QColor OvColorDialog::currentColor() const { return m_ui->colorShower->currentQColor(); }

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

QRgb OvColorDialog::d_currentColor() const { return m_ui->colorShower->currentColor(); }

QColor OvColorDialog::currentQColor() const { return m_ui->colorShower->currentQColor(); }

void OvColorDialog::setCurrentColor(QRgb rgb)
{
    m_ui->colorShower->setRgb(rgb);
    _q_newColorTypedIn(rgb);
}

void OvColorDialog::setCurrentQColor(const QColor& color)
{
    // The shower announces the change itself when the opaque colour differs.
    setCurrentColor(color.rgb());
}

int OvColorDialog::currentAlpha() const { return 255; }

void OvColorDialog::setCurrentAlpha(int a) { m_ui->colorShower->setCurrentAlpha(a); }

void OvColorDialog::showAlpha(bool b) { m_ui->colorShower->showAlpha(b); }

bool OvColorDialog::isAlphaVisible() const { return m_ui->colorShower->isAlphaVisible(); }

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
    if (findIn(m_ui->standardWell, g_standardColors, kStandardRows))
        return true;
    return findIn(m_ui->customWell, g_customColors, kCustomRows);
}

void OvColorDialog::_q_addCustom()
{
    g_customColors[m_nextCust] = m_ui->colorShower->currentColor();
    if (m_ui->customWell)
        m_ui->customWell->update();
    m_nextCust = (m_nextCust + 1) % 16;
}

void OvColorDialog::_q_newHsv(int h, int s, int v)
{
    m_ui->colorShower->setHsv(h, s, v);
    m_ui->colorPicker->setCol(h, s);
    m_ui->luminancePicker->setCol(h, s, v);
}

void OvColorDialog::_q_newColorTypedIn(QRgb rgb)
{
    int h = 0;
    int s = 0;
    int v = 0;
    QColor::fromRgb(rgb).getHsv(&h, &s, &v);
    m_ui->colorPicker->setCol(h, s);
    m_ui->luminancePicker->setCol(h, s, v);
}

void OvColorDialog::_q_newCustom(int row, int col)
{
    const int i = row + kCustomRows * col;
    setCurrentColor(g_customColors[i]);
    m_nextCust = i;
    if (m_ui->standardWell)
        m_ui->standardWell->setSelected(-1, -1);
}

void OvColorDialog::_q_newStandard(int row, int col)
{
    setCurrentColor(g_standardColors[row + col * kStandardRows]);
    if (m_ui->customWell)
        m_ui->customWell->setSelected(-1, -1);
}

/*
 * Keeps one colour in step as a sample, as hue, saturation and value, and as red, green and blue.
 * An edit in one group is read into m_curCol, written to the boxes of the other group and painted
 * in the sample; newCol follows, and then currentColorChanged if the opaque QColor differs.
 * Colours from outside enter through setRgb or setHsv, which fill both groups and do not emit
 * newCol themselves.
 */
#include "OvColorShower.h"

#include "OvColorShowLabel.h"
#include "QColSpinBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

OvColorShower::OvColorShower(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(grid->spacing(), grid->spacing(), grid->spacing(), grid->spacing());

    m_lab = new OvColorShowLabel(this);
    m_lab->setMinimumWidth(60);
    grid->addWidget(m_lab, 0, 0, -1, 1);
    // Slots run in the order they were connected, so a dropped colour goes out as newCol before
    // setRgb stores it. A newCol handler that reads currentColor() during a drop still gets the
    // previous colour.
    connect(m_lab, &OvColorShowLabel::colorDropped, this, &OvColorShower::newCol);
    connect(m_lab, &OvColorShowLabel::colorDropped, this, &OvColorShower::setRgb);

    auto addPair = [this, grid](QLabel*& label, QColSpinBox*& edit, int row, int col) {
        edit = new QColSpinBox(this);
        label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(edit);
        grid->addWidget(label, row, col);
        grid->addWidget(edit, row, col + 1);
    };
    addPair(m_lblHue, m_hEd, 0, 1);
    m_hEd->setRange(0, 359);
    addPair(m_lblSat, m_sEd, 1, 1);
    addPair(m_lblVal, m_vEd, 2, 1);
    addPair(m_lblRed, m_rEd, 0, 3);
    addPair(m_lblGreen, m_gEd, 1, 3);
    addPair(m_lblBlue, m_bEd, 2, 3);

    m_alphaEd = new QColSpinBox(this);
    m_lblAlpha = new QLabel(this);
    m_lblAlpha->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblAlpha->setBuddy(m_alphaEd);
    grid->addWidget(m_lblAlpha, 3, 1, 1, 3);
    grid->addWidget(m_alphaEd, 3, 4);
    // Set before valueChanged is connected, so that it starts no colour update during
    // construction.
    m_alphaEd->setValue(255);
    showAlpha(false);

    for (QColSpinBox* ed : {m_hEd, m_sEd, m_vEd})
        connect(ed, &QSpinBox::valueChanged, this, &OvColorShower::hsvEd);
    for (QColSpinBox* ed : {m_rEd, m_gEd, m_bEd})
        connect(ed, &QSpinBox::valueChanged, this, &OvColorShower::rgbEd);
    connect(m_alphaEd, &QSpinBox::valueChanged, this, [this] { updateQColor(); });

    retranslateStrings();
}

void OvColorShower::showCurrentColor()
{
    m_lab->setColor(QColor::fromRgb(m_curCol));
    m_lab->repaint();
}

// m_curQColor starts out invalid, so the first call emits even for white; later calls emit only
// when the colour differs.
void OvColorShower::updateQColor()
{
    // Every colour leaves the shower opaque, whatever the alpha spin box says.
    const QColor old = m_curQColor;
    m_curQColor = QColor::fromRgb(qRed(m_curCol), qGreen(m_curCol), qBlue(m_curCol), 255);
    if (m_curQColor != old)
        emit currentColorChanged(m_curQColor);
}

void OvColorShower::rgbEd()
{
    m_rgbOriginal = true;
    m_curCol = qRgb(m_rEd->value(), m_gEd->value(), m_bEd->value());
    QColor::fromRgb(m_curCol).getHsv(&m_hue, &m_sat, &m_val);
    m_hEd->setValue(m_hue);
    m_sEd->setValue(m_sat);
    m_vEd->setValue(m_val);
    showCurrentColor();
    // At this point currentColor() already gives the new colour, while currentQColor() keeps the
    // old one until updateQColor runs.
    emit newCol(m_curCol);
    updateQColor();
}

void OvColorShower::hsvEd()
{
    m_rgbOriginal = false;
    m_hue = m_hEd->value();
    m_sat = m_sEd->value();
    m_val = m_vEd->value();
    // Hue 120 with saturation and value 255 gives 0xff00ff00, so the boxes below get 0, 255 and 0.
    m_curCol = QColor::fromHsv(m_hue, m_sat, m_val).rgb();
    m_rEd->setValue(qRed(m_curCol));
    m_gEd->setValue(qGreen(m_curCol));
    m_bEd->setValue(qBlue(m_curCol));
    showCurrentColor();
    emit newCol(m_curCol);
    updateQColor();
}

// A colour set from outside shows in every spin box and in the sample.
void OvColorShower::showSetColor()
{
    m_hEd->setValue(m_hue);
    m_sEd->setValue(m_sat);
    m_vEd->setValue(m_val);
    m_rEd->setValue(qRed(m_curCol));
    m_gEd->setValue(qGreen(m_curCol));
    m_bEd->setValue(qBlue(m_curCol));
    showCurrentColor();
    updateQColor();
}

void OvColorShower::setRgb(QRgb rgb)
{
    m_rgbOriginal = true;
    // Forces the alpha byte to opaque: 0x00336699 is kept as 0xff336699.
    m_curCol = rgb | 0xff000000u;
    QColor::fromRgb(m_curCol).getHsv(&m_hue, &m_sat, &m_val);
    showSetColor();
}

void OvColorShower::setHsv(int h, int s, int v)
{
    // A hue of -1 is let through because getHsv reports it for greys; values refused here leave
    // the colour and the boxes untouched.
    if (h < -1 || s < 0 || s > 255 || v < 0 || v > 255)
        return;
    m_rgbOriginal = false;
    m_hue = h;
    m_sat = s;
    m_val = v;
    // m_hue keeps a -1, but the conversion takes it as 0: (-1, 0, 128) becomes the grey 128, 128,
    // 128.
    m_curCol = QColor::fromHsv(qMax(0, h), s, v).rgb();
    showSetColor();
}

void OvColorShower::setCurrentAlpha(int a)
{
    m_alphaEd->setValue(a);
    updateQColor();
}

void OvColorShower::showAlpha(bool b)
{
    m_lblAlpha->setVisible(b);
    m_alphaEd->setVisible(b);
}

// Asks whether the box would show along with the shower, so the answer does not depend on the
// shower being on screen.
bool OvColorShower::isAlphaVisible() const { return m_alphaEd->isVisibleTo(this); }

void OvColorShower::retranslateStrings()
{
    // The shower's texts belong to the dialog's translation context.
    m_lblHue->setText(QCoreApplication::translate("OvColorDialog", "Hu&e:"));
    m_lblSat->setText(QCoreApplication::translate("OvColorDialog", "&Sat:"));
    m_lblVal->setText(QCoreApplication::translate("OvColorDialog", "&Val:"));
    m_lblRed->setText(QCoreApplication::translate("OvColorDialog", "&Red:"));
    m_lblGreen->setText(QCoreApplication::translate("OvColorDialog", "&Green:"));
    m_lblBlue->setText(QCoreApplication::translate("OvColorDialog", "Bl&ue:"));
    m_lblAlpha->setText(QCoreApplication::translate("OvColorDialog", "A&lpha channel:"));
}

#pragma once

#include "FrameworkGlobal.h"

#include <QColor>
#include <QWidget>

class QColSpinBox;
class QLabel;
class OvColorShowLabel;

// The colour sample with the hue, saturation, value, red, green and blue spin boxes
// (and an alpha spin box that stays hidden: the framework's colours are always
// opaque). Editing one group recomputes the other; newCol reports the user's edits.
class FRAMEWORK_EXPORT OvColorShower : public QWidget
{
    Q_OBJECT

public:
    explicit OvColorShower(QWidget* parent = nullptr);

    void setHsv(int h, int s, int v);

    QRgb currentColor() const { return m_curCol; }
    QColor currentQColor() const { return m_curQColor; }
    // Always 255: the alpha spin box never reaches the colour.
    int currentAlpha() const { return 255; }
    void setCurrentAlpha(int a);
    void showAlpha(bool b);
    bool isAlphaVisible() const;

    void retranslateStrings();

public slots:
    void setRgb(QRgb rgb);
    void rgbEd();
    void hsvEd();

signals:
    void newCol(QRgb rgb);
    void currentColorChanged(const QColor& color);

private:
    void showCurrentColor();
    void showSetColor();
    void updateQColor();

    int m_hue = 0;
    int m_sat = 0;
    int m_val = 0;
    QRgb m_curCol = 0xffffffff;
    QColor m_curQColor;
    bool m_rgbOriginal = false;

    OvColorShowLabel* m_lab = nullptr;
    QLabel* m_lblHue = nullptr;
    QLabel* m_lblSat = nullptr;
    QLabel* m_lblVal = nullptr;
    QLabel* m_lblRed = nullptr;
    QLabel* m_lblGreen = nullptr;
    QLabel* m_lblBlue = nullptr;
    QLabel* m_lblAlpha = nullptr;
    QColSpinBox* m_hEd = nullptr;
    QColSpinBox* m_sEd = nullptr;
    QColSpinBox* m_vEd = nullptr;
    QColSpinBox* m_rEd = nullptr;
    QColSpinBox* m_gEd = nullptr;
    QColSpinBox* m_bEd = nullptr;
    QColSpinBox* m_alphaEd = nullptr;
};

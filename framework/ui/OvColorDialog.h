#pragma once

#include "FrameworkGlobal.h"
#include "OvPickerDialog.h"

#include <QColor>
#include <QDialog>

#include <memory>

namespace Ui {
class OvColorDialog;
}

// The framework's colour picker: basic and custom colour wells on the left, the hue and
// saturation field with its value bar and the component spin boxes on the right, Ok and
// Cancel below. Colours are always opaque. The content and the button row sit in frames
// named "frmFontDialogContent" and "frmButtonBoxBackGround" for the skin's style sheet.
// The 16 custom colours are shared by every dialog of the process and kept in the user's
// settings until a program sets them itself.
class FRAMEWORK_EXPORT OvColorDialog : public OvPickerDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor currentColor READ currentColor WRITE setCurrentColor NOTIFY currentColorChanged)

public:
    explicit OvColorDialog(QWidget* parent = nullptr);
    explicit OvColorDialog(const QColor& initial, QWidget* parent = nullptr);
    ~OvColorDialog() override;

    void setCurrentColor(const QColor& color);
    QColor currentColor() const;
    QColor selectedColor() const;

    using QDialog::open;
    void open(QObject* receiver, const char* member);

    void done(int result) override;

    static int customCount();
    static QRgb customColor(int index);
    static void setCustomColor(int index, QRgb color);
    static void setStandardColor(int index, QRgb color);

signals:
    void currentColorChanged(const QColor& color);
    void colorSelected(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

    void init(const QColor& initial);
    void retranslateStrings();
    QRgb d_currentColor() const;
    QColor currentQColor() const;
    void setCurrentColor(QRgb rgb);
    void setCurrentQColor(const QColor& color);
    int currentAlpha() const;
    void setCurrentAlpha(int a);
    void showAlpha(bool b);
    bool isAlphaVisible() const;
    bool selectColor(const QColor& color);

protected slots:
    void _q_addCustom();
    void _q_newHsv(int h, int s, int v);
    void _q_newColorTypedIn(QRgb rgb);
    void _q_newCustom(int row, int col);
    void _q_newStandard(int row, int col);

private:
    // Takes the colour wells and their button out of the form: a tiny screen has no
    // room for them.
    void removeWells();

    // The wells, their labels and the add button are null on a tiny screen.
    std::unique_ptr<Ui::OvColorDialog> m_ui;
    QColor m_selectedColor;
    int m_nextCust = 0;
    bool m_smallDisplay = false;
};

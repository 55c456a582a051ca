#pragma once

#include "FrameworkGlobal.h"
#include "OvPickerDialog.h"

#include <QDialog>
#include <QFont>
#include <QFontDatabase>

#include <memory>

namespace Ui {
class OvFontDialog;
}

// The framework's font picker: family, style and size columns, strikeout and underline,
// a sample and the writing system, Ok and Cancel. The content and the button row sit in
// frames named "frmFontDialogContent" and "frmButtonBoxBackGround" for the skin's style
// sheet; the window has a fixed size that follows the screen's DPI.
class FRAMEWORK_EXPORT OvFontDialog : public OvPickerDialog
{
    Q_OBJECT
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont NOTIFY currentFontChanged)

public:
    explicit OvFontDialog(QWidget* parent = nullptr);
    explicit OvFontDialog(const QFont& initial, QWidget* parent = nullptr);
    ~OvFontDialog() override;

    void setCurrentFont(const QFont& font);
    QFont currentFont() const;
    QFont selectedFont() const;

    using QDialog::open;
    void open(QObject* receiver, const char* member);

    void done(int result) override;

signals:
    void currentFontChanged(const QFont& font);
    void fontSelected(const QFont& font);

protected:
    void changeEvent(QEvent* event) override;

    void init();
    void retranslateStrings();
    void updateFamilies();
    void updateStyles();
    void updateSizes();
    void updateSampleFont(const QFont& font);

protected slots:
    void _q_sizeChanged(const QString& text);
    void _q_familyHighlighted(int row);
    void _q_writingSystemHighlighted(int index);
    void _q_styleHighlighted(int row);
    void _q_sizeHighlighted(int row);
    void _q_updateSample();

private:
    bool eventFilter(QObject* object, QEvent* event) override;
    static void parseFontName(const QString& name, QString& foundry, QString& family);
    bool selectsAssociatedText() const;

    friend class tst_OvFontDialog;

    std::unique_ptr<Ui::OvFontDialog> m_ui;
    QString m_family;
    QFontDatabase::WritingSystem m_writingSystem = QFontDatabase::Any;
    QString m_style;
    int m_size = 0;
    bool m_smoothScalable = false;
    // Weight and slant of the wanted style, for families that name their styles
    // differently ("Regular", "Book", "Normal").
    int m_wantedWeight = QFont::Normal;
    bool m_wantedItalic = false;
    QFont m_selectedFont;
};

#pragma once

#include <QFrame>
#include <QString>

class IMLineEdit;
class QToolButton;

// A line edit with a clear button "X" that shows while the line holds text and has the
// focus, and goes 300 ms after the focus leaves (so that a click on it still lands).
class IMLineEditFrame : public QFrame
{
    Q_OBJECT
public:
    explicit IMLineEditFrame(QWidget* parent = nullptr);
    ~IMLineEditFrame() override;

    QString text() const;
    void setText(const QString& text);
    void setClearButtonVisible(bool visible);
    bool isClearButtonShown() const;
    IMLineEdit* lineEdit() const { return m_edit; }

signals:
    void textChanged(const QString& text);
    void textEdited(const QString& text);
    void outfocus();
    void infocus();

public slots:
    void onTextChange(const QString& text);
    void onTextEdited(const QString& text);
    void onbtnDelTextClicked();
    void onEditOutFocus();
    void onEditInFocus();
    void onDelayedEditOutFocus();

protected:
    void changeEvent(QEvent* event) override;

private:
    IMLineEdit* m_edit = nullptr;
    QToolButton* m_clear = nullptr;
};

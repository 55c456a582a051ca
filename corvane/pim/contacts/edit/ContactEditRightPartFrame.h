#pragma once

#include <QFrame>
#include <QString>

class IMLineEditFrame;
class QStackedWidget;
class QToolButton;
class QWidget;

// The value part of one line of the contact edit form: one line, or for a postal address
// country, province, city, street and postal code; and a "Delete" button. Every signal
// carries the frame itself and its property kind.
class ContactEditRightPartFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ContactEditRightPartFrame(QWidget* parent = nullptr, int kind = 0);
    ~ContactEditRightPartFrame() override;

    int kind() const { return m_kind; }
    void setKind(int kind);
    void setText(const QString& text);
    QString text() const;
    void setDeleteButtonShown(bool shown);
    bool isDeleteButtonShown() const;
    bool isAddress() const;
    IMLineEditFrame* lineFrame() const { return m_line; }

signals:
    void textChanged(const QString& text, QWidget* row, qint32 kind);
    void textEdited(const QString& text, QWidget* row);
    void outfocus(QWidget* row, qint32 kind, bool hasText);
    void infocus(QWidget* row);
    void btnDelAllLineClicked(QWidget* row, qint32 kind);

public slots:
    void onTextChanged(const QString& text);
    void onAddressTextChanged(const QString& text);
    void onTextEdited(const QString& text);
    void onBtnDelAllLineClicked();
    void onEditOutFocus();
    void onEditInFocus();
    void onChangedBtnDelStatus();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    int m_kind = 0;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_pgLine = nullptr;
    QWidget* m_pgAddress = nullptr;
    QFrame* m_address = nullptr;
    IMLineEditFrame* m_line = nullptr;
    IMLineEditFrame* m_country = nullptr;
    IMLineEditFrame* m_province = nullptr;
    IMLineEditFrame* m_city = nullptr;
    IMLineEditFrame* m_street = nullptr;
    IMLineEditFrame* m_postalCode = nullptr;
    QToolButton* m_delete = nullptr;
};

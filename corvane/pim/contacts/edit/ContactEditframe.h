#pragma once

#include <QFrame>
#include <QString>

class ContactDetailModel;
class ContactEditRightPartFrame;
class IMLineEditFrame;
class QGridLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The contact edit form that the detail area shows in edit mode: a photo place, five name
// fields, and lines for phone numbers, e-mail addresses, web pages, postal addresses and
// notes that grow as the user types and shrink when an emptied line is left. It starts
// empty each time and nothing typed into it reaches a contact.
class ContactEditframe : public QFrame
{
    Q_OBJECT
public:
    explicit ContactEditframe(QWidget* parent = nullptr);
    ~ContactEditframe() override;

    ContactDetailModel* detailModel() const { return m_model; }
    // The value frames of a category's lines, top to bottom.
    QList<ContactEditRightPartFrame*> valueRows(int kind) const;
    // The label button of a value frame's line, or null.
    QToolButton* labelButtonOf(QWidget* row) const;
    QToolButton* expandButtonOf(QWidget* row) const;

    void connectValueRow(ContactEditRightPartFrame* row);
    void addValueRow(int kind, int gridRow, const QString& text);
    void removeValueRow(QWidget* row);
    int gridRowOf(QWidget* row, int kind) const;

public slots:
    void onEditPartTextChanged(const QString& text, QWidget* row, qint32 kind);
    void onEditPartTextEdited(const QString& text, QWidget* row);
    void onEditPartDelClicked(QWidget* row, qint32 kind);
    void onEditPartOutfocus(QWidget* row, qint32 kind, bool hasText);
    void onEditPartInfocus(QWidget* row);
    void onBtnExpandLineClicked();
    void onBtnAddAddressClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void registerInitialRows();
    void retranslate();

    ContactDetailModel* m_model = nullptr;
    QVBoxLayout* m_moreInfo = nullptr;
    QFrame* m_addressButtons = nullptr;
    QGridLayout* m_phones = nullptr;
    QGridLayout* m_emails = nullptr;
    QGridLayout* m_urls = nullptr;
    QLabel* m_photo = nullptr;
    IMLineEditFrame* m_nameFields[5] = {};
    struct FirstRow
    {
        QToolButton* expand;
        QToolButton* label;
        ContactEditRightPartFrame* value;
        int kind;
    };
    FirstRow m_first[4] = {};
    QToolButton* m_addAddress = nullptr;
    QToolButton* m_addAddressText = nullptr;
    QToolButton* m_addField = nullptr;
    QToolButton* m_addFieldText = nullptr;
    QToolButton* m_deleteContact = nullptr;
};

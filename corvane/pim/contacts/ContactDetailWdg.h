#pragma once

#include "pim/contacts/edit/ContactEditframe.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

class ContactEntry;
class ContactView;
class QEvent;
class QGridLayout;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
struct ContactFieldNode;
struct ContactNode;

// The right-hand side of the contacts page: one contact as a header (photo, name,
// phonetic name, nickname, title, company) above rows of label and value, grouped by
// kind; and an edit page that holds a fresh, empty contact edit form.
class ContactDetailWdg : public QFrame
{
    Q_OBJECT
public:
    explicit ContactDetailWdg(QWidget* parent = nullptr);
    ~ContactDetailWdg() override;

    // A contact of a plain list (a backup or a device's contacts source); false and nothing
    // changed when either pointer is null.
    bool showContact(ContactNode* node, ContactView* view);
    // A device contact object; false and nothing changed when either pointer is null.
    bool showEntry(ContactEntry* entry, ContactView* view);
    void clear();
    // True shows the edit page with a new, empty edit form; false the display page.
    void setEditMode(bool on);
    bool isEditMode() const;
    ContactEditframe* editFrame() const { return m_editFrame; }

    // The text a keyed value shows (an address or an account); socialProfile tells whether
    // the account is a social profile, whose text is "user_$!<$@&>!$_service".
    static QString keyedValueText(const ContactFieldNode* first, bool* socialProfile);

    // The rows shown, as "label|value|BgMode of the left label", top to bottom (for tests
    // and tool tips).
    QStringList rowTexts() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void addRow(const QString& label, const QString& value, bool first, bool last);
    void retranslate();

    QStackedWidget* m_stack = nullptr;
    QWidget* m_pgDisplay = nullptr;
    QWidget* m_pgEdit = nullptr;
    QVBoxLayout* m_vlEdit = nullptr;
    QGridLayout* m_grid = nullptr;
    QLabel* m_photo = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_phonetic = nullptr;
    QLabel* m_nickName = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_company = nullptr;
    QList<QLabel*> m_rowWidgets;
    QPointer<ContactEditframe> m_editFrame;
    int m_nextRow = 1;
};

#include "pim/contacts/ContactDetailWdg.h"

#include "pim/contacts/ContactModel.h"
#include "pim/contacts/ContactView.h"
#include "pim/contacts/edit/ContactEditframe.h"
#include "pim/records/ContactLabels.h"

#include <transfer/PimRecords.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kSocialSeparator = QStringLiteral("_$!<$@&>!$_");

QString text(const char* value) { return value ? QString::fromUtf8(value) : QString(); }

void setZeroMargins(QLayout* layout, int spacing = 0)
{
    layout->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        layout->setSpacing(spacing);
}

QString bgMode(bool first, bool last, bool left)
{
    const char* place = first && last ? "Single" : first ? "Top" : last ? "Bottom" : "Middle";
    return QLatin1String(place) + QLatin1String(left ? "Left" : "Right");
}

// "title - department", each part only when present.
QString titleLine(const QString& title, const QString& department)
{
    if (!title.isEmpty() && !department.isEmpty())
        return title + QStringLiteral(" - ") + department;
    return title + department;
}

QString nickText(const QString& nick)
{
    return nick.isEmpty() ? QString() : QLatin1Char('"') + nick + QLatin1Char('"');
}

QString addressText(const ContactAddress* a)
{
    if (!a)
        return QString();
    auto part = [](const char* value, const QString& after) {
        return value && *value ? QString::fromUtf8(value) + after : QString();
    };
    return part(a->street, QString()) + QLatin1Char('\n') + part(a->city, QStringLiteral(" ")) + QLatin1Char('\n')
           + part(a->state, QStringLiteral(" ")) + part(a->zip, QStringLiteral(" ")) + QLatin1Char('\n')
           + part(a->country, QStringLiteral(" "));
}

QString imText(const ContactImAccount* account)
{
    if (!account)
        return QString();
    QString out = text(account->user);
    if (account->service && *account->service)
        out += QStringLiteral(" (") + imServiceName(text(account->service)) + QLatin1Char(')');
    return out;
}

} // namespace

ContactDetailWdg::ContactDetailWdg(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("ContactDetailWdg"));
    resize(100, 140);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_6"));
    setZeroMargins(outer);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(m_stack);

    m_pgDisplay = new QWidget(m_stack);
    m_pgDisplay->setObjectName(QStringLiteral("pgDisplay"));
    auto* displayLayout = new QVBoxLayout(m_pgDisplay);
    setZeroMargins(displayLayout);
    auto* frame = new QFrame(m_pgDisplay);
    frame->setObjectName(QStringLiteral("frmDisplay"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    displayLayout->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    setZeroMargins(frameLayout);
    auto* scroll = new QScrollArea(frame);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFrameShadow(QFrame::Plain);
    scroll->setWidgetResizable(true);
    frameLayout->addWidget(scroll);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 99, 139);
    scroll->setWidget(contents);
    auto* row = new QHBoxLayout(contents);
    auto* column = new QVBoxLayout;
    // The rows take the width; the spacer only what is left over.
    row->addLayout(column, 1);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_grid = new QGridLayout;
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setSpacing(0);
    column->addLayout(m_grid);
    column->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* photoColumn = new QVBoxLayout;
    m_photo = new QLabel(contents);
    m_photo->setObjectName(QStringLiteral("labelPhoto"));
    photoColumn->addWidget(m_photo, 0, Qt::AlignTop);
    m_grid->addLayout(photoColumn, 0, 0);
    auto* person = new QFrame(contents);
    person->setObjectName(QStringLiteral("frmPersonInfo"));
    auto* personLayout = new QVBoxLayout(person);
    QLabel** headers[] = {&m_name, &m_phonetic, &m_nickName, &m_title, &m_company};
    const char* names[] = {"labelName", "labelNameYinbiao", "labelNickName", "labelTitle", "labelCompany"};
    for (int i = 0; i < 5; ++i) {
        *headers[i] = new QLabel(person);
        (*headers[i])->setObjectName(QLatin1String(names[i]));
        (*headers[i])->setTextInteractionFlags(Qt::TextSelectableByMouse);
        (*headers[i])->setWordWrap(true);
        personLayout->addWidget(*headers[i]);
    }
    m_grid->addWidget(person, 0, 1);
    m_grid->setColumnStretch(1, 1);
    m_stack->addWidget(m_pgDisplay);

    m_pgEdit = new QWidget(m_stack);
    m_pgEdit->setObjectName(QStringLiteral("pgEdit"));
    m_vlEdit = new QVBoxLayout(m_pgEdit);
    m_vlEdit->setObjectName(QStringLiteral("vlEdit"));
    setZeroMargins(m_vlEdit);
    m_stack->addWidget(m_pgEdit);
    m_stack->setCurrentWidget(m_pgDisplay);
    clear();
}

ContactDetailWdg::~ContactDetailWdg() { clear(); }

void ContactDetailWdg::clear()
{
    while (!m_rowWidgets.isEmpty()) {
        QLabel* label = m_rowWidgets.takeLast();
        m_grid->removeWidget(label);
        delete label;
    }
    m_nextRow = 1;
    m_photo->clear();
    m_photo->hide();
    for (QLabel* label : {m_name, m_phonetic, m_nickName, m_title, m_company})
        label->clear();
}

void ContactDetailWdg::addRow(const QString& label, const QString& value, bool first, bool last)
{
    auto* left = new QLabel(label, m_grid->parentWidget());
    auto* right = new QLabel(value, m_grid->parentWidget());
    left->setProperty("BgMode", bgMode(first, last, true));
    right->setProperty("BgMode", bgMode(first, last, false));
    left->setAlignment(Qt::AlignRight | Qt::AlignTop);
    right->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    right->setTextInteractionFlags(Qt::TextSelectableByMouse);
    right->setTextFormat(Qt::PlainText);
    left->setTextFormat(Qt::PlainText);
    right->setWordWrap(true);
    left->setContentsMargins(6, 3, 10, 3);
    right->setContentsMargins(0, 3, 6, 3);
    m_grid->addWidget(left, m_nextRow, 0);
    m_grid->addWidget(right, m_nextRow, 1);
    left->show();
    right->show();
    ++m_nextRow;
    m_rowWidgets.append(left);
    m_rowWidgets.append(right);
}

QString ContactDetailWdg::keyedValueText(const ContactFieldNode* first, bool* socialProfile)
{
    if (socialProfile)
        *socialProfile = false;
    if (!first || !first->key)
        return QString();
    const QString firstKey = text(first->key);
    if (firstKey == QLatin1String("service") || firstKey == QLatin1String("username")) {
        QString service;
        QString user;
        QString key;
        for (const ContactFieldNode* n = first; n; n = n->next) {
            if (n->key)
                key = text(n->key);
            if (key == QLatin1String("service")) {
                if (n->value) {
                    service = text(n->value);
                    if (isSocialProfileService(service)) {
                        if (socialProfile)
                            *socialProfile = true;
                        service = kSocialSeparator + service;
                    } else {
                        service = QStringLiteral(" (") + imServiceName(service) + QLatin1Char(')');
                    }
                }
            } else if (key == QLatin1String("username")) {
                user = text(n->value);
                if (user.isEmpty())
                    user = QStringLiteral(" ");
            }
        }
        return user + service;
    }
    QString street, city, state, zip, country;
    for (const ContactFieldNode* n = first; n; n = n->next) {
        const QString key = text(n->key);
        const QString value = text(n->value);
        if (key == QLatin1String("Street"))
            street = n->value ? value + QLatin1Char('\n') : QString();
        else if (key == QLatin1String("City"))
            city = n->value ? value + QLatin1Char(' ') : QString();
        else if (key == QLatin1String("State"))
            state = value;
        else if (key == QLatin1String("ZIP"))
            zip = n->value ? QLatin1Char(' ') + value : QString();
        else if (key == QLatin1String("Country"))
            country = value;
    }
    if (city.isEmpty() && state.isEmpty() && zip.isEmpty())
        return street + country;
    return street + city + QLatin1Char('\n') + state + zip + QLatin1Char('\n') + country;
}

bool ContactDetailWdg::showContact(ContactNode* node, ContactView* view)
{
    if (!node || !view)
        return false;
    clear();
    const ContactRecord* record = node->record;
    if (record) {
        bool found = false;
        m_photo->setPixmap(view->contactPhoto(record->id, true, &found));
        m_photo->show();
        m_name->setText(ContactModel::recordDisplayName(record));
        QString phonetic;
        for (const char* part : {record->firstNamePhonetic, record->middleNamePhonetic})
            if (part && *part)
                phonetic += text(part) + QLatin1Char(' ');
        phonetic += text(record->lastNamePhonetic);
        m_phonetic->setText(phonetic);
        m_nickName->setText(nickText(text(record->nickname)));
        m_title->setText(titleLine(text(record->jobTitle), text(record->department)));
        m_company->setText(text(record->organization));
    }

    int previousType = 0;
    bool first = true;
    for (ContactPropertyNode* p = node->firstProperty; p; p = p->next) {
        const ContactProperty* property = p->property;
        if (!property)
            continue;
        if (property->type != previousType) {
            previousType = property->type;
            first = true;
        }
        QString label = contactLabelWord(text(property->rawLabel), true);
        if (label.isEmpty() && property->type == ContactPropertyRingtone)
            label = tr("ringtone");
        QString value;
        if (property->firstField) {
            bool social = false;
            value = keyedValueText(property->firstField, &social);
            if (social) {
                const QStringList parts = value.split(kSocialSeparator);
                const QString user = parts.value(0);
                const QString service = parts.value(1);
                if (!label.isEmpty()) {
                    value = user + QStringLiteral(" (") + imServiceName(service) + QLatin1Char(')');
                } else {
                    label = contactLabelWord(service, true);
                    value = (service.compare(QLatin1String("twitter"), Qt::CaseInsensitive) == 0 && !user.isEmpty()
                                     ? QStringLiteral("@")
                                     : QString())
                            + user;
                }
            }
        } else if (property->type == ContactPropertyDate) {
            value = contactDateText(text(property->value));
        } else {
            value = text(property->value);
        }
        const bool last = !p->next || !p->next->property || p->next->property->type != property->type;
        addRow(label, value, first, last);
        first = false;
    }
    if (record && record->birthday)
        addRow(tr("birthday"), contactDateText(text(record->birthday)), true, true);
    if (record && record->notes)
        addRow(tr("notes"), text(record->notes), true, true);
    setStyleSheet(QStringLiteral("foo{}"));
    return true;
}

bool ContactDetailWdg::showEntry(ContactEntry* entry, ContactView* view)
{
    if (!entry || !view)
        return false;
    clear();
    const ContactPhotoData* photo = entry->photo();
    m_photo->setPixmap(photo ? view->entryPhoto(photo->data, photo->size) : view->entryPhoto(nullptr, 0));
    m_photo->show();
    m_name->setText(ContactModel::entryDisplayName(entry));
    QString phonetic = text(entry->firstNamePhonetic()) + QLatin1Char(' ');
    if (entry->lastNamePhonetic())
        phonetic += text(entry->lastNamePhonetic()) + QLatin1Char(' ');
    m_phonetic->setText(phonetic);
    m_nickName->setText(nickText(text(entry->nickname())));
    m_title->setText(titleLine(text(entry->jobTitle()), text(entry->department())));
    m_company->setText(text(entry->organization()));

    struct Row
    {
        int kind;
        QString label;
        QString value;
    };
    for (int group = ContactLabelPhone; group <= ContactLabelInstantMessage; ++group) {
        int count = 0;
        switch (group) {
        case ContactLabelPhone: count = entry->phoneCount(); break;
        case ContactLabelEmail: count = entry->emailCount(); break;
        case ContactLabelUrl: count = entry->urlCount(); break;
        case ContactLabelAddress: count = entry->addressCount(); break;
        case ContactLabelDate: count = entry->dateCount(); break;
        default: count = entry->imCount(); break;
        }
        QList<Row> rows;
        QString word;
        for (int i = 0; i < count; ++i) {
            ContactEntryItem* item = nullptr;
            switch (group) {
            case ContactLabelPhone: item = entry->phone(i); break;
            case ContactLabelEmail: item = entry->email(i); break;
            case ContactLabelUrl: item = entry->url(i); break;
            case ContactLabelAddress: item = entry->address(i); break;
            case ContactLabelDate: item = entry->date(i); break;
            default: item = entry->im(i); break;
            }
            QString value;
            if (group == ContactLabelDate)
                value = text(entry->dateText(i));
            else if (item && item->value) {
                if (group == ContactLabelAddress)
                    value = addressText(static_cast<const ContactAddress*>(item->value));
                else if (group == ContactLabelInstantMessage)
                    value = imText(static_cast<const ContactImAccount*>(item->value));
                else
                    value = text(static_cast<const char*>(item->value));
            }
            word = contactItemLabelWord(item, word);
            int kind = contactKindForLabel(group, word);
            QString shown = QCoreApplication::translate("Contact_Text", word.toUtf8().constData());
            if (kind == -1) {
                shown = word;
                kind = kUnknownContactKind;
            }
            rows.append({kind, shown, value});
        }
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.kind < b.kind; });
        for (int i = 0; i < rows.size(); ++i)
            addRow(rows[i].label, rows[i].value, i == 0, i == rows.size() - 1);
    }
    if (entry->birthday())
        addRow(tr("birthday"), text(entry->birthday()), true, true);
    if (entry->notes())
        addRow(tr("notes"), text(entry->notes()), true, true);
    setStyleSheet(QStringLiteral("foo{}"));
    return true;
}

void ContactDetailWdg::setEditMode(bool on)
{
    if (!on) {
        m_stack->setCurrentWidget(m_pgDisplay);
        return;
    }
    m_stack->setCurrentWidget(m_pgEdit);
    delete m_editFrame;
    m_editFrame = new ContactEditframe(m_pgEdit);
    m_vlEdit->addWidget(m_editFrame);
}

bool ContactDetailWdg::isEditMode() const { return m_stack->currentWidget() == m_pgEdit; }

QStringList ContactDetailWdg::rowTexts() const
{
    QStringList out;
    for (int i = 0; i + 1 < m_rowWidgets.size(); i += 2)
        out.append(m_rowWidgets[i]->text() + QLatin1Char('|') + m_rowWidgets[i + 1]->text() + QLatin1Char('|')
                   + m_rowWidgets[i]->property("BgMode").toString());
    return out;
}

void ContactDetailWdg::retranslate()
{
    // The rows keep the language they were made in; the picture comes back with the next show.
    m_photo->clear();
}

void ContactDetailWdg::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

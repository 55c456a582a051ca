#include "pim/contacts/edit/ContactEditframe.h"

#include "pim/contacts/edit/ContactDetailModel.h"
#include "pim/contacts/edit/ContactEditRightPartFrame.h"
#include "pim/contacts/edit/IMLineEditFrame.h"
#include "pim/records/ContactLabels.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMobile = 1;
constexpr int kHomeEmail = 100;
constexpr int kHomePage = 300;
constexpr int kNotes = 900;
constexpr int kFirstAddress = 400;

QToolButton* toolButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

ContactEditframe::ContactEditframe(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("ContactEditframe"));
    resize(371, 431);
    setFrameShape(QFrame::NoFrame);
    m_model = new ContactDetailModel(this);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea_e"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents_e"));
    contents->resize(371, 431);
    scroll->setWidget(contents);
    auto* column = new QVBoxLayout(contents);
    column->setObjectName(QStringLiteral("verticalLayout_11"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout_2"));
    header->setSpacing(0);
    auto* photoColumn = new QVBoxLayout;
    photoColumn->setObjectName(QStringLiteral("verticalLayout_9"));
    m_photo = new QLabel(contents);
    m_photo->setObjectName(QStringLiteral("labelPhoto_e"));
    m_photo->setMinimumSize(100, 100);
    photoColumn->addWidget(m_photo);
    photoColumn->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    header->addLayout(photoColumn);
    auto* person = new QFrame(contents);
    person->setObjectName(QStringLiteral("frmPersonInfo_2"));
    auto* personLayout = new QVBoxLayout(person);
    personLayout->setObjectName(QStringLiteral("verticalLayout_10"));
    personLayout->setSpacing(0);
    personLayout->setContentsMargins(0, 0, 0, 0);
    const char* names[] = {"editName", "editNameYinbiao", "editNickName", "editTitle", "editCompany"};
    for (int i = 0; i < 5; ++i) {
        m_nameFields[i] = new IMLineEditFrame(person);
        m_nameFields[i]->setObjectName(QLatin1String(names[i]));
        m_nameFields[i]->setFrameShape(QFrame::StyledPanel);
        m_nameFields[i]->setFrameShadow(QFrame::Raised);
        personLayout->addWidget(m_nameFields[i]);
    }
    header->addWidget(person, 1);
    header->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    header->setStretch(2, 1);
    column->addLayout(header);

    auto* more = new QFrame(contents);
    more->setObjectName(QStringLiteral("frmMoreInfo"));
    m_moreInfo = new QVBoxLayout(more);
    m_moreInfo->setObjectName(QStringLiteral("vlMoreInfo"));
    m_moreInfo->setSpacing(0);
    m_moreInfo->setContentsMargins(0, 0, 0, 0);
    auto makeGrid = [&](const char* name, const char* expand, const char* label, const char* value, int kind,
                        FirstRow& row) {
        auto* grid = new QGridLayout;
        grid->setObjectName(QLatin1String(name));
        grid->setSpacing(0);
        row.expand = toolButton(more, expand);
        row.label = toolButton(more, label);
        row.value = new ContactEditRightPartFrame(more, kind);
        row.value->setObjectName(QLatin1String(value));
        row.kind = kind;
        grid->addWidget(row.expand, 0, 0);
        grid->addWidget(row.label, 0, 1);
        grid->addWidget(row.value, 0, 2);
        grid->setColumnStretch(2, 1);
        m_moreInfo->addLayout(grid);
        return grid;
    };
    m_phones = makeGrid("glPhone", "btnPhoneMobileLine", "btnPhoneMobile", "frmPhoneMobile", kMobile, m_first[0]);
    m_emails = makeGrid("glEmail", "btnEmailHomeLine", "btnEmailHome", "frmEmailHome", kHomeEmail, m_first[1]);
    m_urls = makeGrid("glUrl", "btnURLHomepageLine", "btnURLHomepage", "frmURlHomepage", kHomePage, m_first[2]);

    m_addressButtons = new QFrame(more);
    m_addressButtons->setObjectName(QStringLiteral("frmAddress"));
    auto* addressRow = new QHBoxLayout(m_addressButtons);
    addressRow->setObjectName(QStringLiteral("hlAddress"));
    addressRow->setSpacing(0);
    addressRow->setContentsMargins(0, 0, 0, 0);
    m_addAddress = toolButton(m_addressButtons, "btnAddAddress");
    m_addAddressText = toolButton(m_addressButtons, "btnAddAddress_2");
    addressRow->addWidget(m_addAddress);
    addressRow->addWidget(m_addAddressText);
    addressRow->addStretch(1);
    m_moreInfo->addWidget(m_addressButtons);

    auto* notesRow = new QHBoxLayout;
    notesRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    notesRow->setSpacing(0);
    m_first[3].expand = toolButton(more, "btnNotesLine");
    m_first[3].label = toolButton(more, "btnNotes");
    m_first[3].value = new ContactEditRightPartFrame(more, kNotes);
    m_first[3].value->setObjectName(QStringLiteral("frmNotes"));
    m_first[3].kind = kNotes;
    notesRow->addWidget(m_first[3].expand);
    notesRow->addWidget(m_first[3].label);
    notesRow->addWidget(m_first[3].value, 1);
    m_moreInfo->addLayout(notesRow);

    auto* fieldRow = new QHBoxLayout;
    fieldRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    fieldRow->setSpacing(0);
    m_addField = toolButton(more, "btnAddField");
    m_addFieldText = toolButton(more, "btnAddField_2");
    fieldRow->addWidget(m_addField);
    fieldRow->addWidget(m_addFieldText);
    fieldRow->addStretch(1);
    m_moreInfo->addLayout(fieldRow);
    column->addWidget(more);

    m_deleteContact = toolButton(contents, "btnDeleteCurContact");
    column->addWidget(m_deleteContact);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslate();

    for (FirstRow& row : m_first) {
        row.expand->setEnabled(false);
        connectValueRow(row.value);
        row.value->setKind(row.kind);
        connect(row.expand, &QToolButton::clicked, this, &ContactEditframe::onBtnExpandLineClicked);
    }
    connect(m_addAddress, &QToolButton::clicked, this, &ContactEditframe::onBtnAddAddressClicked);
    connect(m_addAddressText, &QToolButton::clicked, this, &ContactEditframe::onBtnAddAddressClicked);
    registerInitialRows();
}

ContactEditframe::~ContactEditframe()
{
    // The register goes before the widgets it names.
    delete m_model;
    m_model = nullptr;
}

void ContactEditframe::retranslate()
{
    setWindowTitle(tr("Frame"));
    for (FirstRow& row : m_first)
        row.expand->setText(QStringLiteral("-"));
    m_first[0].label->setText(tr("mobile"));
    m_first[1].label->setText(tr("home"));
    m_first[2].label->setText(tr("home page"));
    m_first[3].label->setText(tr("notes"));
    m_addAddress->setText(QStringLiteral("+"));
    m_addAddressText->setText(tr("add new address"));
    m_addField->setText(QStringLiteral("+"));
    m_addFieldText->setText(tr("add field"));
    m_deleteContact->setText(tr("Delete Contact"));
}

void ContactEditframe::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ContactEditframe::registerInitialRows()
{
    for (const FirstRow& row : m_first)
        m_model->appendRow({row.expand, row.label, row.value}, row.kind, row.label->text());
    m_model->setCategoryLayout(m_phones, kMobile);
    m_model->setCategoryLayout(m_emails, kHomeEmail);
    m_model->setCategoryLayout(m_urls, kHomePage);
}

void ContactEditframe::connectValueRow(ContactEditRightPartFrame* row)
{
    connect(row, &ContactEditRightPartFrame::textChanged, this, &ContactEditframe::onEditPartTextChanged);
    connect(row, &ContactEditRightPartFrame::textEdited, this, &ContactEditframe::onEditPartTextEdited);
    connect(row, &ContactEditRightPartFrame::btnDelAllLineClicked, this, &ContactEditframe::onEditPartDelClicked);
    connect(row, &ContactEditRightPartFrame::outfocus, this, &ContactEditframe::onEditPartOutfocus);
    connect(row, &ContactEditRightPartFrame::infocus, this, &ContactEditframe::onEditPartInfocus);
}

void ContactEditframe::addValueRow(int kind, int gridRow, const QString& text)
{
    QGridLayout* grid = m_model->categoryLayout(kind);
    if (!grid)
        return;
    QWidget* owner = m_addressButtons->parentWidget();
    auto* expand = new QToolButton(owner);
    auto* label = new QToolButton(owner);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setText(contactKindLabel(kind));
    auto* value = new ContactEditRightPartFrame(owner);
    connectValueRow(value);
    value->setKind(kind);
    connect(expand, &QToolButton::clicked, this, &ContactEditframe::onBtnExpandLineClicked);
    grid->addWidget(expand, gridRow, 0);
    grid->addWidget(label, gridRow, 1);
    grid->addWidget(value, gridRow, 2);
    m_model->appendRow({expand, label, value}, kind, text);
    if (text.isEmpty())
        expand->setEnabled(false);
}

void ContactEditframe::removeValueRow(QWidget* row)
{
    auto* expand = static_cast<QWidget*>(m_model->handleAt(row, 0));
    auto* label = static_cast<QWidget*>(m_model->handleAt(row, 1));
    m_model->removeRowOfHandle(row, 2);
    for (QWidget* widget : {expand, label, row}) {
        if (widget) {
            widget->hide();
            widget->deleteLater();
        }
    }
}

int ContactEditframe::gridRowOf(QWidget* row, int kind) const
{
    QGridLayout* grid = m_model->categoryLayout(kind);
    if (!grid)
        return 0;
    const int index = grid->indexOf(row);
    if (index < 0)
        return 0;
    int gridRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &gridRow, &column, &rowSpan, &columnSpan);
    return gridRow;
}

void ContactEditframe::onEditPartTextChanged(const QString& text, QWidget* row, qint32 kind)
{
    if (auto* expand = static_cast<QWidget*>(m_model->handleAt(row, 0)))
        expand->setEnabled(!text.isEmpty());
    if (text.isEmpty() || !ContactDetailModel::mayAddLine(kind) || m_model->hasRowAfterInCategory(row, kind))
        return;
    if (!m_model->categoryLayout(kind))
        return;
    const int next = m_model->nextFreeKind(kind);
    addValueRow(next, gridRowOf(row, kind) + 1, QString());
    update();
}

void ContactEditframe::onEditPartTextEdited(const QString& /*text*/, QWidget* /*row*/) {}

void ContactEditframe::onEditPartDelClicked(QWidget* row, qint32 kind)
{
    if (m_model->hasRowAfterInCategory(row, kind)) {
        removeValueRow(row);
        return;
    }
    if (auto* value = qobject_cast<ContactEditRightPartFrame*>(row)) {
        value->setText(QString());
        value->setDeleteButtonShown(false);
    }
}

void ContactEditframe::onEditPartOutfocus(QWidget* row, qint32 kind, bool hasText)
{
    if (!hasText && ContactDetailModel::mayDropEmptyLine(kind) && m_model->hasRowAfterInCategory(row, kind))
        removeValueRow(row);
}

void ContactEditframe::onEditPartInfocus(QWidget* /*row*/) {}

void ContactEditframe::onBtnExpandLineClicked()
{
    auto* expand = qobject_cast<QWidget*>(sender());
    if (!expand)
        return;
    if (auto* value = qobject_cast<ContactEditRightPartFrame*>(static_cast<QObject*>(m_model->handleAt(expand, 2))))
        value->onChangedBtnDelStatus();
}

void ContactEditframe::onBtnAddAddressClicked()
{
    const int kind = m_model->nextFreeKind(kFirstAddress);
    QGridLayout* grid = m_model->categoryLayout(kind);
    if (!grid) {
        const int at = m_moreInfo->indexOf(m_addressButtons);
        if (at < 0)
            return;
        grid = new QGridLayout;
        grid->setObjectName(QStringLiteral("glAddress"));
        grid->setSpacing(0);
        grid->setColumnStretch(2, 1);
        m_moreInfo->insertLayout(at, grid);
        m_model->setCategoryLayout(grid, kind);
    }
    addValueRow(kind, grid->rowCount(), QString());
}

QList<ContactEditRightPartFrame*> ContactEditframe::valueRows(int kind) const
{
    QList<ContactEditRightPartFrame*> out;
    const QString category = contactKindCategoryName(kind);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem* item = m_model->rowStore()->item(row, 2);
        if (!item || item->data(ContactDetailModel::CategoryRole).toString() != category)
            continue;
        auto* value = reinterpret_cast<ContactEditRightPartFrame*>(
                quintptr(item->data(ContactDetailModel::HandleRole).toULongLong()));
        out.append(value);
    }
    // Top to bottom as the grid shows them.
    std::sort(out.begin(), out.end(), [&](ContactEditRightPartFrame* a, ContactEditRightPartFrame* b) {
        return gridRowOf(a, kind) < gridRowOf(b, kind);
    });
    return out;
}

QToolButton* ContactEditframe::labelButtonOf(QWidget* row) const
{
    return static_cast<QToolButton*>(static_cast<QObject*>(m_model->handleAt(row, 1)));
}

QToolButton* ContactEditframe::expandButtonOf(QWidget* row) const
{
    return static_cast<QToolButton*>(static_cast<QObject*>(m_model->handleAt(row, 0)));
}

#include "pim/contacts/edit/ContactEditRightPartFrame.h"

#include "pim/contacts/edit/ContactDetailModel.h"
#include "pim/contacts/edit/IMLineEditFrame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

IMLineEditFrame* addressField(QWidget* parent, const char* name)
{
    auto* field = new IMLineEditFrame(parent);
    field->setObjectName(QLatin1String(name));
    field->setFrameShape(QFrame::NoFrame);
    return field;
}

} // namespace

ContactEditRightPartFrame::ContactEditRightPartFrame(QWidget* parent, int kind)
    : QFrame(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("ContactEditRightPartFrame"));
    resize(571, 210);
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_13"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);

    m_pgLine = new QWidget(m_stack);
    m_pgLine->setObjectName(QStringLiteral("pgLine"));
    auto* lineLayout = new QVBoxLayout(m_pgLine);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    m_line = new IMLineEditFrame(m_pgLine);
    m_line->setObjectName(QStringLiteral("frmLineInfo"));
    m_line->setFrameShape(QFrame::StyledPanel);
    m_line->setFrameShadow(QFrame::Raised);
    lineLayout->addWidget(m_line);
    m_stack->addWidget(m_pgLine);

    m_pgAddress = new QWidget(m_stack);
    m_pgAddress->setObjectName(QStringLiteral("pgAddress"));
    auto* addressLayout = new QVBoxLayout(m_pgAddress);
    addressLayout->setContentsMargins(0, 0, 0, 0);
    m_address = new QFrame(m_pgAddress);
    m_address->setObjectName(QStringLiteral("frmAddress"));
    m_address->setFrameShape(QFrame::StyledPanel);
    m_address->setFrameShadow(QFrame::Raised);
    auto* fields = new QVBoxLayout(m_address);
    m_country = addressField(m_address, "frmCountry");
    m_province = addressField(m_address, "frmProvince");
    m_city = addressField(m_address, "frmCity");
    m_street = addressField(m_address, "frmStreet");
    m_postalCode = addressField(m_address, "frmPostalCode");
    auto* provinceAndCity = new QHBoxLayout;
    provinceAndCity->addWidget(m_province);
    provinceAndCity->addWidget(m_city);
    fields->addWidget(m_country);
    fields->addLayout(provinceAndCity);
    fields->addWidget(m_street);
    fields->addWidget(m_postalCode);
    addressLayout->addWidget(m_address);
    m_stack->addWidget(m_pgAddress);

    m_delete = new QToolButton(this);
    m_delete->setObjectName(QStringLiteral("btnDelAllLine"));
    layout->addWidget(m_delete);
    retranslate();

    m_address->hide();
    m_stack->setCurrentWidget(m_pgLine);
    m_delete->hide();

    connect(m_line, &IMLineEditFrame::textChanged, this, &ContactEditRightPartFrame::onTextChanged);
    connect(m_line, &IMLineEditFrame::textEdited, this, &ContactEditRightPartFrame::onTextEdited);
    connect(m_line, &IMLineEditFrame::outfocus, this, &ContactEditRightPartFrame::onEditOutFocus);
    connect(m_line, &IMLineEditFrame::infocus, this, &ContactEditRightPartFrame::onEditInFocus);
    connect(m_delete, &QToolButton::clicked, this, &ContactEditRightPartFrame::onBtnDelAllLineClicked);
    // An emptied address field never reports the row as empty: the other fields may
    // still hold the address.
    for (IMLineEditFrame* field : {m_province, m_street, m_postalCode})
        connect(field, &IMLineEditFrame::textChanged, this, &ContactEditRightPartFrame::onAddressTextChanged);
}

ContactEditRightPartFrame::~ContactEditRightPartFrame() = default;

void ContactEditRightPartFrame::retranslate()
{
    setWindowTitle(tr("Frame"));
    m_delete->setText(tr("Delete"));
}

void ContactEditRightPartFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ContactEditRightPartFrame::setKind(int kind)
{
    m_kind = kind;
    if (ContactDetailModel::kindClass(kind) == 2) {
        m_stack->setCurrentWidget(m_pgAddress);
        m_address->show();
    }
}

bool ContactEditRightPartFrame::isAddress() const { return m_stack->currentWidget() == m_pgAddress; }

void ContactEditRightPartFrame::setText(const QString& text) { m_line->setText(text); }

QString ContactEditRightPartFrame::text() const { return m_line->text(); }

void ContactEditRightPartFrame::setDeleteButtonShown(bool shown)
{
    m_delete->setVisible(shown);
    if (shown)
        m_line->setClearButtonVisible(false);
}

bool ContactEditRightPartFrame::isDeleteButtonShown() const { return !m_delete->isHidden(); }

void ContactEditRightPartFrame::onTextChanged(const QString& text) { emit textChanged(text, this, m_kind); }

void ContactEditRightPartFrame::onAddressTextChanged(const QString& text)
{
    emit textChanged(text.isEmpty() ? QStringLiteral("address") : text, this, m_kind);
}

void ContactEditRightPartFrame::onTextEdited(const QString& text) { emit textEdited(text, this); }

void ContactEditRightPartFrame::onBtnDelAllLineClicked() { emit btnDelAllLineClicked(this, m_kind); }

void ContactEditRightPartFrame::onEditOutFocus() { emit outfocus(this, m_kind, !m_line->text().isEmpty()); }

void ContactEditRightPartFrame::onEditInFocus() { emit infocus(this); }

void ContactEditRightPartFrame::onChangedBtnDelStatus() { setDeleteButtonShown(m_delete->isHidden()); }

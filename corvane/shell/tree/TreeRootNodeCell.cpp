/*
 * Shows a device's name beside an eject button and turns a click into removedevice() with the
 * pointer held at that moment.
 */
#include "shell/tree/TreeRootNodeCell.h"
#include "ui_TreeRootNodeCell.h"

#include <QEvent>

TreeRootNodeCell::TreeRootNodeCell(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TreeRootNodeCell>())
{
    m_ui->setupUi(this);
    connect(m_ui->ejectButton, &QToolButton::clicked, this, &TreeRootNodeCell::removeclick);
}

TreeRootNodeCell::~TreeRootNodeCell() = default;

void TreeRootNodeCell::setName(const QString& name) { m_ui->label->setText(name); }

void TreeRootNodeCell::setNameToolTip(const QString& toolTip) { m_ui->label->setToolTip(toolTip); }

QString TreeRootNodeCell::name() const { return m_ui->label->text(); }

QString TreeRootNodeCell::nameToolTip() const { return m_ui->label->toolTip(); }

// The pointer is borrowed: the cell only tests it for null and passes it on, so whoever set it
// must clear it before the device goes.
void TreeRootNodeCell::setDevice(IIPod* device) { m_pDevice = device; }

void TreeRootNodeCell::removeclick()
{
    if (m_pDevice)
        emit removedevice(m_pDevice);
}

void TreeRootNodeCell::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

#include "transfer/SingleSelectListDlg.h"

#include "tracks/SingleTickTable.h"

#include "ui_SingleSelectListDlg.h"

#include <QEvent>
#include <QPushButton>
#include <QStandardItemModel>

static_assert(SingleSelectListDlg::IdRole == SingleTickTable::ValueRole, "one role for the ids");

SingleSelectListDlg::SingleSelectListDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SingleSelectListDlg>())
{
    m_ui->setupUi(this);
    SingleTickTable::setUp(m_ui->tableAddList);

    m_tip = tr("Please Select the target device you want to copy files to");
    m_ui->lblTip->setText(m_tip);

    m_pModel = new QStandardItemModel(this);
    m_ui->tableAddList->setModel(m_pModel);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &SingleSelectListDlg::m_standardItemChanged);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &SingleSelectListDlg::onButtonBoxClicked);
    updateOkButton();
}

SingleSelectListDlg::~SingleSelectListDlg() = default;

void SingleSelectListDlg::setTip(QString text)
{
    m_tip = std::move(text);
    m_ui->lblTip->setText(m_tip);
}

void SingleSelectListDlg::setItems(const QMap<int, QString>& items, QList<int>* selected)
{
    m_pSelected = selected;
    QList<QPair<QString, int>> rows;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        rows.append({it.value(), it.key()});
    SingleTickTable::fill(m_ui->tableAddList, m_pModel, rows, tr("List Name"));
    updateOkButton();
}

void SingleSelectListDlg::m_standardItemChanged(QStandardItem* item)
{
    disconnect(m_pModel, &QStandardItemModel::itemChanged, this, &SingleSelectListDlg::m_standardItemChanged);
    SingleTickTable::tickOnly(m_pModel, item);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &SingleSelectListDlg::m_standardItemChanged);
    updateOkButton();
}

void SingleSelectListDlg::onButtonBoxClicked(QAbstractButton* button)
{
    if (m_ui->buttonBox->standardButton(button) != QDialogButtonBox::Ok) {
        close();
        return;
    }
    // Accepting without a ticked row would send the caller on with no target at all.
    if (m_pModel->rowCount() == 0 || !SingleTickTable::hasTickedRow(m_pModel))
        return;
    if (m_pSelected)
        m_pSelected->append(SingleTickTable::tickedValues(m_pModel));
    accept();
}

void SingleSelectListDlg::updateOkButton()
{
    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(SingleTickTable::hasTickedRow(m_pModel));
}

void SingleSelectListDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The instruction is the caller's (or the default); keep it on screen.
        m_ui->lblTip->setText(m_tip);
    }
    QDialog::changeEvent(event);
}

#include "transfer/SingleSelectListDlg.h"

#include "tracks/TrackDisplayCustomStyle.h"

#include "ui_SingleSelectListDlg.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>

SingleSelectListDlg::SingleSelectListDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SingleSelectListDlg>())
{
    m_ui->setupUi(this);
    QTableView* table = m_ui->tableAddList;
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionsClickable(true);
    table->horizontalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view does not own its style; the style goes with the view.
    auto* style = new TrackDisplayCustomStyle;
    style->setParent(table);
    table->setStyle(style);

    m_tip = tr("Please Select the target device you want to copy files to");
    m_ui->lblTip->setText(m_tip);

    m_pModel = new QStandardItemModel(this);
    table->setModel(m_pModel);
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
    m_pModel->clear();
    m_pModel->setColumnCount(2);
    m_pModel->setHorizontalHeaderLabels({QString(), tr("List Name")});
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        auto* tick = new QStandardItem;
        tick->setCheckable(true);
        tick->setCheckState(Qt::Unchecked);
        auto* name = new QStandardItem(it.value());
        name->setData(it.key(), IdRole);
        m_pModel->appendRow({tick, name});
    }
    QTableView* table = m_ui->tableAddList;
    table->resizeColumnToContents(0);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    if (m_pModel->rowCount() > 0)
        table->selectRow(0);
    updateOkButton();
}

void SingleSelectListDlg::m_standardItemChanged(QStandardItem* item)
{
    disconnect(m_pModel, &QStandardItemModel::itemChanged, this, &SingleSelectListDlg::m_standardItemChanged);
    if (item && item->isCheckable()) {
        for (int row = 0; row < m_pModel->rowCount(); ++row) {
            if (QStandardItem* tick = m_pModel->item(row, 0))
                tick->setCheckState(Qt::Unchecked);
        }
        item->setCheckState(Qt::Checked);
    }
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
    if (m_pModel->rowCount() == 0 || !hasTickedRow())
        return;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* tick = m_pModel->item(row, 0);
        if (tick && tick->checkState() == Qt::Checked && m_pSelected)
            m_pSelected->append(m_pModel->item(row, 1)->data(IdRole).toInt());
    }
    accept();
}

bool SingleSelectListDlg::hasTickedRow() const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* tick = m_pModel->item(row, 0);
        if (tick && tick->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

void SingleSelectListDlg::updateOkButton()
{
    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(hasTickedRow());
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

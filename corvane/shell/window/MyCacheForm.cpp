#include "shell/window/MyCacheForm.h"
#include "ui_MyCacheForm.h"

#include "device/controller/DeviceModel.h"
#include "device/models/AbstractTrackModel.h"
#include "device/nodes/AbstractTrack.h"
#include "tracks/CheckBoxHeader.h"

#include <QCursor>
#include <QItemSelectionModel>
#include <QMenu>
#include <QToolTip>

MyCacheForm::MyCacheForm(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::MyCacheForm>())
{
    m_ui->setupUi(this);
    connect(DeviceModel::instance(), &DeviceModel::deviceItemChanged, this, &MyCacheForm::onDeviceOrPlaylistChanged);
    m_ui->frmToolBar->setTrackListMode();
}

MyCacheForm::~MyCacheForm() = default;

void MyCacheForm::setTrackModel(AbstractTrackModel* model)
{
    trackmetatableview* table = m_ui->TrackMetaTableView;
    if (m_pTrackModel)
        disconnect(m_pTrackModel, nullptr, this, nullptr);
    m_pTrackModel = model;
    if (!model) {
        table->setModel(nullptr);
        return;
    }
    if (!qobject_cast<CheckBoxHeader*>(table->horizontalHeader())) {
        auto* header = new CheckBoxHeader(Qt::Horizontal, table);
        header->setObjectName(QStringLiteral("CheckBoxHeader"));
        table->setHorizontalHeader(header);
        header->setStretchLastSection(true);
        connect(header, &CheckBoxHeader::checkStateChanged, this, &MyCacheForm::onHeaderCheckBoxChanged);
    }
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    table->setMouseTracking(true);
    connect(table, &QWidget::customContextMenuRequested, this, &MyCacheForm::onMetaViewContextMenu,
            Qt::UniqueConnection);
    connect(table, &QAbstractItemView::entered, this, &MyCacheForm::showToolTip, Qt::UniqueConnection);
    table->setModel(model->model());
    QItemSelectionModel* selection = table->selectionModel();
    connect(selection, &QItemSelectionModel::currentChanged, model, &AbstractTrackModel::onCurrentChanged);
    connect(selection, &QItemSelectionModel::selectionChanged, model, &AbstractTrackModel::onSelectionChanged);
    connect(model, &AbstractTrackModel::modelChanged, this, &MyCacheForm::onUpdateCheckTrackNumber);
    connect(model, &AbstractTrackModel::trackChanged, this, &MyCacheForm::onUpdateCheckTrackNumber);
    onDeviceOrPlaylistChanged();
}

void MyCacheForm::onMetaViewContextMenu(const QPoint& position)
{
    Q_UNUSED(position);
    delete m_pCheckMenu;
    m_pCheckMenu = new QMenu(this);
    DeviceModel* device = DeviceModel::instance();
    m_pCheckAllAction = m_pCheckMenu->addAction(tr("Check All"));
    connect(m_pCheckAllAction, &QAction::triggered, device, &DeviceModel::onCheckAll);
    m_pUncheckAllAction = m_pCheckMenu->addAction(tr("Uncheck All"));
    connect(m_pUncheckAllAction, &QAction::triggered, device, &DeviceModel::onUncheckAll);
    m_pCheckMenu->popup(QCursor::pos());
}

void MyCacheForm::onHeaderCheckBoxChanged(Qt::CheckState state)
{
    if (!m_pTrackModel)
        return;
    if (state == Qt::Checked)
        m_pTrackModel->checkAll();
    else if (state == Qt::Unchecked)
        m_pTrackModel->uncheckAll();
}

void MyCacheForm::onDeviceOrPlaylistChanged()
{
    m_ui->TrackMetaTableView->resizeColumnToContents(0);
    m_ui->TrackMetaTableView->resizeColumnToContents(1);
    onUpdateCheckTrackNumber();
}

void MyCacheForm::showToolTip(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    QToolTip::hideText();
    trackmetatableview* table = m_ui->TrackMetaTableView;
    if (table->visualRect(index).width() < table->sizeHintForIndex(index).width())
        QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString(), table);
}

void MyCacheForm::onUpdateHeaderCheckState(int checked, int total, bool hasRows)
{
    auto* header = qobject_cast<CheckBoxHeader*>(m_ui->TrackMetaTableView->horizontalHeader());
    if (!header)
        return;
    Qt::CheckState state = Qt::Unchecked;
    if (checked == total)
        state = Qt::Checked;
    else if (checked != 0)
        state = Qt::PartiallyChecked;
    const bool changes = state != header->checkState();
    if (changes)
        header->hide();
    header->setCheckable(hasRows);
    header->setCheckState(state);
    if (changes)
        header->show();
}

void MyCacheForm::onUpdateCheckTrackNumber()
{
    if (!m_pTrackModel)
        return;
    const int total = m_pTrackModel->rowCount();
    int checked = 0;
    for (int row = 0; row < total; ++row) {
        AbstractTrack* track = m_pTrackModel->trackAt(row);
        if (track && track->checkState() == Qt::Checked)
            ++checked;
    }
    onUpdateHeaderCheckState(checked, total, total > 0);
}

void MyCacheForm::onPrepareToDevice() {}

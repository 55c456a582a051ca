#include "repair/review/DREditFileFrame.h"

#include "device/utils/TrackDisplayCustomStyle.h"
#include "repair/pages/DRFormParts.h"
#include "repair/review/DRID3EditDialog.h"
#include "repair/review/DRMediaPreview.h"
#include "repair/review/DRTrack.h"
#include "repair/review/DRTrackItemDelegate.h"
#include "repair/review/DRTrackModel.h"
#include "repair/review/FileThumbnailThread.h"
#include "repair/review/dredittableview.h"

#include "device/nodes/TrackSelectMsgData.h"

#include <OvDialogContainer.h>
#include <OvMessageBox.h>
#include <mipsora/QFFPreviewWrapper.h>
#include <transfer/Repair.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <utility>

using DRFormParts::layoutOn;

namespace {

QToolButton* toolButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

DREditFileFrame::DREditFileFrame(QWidget* parent)
    : QFrame(parent)
{
    buildForm();
    retranslate();
    m_thread = new FileThumbnailThread(this);
    connect(m_thread, &FileThumbnailThread::thumbnailDone, this, &DREditFileFrame::onTrackThumbnailDone);
    m_thread->start(QThread::InheritPriority);
    m_model = new DRTrackModel(this);
    m_model->setHeaderLabels();

    // The table does not own its style; the style goes with the table.
    auto* style = new TrackDisplayCustomStyle;
    style->setParent(m_table);
    m_table->setStyle(style);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSectionsMovable(true);
    m_table->setMouseTracking(true);
    m_table->setContextMenuPolicy(Qt::NoContextMenu);
    m_table->setModel(m_model->itemModel());
    m_table->setItemDelegate(new DRTrackItemDelegate(m_table));
    applyColumnSizes();
    m_table->installEventFilter(this);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, &DREditFileFrame::updateHeaderToolTips);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DREditFileFrame::onTrackSelectionChanged);
    connect(m_table, &QTableView::entered, this, &DREditFileFrame::showToolTip);

    connect(m_toolButtonCancel, &QToolButton::clicked, this, &DREditFileFrame::cancelFromEditResult);
    connect(m_toolButtonContinue, &QToolButton::clicked, this, &DREditFileFrame::internalOnContinue);
    connect(m_toolButtonID3, &QToolButton::clicked, this, &DREditFileFrame::onID3EditCurrentTrack);
    m_toolButtonID3->setEnabled(false);
    connect(m_preview, &DRMediaPreview::selectNextRow, this, &DREditFileFrame::selectNextRow);
    connect(m_preview, &DRMediaPreview::selectPreviousRow, this, &DREditFileFrame::selectPreviousRow);
}

DREditFileFrame::~DREditFileFrame()
{
    m_thread->stop();
    m_thread->wait();
    m_preview->clearPreviewData();
    if (m_restoreList)
        freeRestoreItemList(m_restoreList);
    m_restoreList = nullptr;
}

void DREditFileFrame::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DREditFileFrameClass"));
    resize(610, 463);
    auto* outer = layoutOn<QVBoxLayout>(this, "verticalLayout");
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("widget_2"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("horizontalLayout_5"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);

    auto* list = new QFrame(top);
    list->setObjectName(QStringLiteral("frameList"));
    auto* listLayout = layoutOn<QVBoxLayout>(list, "verticalLayout_8");
    m_table = new dredittableview(list);
    m_table->setObjectName(QStringLiteral("tableViewInDB"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFrameShadow(QFrame::Plain);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    listLayout->addWidget(m_table);

    auto* right = new QFrame(top);
    right->setObjectName(QStringLiteral("frameRight"));
    auto* rightLayout = layoutOn<QVBoxLayout>(right, "verticalLayout_7");
    auto* content = new QFrame(right);
    content->setObjectName(QStringLiteral("frameRightContent"));
    content->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    content->setMinimumSize(200, 0);
    auto* contentLayout = layoutOn<QVBoxLayout>(content, "verticalLayout_6");
    auto* status = new QFrame(content);
    status->setObjectName(QStringLiteral("frame"));
    auto* statusLayout = layoutOn<QVBoxLayout>(status, "verticalLayout_9");
    m_label = new QLabel(status);
    m_label->setObjectName(QStringLiteral("label"));
    m_textEdit = new QTextEdit(status);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setReadOnly(true);
    m_textEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    statusLayout->addWidget(m_label);
    statusLayout->addWidget(m_textEdit);
    m_preview = new DRMediaPreview(content);
    contentLayout->addWidget(status);
    contentLayout->addStretch();
    contentLayout->addWidget(m_preview);
    rightLayout->addWidget(content);
    topLayout->addWidget(list);
    topLayout->addWidget(right);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("bottomToolBar"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("horizontalLayout"));
    bottomLayout->setSpacing(0);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_toolButtonID3 = toolButton(bottom, "toolButtonID3");
    m_toolButtonCancel = toolButton(bottom, "toolButtonCancel");
    m_toolButtonContinue = toolButton(bottom, "toolButtonContinue");
    bottomLayout->addStretch();
    bottomLayout->addWidget(m_toolButtonID3);
    bottomLayout->addWidget(m_toolButtonCancel);
    bottomLayout->addWidget(m_toolButtonContinue);
    bottomLayout->addStretch();
    outer->addWidget(top);
    outer->addWidget(bottom);
}

void DREditFileFrame::retranslate()
{
    m_label->setText(QCoreApplication::translate("DREditFileFrameClass", "File Status:"));
    // The skin shows the buttons with their texts, as on the wizard's other pages.
    for (auto [button, text] : {std::pair{m_toolButtonID3, tr("Edit ID3")}, std::pair{m_toolButtonCancel, tr("Cancel")},
                                std::pair{m_toolButtonContinue, tr("Continue")}}) {
        button->setText(text);
        button->setToolTip(text);
    }
    if (m_model)
        m_model->setHeaderLabels();
}

void DREditFileFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (m_model && m_table->currentIndex().isValid())
            onTrackSelectionChanged();
    }
}

void DREditFileFrame::setExistImage(const QString& path)
{
    m_existImage = path;
    m_model->setExistImage(path);
}

void DREditFileFrame::setNonExistImage(const QString& path)
{
    m_nonExistImage = path;
    m_model->setNonExistImage(path);
}

void DREditFileFrame::applyColumnSizes()
{
    QHeaderView* header = m_table->horizontalHeader();
    if (header->count() < DRTrackModel::ColumnCount)
        return;
    header->setSectionResizeMode(DRTrackModel::CheckColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(DRTrackModel::TypeColumn, QHeaderView::Fixed);
    fitColumns();
    m_table->resizeRowsToContents();
}

void DREditFileFrame::fitColumns()
{
    QHeaderView* header = m_table->horizontalHeader();
    if (header->count() < DRTrackModel::ColumnCount)
        return;
    for (int column : {0, 1, 3, 4})
        m_table->resizeColumnToContents(column);
    m_table->setColumnWidth(DRTrackModel::TitleColumn, 148);
    m_table->setColumnWidth(DRTrackModel::SizeColumn, 86);
    m_table->setColumnWidth(DRTrackModel::DurationColumn, 70);

    // A narrow table (the wizard's size) gives up width where the least is lost, so that
    // no column hides behind the horizontal scroll bar: first Size and Duration down to
    // their contents, then the two database columns (a mark under a long header) and
    // the title in turns. Cut texts show in full as tool tips.
    // Size and Duration keep their whole header.
    QHash<int, int> wholeLabel;
    for (int column : {int(DRTrackModel::SizeColumn), int(DRTrackModel::DurationColumn)}) {
        const QString label = m_table->model()->headerData(column, Qt::Horizontal).toString();
        // The header's own measure counts the skin's padding, which the label room does not.
        wholeLabel[column] =
                qMax(header->sectionSizeHint(column),
                     header->fontMetrics().horizontalAdvance(label)
                             + (100 - dredittableview::labelRoom(100, header->fontMetrics(), header->style(), header)));
        if (m_table->columnWidth(column) < wholeLabel[column])
            m_table->setColumnWidth(column, wholeLabel[column]);
    }
    const int available = m_table->viewport()->width();
    int overflow = -available;
    for (int column = 0; column < DRTrackModel::ColumnCount; ++column)
        overflow += m_table->columnWidth(column);
    const auto shrink = [&](int column, int floor) {
        const int width = m_table->columnWidth(column);
        const int cut = qBound(0, overflow, qMax(0, width - floor));
        if (cut > 0) {
            m_table->setColumnWidth(column, width - cut);
            overflow -= cut;
        }
    };
    // Both database columns keep one width.
    const auto shrinkMarks = [&](int floor) {
        const int iTunes = m_table->columnWidth(DRTrackModel::ITunesColumn);
        const int device = m_table->columnWidth(DRTrackModel::DeviceColumn);
        const int each = qMin(qMax(iTunes, device), qMax(floor, (iTunes + device - qMax(0, overflow) + 1) / 2));
        overflow -= iTunes + device - 2 * each;
        m_table->setColumnWidth(DRTrackModel::ITunesColumn, each);
        m_table->setColumnWidth(DRTrackModel::DeviceColumn, each);
    };
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int markFloor =
            qMax(m_table->cellsWidth(DRTrackModel::ITunesColumn), m_table->cellsWidth(DRTrackModel::DeviceColumn))
            + margin;
    for (int column : {int(DRTrackModel::SizeColumn), int(DRTrackModel::DurationColumn)})
        shrink(column, qMax(m_table->cellsWidth(column), wholeLabel[column]));
    if (overflow > 0) {
        shrinkMarks(qMax(markFloor, header->sectionSizeHint(DRTrackModel::ITunesColumn) / 2));
        shrink(DRTrackModel::TitleColumn, 100);
        shrinkMarks(markFloor);
        shrink(DRTrackModel::TitleColumn, 60);
    }
    updateHeaderToolTips();
}

void DREditFileFrame::updateHeaderToolTips()
{
    // A header cut short tells its whole text on hover; one that fits says nothing more.
    QHeaderView* header = m_table->horizontalHeader();
    QAbstractItemModel* model = m_table->model();
    for (int column = 0; column < header->count(); ++column) {
        const QString text = model->headerData(column, Qt::Horizontal).toString();
        const bool cut = !text.isEmpty() && m_table->isLabelCut(column);
        const QString tip = cut ? text : QString();
        if (model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString() != tip)
            model->setHeaderData(column, Qt::Horizontal, tip, Qt::ToolTipRole);
    }
}

bool DREditFileFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::Resize)
        fitColumns();
    return QFrame::eventFilter(watched, event);
}

void DREditFileFrame::setRestoreList(IIPod* device, RestoreItemList* list, bool nothingDamaged)
{
    m_thread->cancelPending();
    if (m_restoreList)
        freeRestoreItemList(m_restoreList);
    m_restoreList = list;
    m_model->loadRestoreList(device, list);
    applyColumnSizes();
    if (nothingDamaged && m_model->isConsistent()) {
        m_table->selectRow(0);
        OvMessageBox::information(this, tr("Repair Device"),
                                  tr("iTunes Database is consistent with Device Database. No repair is needed."),
                                  QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        emit cancelFromEditResult();
        return;
    }
    if (m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->itemModel()->index(0, DRTrackModel::TitleColumn));
}

RestoreItemList* DREditFileFrame::takeRestoreList()
{
    if (!m_restoreList)
        return nullptr;
    m_model->applySelection(m_restoreList);
    // The rebuild frees the list when it ends; no artwork read may still be under way in it.
    m_thread->cancelPending();
    RestoreItemList* list = m_restoreList;
    m_restoreList = nullptr;
    return list;
}

QString DREditFileFrame::leaveWarning() const
{
    if (m_model->isConsistent())
        return {};
    return tr("Some files in device need repair. If don't repair it, the files in device may be lost when the "
              "program doing editing operation (import, delete, edit ID3, edit Playlist) or running iTunes "
              "automatically synchronize Device Database.");
}

QModelIndex DREditFileFrame::currentIndex() const
{
    QItemSelectionModel* selection = m_table->selectionModel();
    return selection && selection->hasSelection() ? m_table->currentIndex() : QModelIndex();
}

QString DREditFileFrame::statusText() const { return m_textEdit->toPlainText(); }

void DREditFileFrame::onTrackSelectionChanged()
{
    const QModelIndex index = currentIndex();
    DRTrack* track = m_model->trackAt(index);
    TrackSelectMsgData* record = nullptr;
    if (track) {
        record = track->previewData();
        record->hasPrevious = index.row() > 0 ? 1 : 0;
        record->hasNext = index.row() + 1 < m_model->rowCount() ? 1 : 0;
        // Artwork is read only while the page still holds the records the tracks point into.
        if (!track->isThumbnailLoaded() && m_restoreList)
            m_thread->requestThumbnail(track);
    }
    m_preview->setPlayMediaPath(record);
    m_toolButtonID3->setEnabled(track && track->size() > 0 && !track->isBook());
    // Without a current row the page shows no status (the selection was cleared).
    QString text;
    if (track) {
        const bool inITunes = track->isInITunesDatabase();
        const bool inDevice = track->isInDeviceDatabase();
        if (track->size() <= 0)
            text = tr("This file exists in iTunes Database or Device Database, not in device file catalogue. The "
                      "program cannot repair this file.");
        else if (inITunes && inDevice)
            text = tr("This file exists in iTunes Database and Device Database.");
        else if (inITunes)
            text = tr("This file exists in iTunes Database, not in Device Database. Only after the program repairing "
                      "and synchronizing Device Database, can lost files in Device Database be displayed in device.");
        else if (inDevice)
            text = tr("This file exists in Device Database, not in iTunes Database. If don't repair it, the files in "
                      "device cannot be displayed when the program doing editing operation (import, delete, edit "
                      "ID3, edit Playlist) or after the program synchronize Device Database. But the files still "
                      "exist in the device file catalogue.");
        else
            text = tr("This file exists in device file catalogue, not in iTunes Database or Device Database. If don't "
                      "repair it, the file cannot be displayed in device and also will occupy the device storing "
                      "space. After repair, the file can be displayed in device, and the program can delete it to "
                      "clear device space.");
    }
    m_textEdit->setPlainText(text);
}

void DREditFileFrame::showToolTip(const QModelIndex& index)
{
    if (!index.isValid() || !qobject_cast<QTableView*>(sender()))
        return;
    QToolTip::hideText();
    const QRect cell = m_table->visualRect(index);
    if (cell.width() < m_table->sizeHintForIndex(index).width())
        QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString(), m_table);
}

void DREditFileFrame::onTrackThumbnailDone(DRTrack* track)
{
    if (track && track == m_model->trackAt(currentIndex()))
        m_preview->showArtwork(track->artwork());
}

void DREditFileFrame::internalOnContinue()
{
    const int n = m_model->checkedCount();
    const QString text =
            n > 0 ? tr("%1 files need to be repaired. The process may take a long time and cannot be terminated. "
                       "Please wait patiently.")
                            .arg(QStringLiteral("<font color=\"#ff0000\">%1</font>").arg(n))
                  : tr("The program will generate a brand new iTunes Database for the device. The process may take a "
                       "long time and cannot be terminated. Please wait patiently.");
    const auto answer = OvMessageBox::information(this, tr("Repair Device"), text,
                                                  QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    if (answer != QDialogButtonBox::Yes)
        return;
    if (m_preview->player())
        m_preview->player()->Stop();
    emit continueFromEditResult();
}

void DREditFileFrame::onID3EditCurrentTrack()
{
    const QModelIndex index = currentIndex();
    DRTrack* track = m_model->trackAt(index);
    if (!track)
        return;
    OvDialogContainer<DRID3EditDialog> container(this, true);
    DRID3EditDialog* dialog = container.m_pContent;
    dialog->setThumbnailThread(m_thread);
    dialog->setTrack(m_model, index.row(), track);
    connect(dialog, &DRID3EditDialog::editPrevID3, this, &DREditFileFrame::onEditPrevID3);
    connect(dialog, &DRID3EditDialog::editNextID3, this, &DREditFileFrame::onEditNextID3);
    emit tagEditorOpened(dialog);
    container.exec();
    // The saved row was rebuilt: show its new texts.
    onTrackSelectionChanged();
}

void DREditFileFrame::moveEditor(DRID3EditDialog* dialog, int step)
{
    if (!dialog)
        return;
    DRTrackModel* model = dialog->trackModel();
    if (!model)
        return;
    int row = dialog->row() + step;
    while (row >= 0 && row < model->rowCount()) {
        DRTrack* track = model->trackAtRow(row);
        if (track && !track->isBook()) {
            m_table->setCurrentIndex(model->itemModel()->index(row, DRTrackModel::TitleColumn));
            dialog->setTrack(model, row, track);
            return;
        }
        row += step;
    }
}

void DREditFileFrame::onEditNextID3(DRID3EditDialog* dialog) { moveEditor(dialog, 1); }

void DREditFileFrame::onEditPrevID3(DRID3EditDialog* dialog) { moveEditor(dialog, -1); }

void DREditFileFrame::selectNextRow()
{
    const QModelIndex index = m_table->currentIndex();
    const int row = index.isValid() ? index.row() + 1 : 0;
    if (row < m_model->rowCount())
        m_table->setCurrentIndex(m_model->itemModel()->index(row, index.isValid() ? index.column() : 2));
}

void DREditFileFrame::selectPreviousRow()
{
    const QModelIndex index = m_table->currentIndex();
    if (index.isValid() && index.row() > 0)
        m_table->setCurrentIndex(m_model->itemModel()->index(index.row() - 1, index.column()));
}

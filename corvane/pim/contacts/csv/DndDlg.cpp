#include "pim/contacts/csv/DndDlg.h"

#include "device/utils/TrackDisplayCustomStyle.h"
#include "pim/contacts/csv/DndListWidget.h"
#include "pim/contacts/csv/DndTableWidget.h"
#include "pim/contacts/csv/ElidedItemToolTip.h"

#include <OvProductInfo.h>
#include <OvResourceMgr.h>

#include <transfer/PimRecords.h>

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kNameRole = Qt::UserRole;
constexpr int kMatchRole = Qt::UserRole + 1;

QFrame* frame(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(shape);
    return f;
}

} // namespace

DndDlg::DndDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DndDlg"));
    resize(500, 541);
    setMinimumSize(0, 500);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_6"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_work = frame(this, "frmDndWorkZone", QFrame::NoFrame);
    auto* work = new QVBoxLayout(m_work);
    work->setObjectName(QStringLiteral("verticalLayout_5"));
    work->setSpacing(0);
    work->setContentsMargins(0, 0, 0, 0);

    m_message = frame(m_work, "frmMessage", QFrame::StyledPanel);
    auto* message = new QVBoxLayout(m_message);
    message->setObjectName(QStringLiteral("verticalLayout_4"));
    m_fileName = new QLabel(m_message);
    m_fileName->setObjectName(QStringLiteral("lblFileName"));
    m_fileName->setAlignment(Qt::AlignCenter);
    message->addWidget(m_fileName);
    auto* infoRow = new QHBoxLayout;
    infoRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    infoRow->setSpacing(0);
    m_fileInfo = new QLabel(m_message);
    m_fileInfo->setObjectName(QStringLiteral("lblFileInfo"));
    m_fileInfo->setMinimumWidth(350);
    m_fileInfo->setWordWrap(true);
    infoRow->addWidget(m_fileInfo);
    m_help = new QToolButton(m_message);
    m_help->setObjectName(QStringLiteral("btnHelpInfo"));
    m_help->setCursor(Qt::PointingHandCursor);
    infoRow->addWidget(m_help);
    message->addLayout(infoRow);
    m_otherText = new QLabel(m_message);
    m_otherText->setObjectName(QStringLiteral("lblOtherText"));
    m_otherText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_otherText->setWordWrap(true);
    message->addWidget(m_otherText);
    work->addWidget(m_message);

    auto* lists = new QHBoxLayout;
    lists->setObjectName(QStringLiteral("horizontalLayout"));
    lists->setContentsMargins(9, 9, 9, 9);
    QFrame* tableFrame = frame(m_work, "frmTable", QFrame::NoFrame);
    auto* tableLayout = new QVBoxLayout(tableFrame);
    tableLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    tableLayout->setContentsMargins(0, 0, 0, 0);
    m_table = new DndTableWidget(tableFrame);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableLayout->addWidget(m_table);
    QFrame* listFrame = frame(m_work, "frmList", QFrame::NoFrame);
    auto* listLayout = new QVBoxLayout(listFrame);
    listLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_list = new DndListWidget(listFrame);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listLayout->addWidget(m_list);
    lists->addWidget(tableFrame, 2);
    lists->addWidget(listFrame, 1);
    work->addLayout(lists);
    outer->addWidget(m_work);

    m_buttonFrame = frame(this, "frmButtonBoxBackGround", QFrame::StyledPanel);
    auto* buttons = new QVBoxLayout(m_buttonFrame);
    buttons->setObjectName(QStringLiteral("verticalLayout"));
    buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, m_buttonFrame);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->addWidget(m_buttons);
    outer->addWidget(m_buttonFrame);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The matching table: check box, CSV column, device field.
    m_table->setColumnCount(3);
    auto* style = new TrackDisplayCustomStyle;
    style->setParent(m_table);
    m_table->setStyle(style);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_table->setAlternatingRowColors(false);
    m_table->setMouseTracking(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);

    m_list->setColumnCount(1);
    m_list->verticalHeader()->hide();
    m_list->setShowGrid(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setMouseTracking(true);
    // A name too long for its cell is cut and shown whole in its tool tip.
    m_list->setWordWrap(false);
    m_table->setWordWrap(false);

    connect(m_table, &DndTableWidget::preDataChange, this, &DndDlg::onTableDataChanged);
    connect(m_help, &QToolButton::clicked, this, &DndDlg::onBtnHelpInfoClicked);
    connect(m_table, &QAbstractItemView::entered, this, &DndDlg::viewTableShowToolTip);
    connect(m_list, &QAbstractItemView::entered, this, &DndDlg::viewListShowToolTip);

    for (const char* const* name = deviceContactFieldNames; *name; ++name) {
        const QString text = QString::fromUtf8(*name);
        m_freeNames.append(text);
        m_lookup.insert(text, *name);
    }
    retranslate();
}

DndDlg::~DndDlg() = default;

void DndDlg::setMatchData(CsvFieldMatch* first, const QString& filePath)
{
    m_filePath = filePath;
    m_rows = 0;
    m_matched = 0;
    for (CsvFieldMatch* node = first; node; node = node->next) {
        const QString column = QString::fromUtf8(node->csvColumn ? node->csvColumn : "");
        const QString field = QString::fromUtf8(node->deviceField ? node->deviceField : "");
        // A column without a name cannot be told from another: it keeps the proposal.
        if (column.trimmed().isEmpty())
            continue;
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        auto* check = new QTableWidgetItem;
        check->setFlags(check->flags() | Qt::ItemIsUserCheckable);
        check->setCheckState(field.isEmpty() ? Qt::Unchecked : Qt::Checked);
        check->setData(kNameRole, column);
        m_table->setItem(row, 0, check);
        auto* csv = new QTableWidgetItem(column);
        csv->setData(kNameRole, column);
        m_table->setItem(row, 1, csv);
        auto* device = new QTableWidgetItem(field);
        device->setData(kNameRole, field);
        device->setData(kMatchRole, qint64(reinterpret_cast<quintptr>(node)));
        m_table->setItem(row, 2, device);
        ++m_rows;
        if (!field.isEmpty()) {
            ++m_matched;
            m_freeNames.removeOne(field);
        }
    }
    m_table->resizeColumnToContents(0);
    m_table->setAlternatingRowColors(false);
    m_table->setColumnWidth(1, int(150 * OvResourceMgr::getZoomDPI()));

    for (const QString& name : std::as_const(m_freeNames)) {
        const int row = m_list->rowCount();
        m_list->insertRow(row);
        auto* item = new QTableWidgetItem(name);
        item->setData(kNameRole, name);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        m_list->setItem(row, 0, item);
    }
    retranslate();
    // Only now: filling the table must not rewrite the matching.
    connect(m_table, &QTableWidget::itemChanged, this, &DndDlg::onTableItemChanged);
}

void DndDlg::onTableItemChanged(QTableWidgetItem* item)
{
    if (!item)
        return;
    const int row = item->row();
    QTableWidgetItem* check = m_table->item(row, 0);
    QTableWidgetItem* device = m_table->item(row, 2);
    if (!check || !device)
        return;
    auto* node = reinterpret_cast<CsvFieldMatch*>(quintptr(device->data(kMatchRole).toLongLong()));
    if (item->column() == 0) {
        if (item->checkState() != Qt::Unchecked)
            return; // the row waits for a field to be dropped on it
        const QString name = device->data(kNameRole).toString();
        device->setData(kNameRole, QString());
        device->setText(QString());
        if (node)
            node->deviceField = nullptr;
        if (!name.isEmpty())
            m_list->insertFieldName(name, false);
    } else if (item->column() == 2) {
        const QString name = device->data(kNameRole).toString();
        if (!name.isEmpty()) {
            if (node)
                node->deviceField = m_lookup.value(name, nullptr);
            check->setCheckState(Qt::Checked);
        } else {
            check->setCheckState(Qt::Unchecked);
        }
    }
}

void DndDlg::onTableDataChanged(const QString& name)
{
    if (!name.isEmpty())
        m_list->insertFieldName(name, false);
}

void DndDlg::viewTableShowToolTip(const QModelIndex& index) { showElidedItemToolTip(index, m_table); }

void DndDlg::viewListShowToolTip(const QModelIndex& index) { showElidedItemToolTip(index, m_list); }

void DndDlg::onBtnHelpInfoClicked()
{
    const QString url = OvProductInfo::instance()->extendParam(QStringLiteral("aboutImportCSV"));
    if (!url.isEmpty())
        QDesktopServices::openUrl(QUrl(url));
}

QString DndDlg::fileInfoText() const
{
    if (m_rows < 0)
        return tr("There are several fields in the csv file and match with xx fields in device successfully. You "
                  "could modify matched conditions in the below list.");
    return tr("There are %1 fields in the csv file and match with %2 fields in device successfully. You could "
              "modify matched conditions in the below list.")
            .arg(m_rows)
            .arg(m_matched);
}

void DndDlg::retranslate()
{
    if (windowTitle().isEmpty())
        setWindowTitle(tr("Dialog"));
    m_fileName->setText(m_filePath.isEmpty() ? tr("TextLabel") : tr("File:") + QFileInfo(m_filePath).baseName());
    m_fileInfo->setText(fileInfoText());
    m_help->setText(tr("?"));
    m_otherText->setText(
            tr("The checked options are the matched items between imported .csv file and device.If you think the "
               "match is inaccurate, please drag the items from the rightmost 'device' list and drop it to "
               "corresponding place of the 'device' list."));
    m_table->setHorizontalHeaderLabels({QString(), tr("csv"), tr("device")});
    m_list->setHorizontalHeaderLabels({tr("device")});
}

void DndDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

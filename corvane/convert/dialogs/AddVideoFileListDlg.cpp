/*
 * Shows a table of rows to tick and hands the ticked ones back through pointers the caller
 * supplied. A setter fills the model and fixes the mode, the user's ticks keep the header check
 * box and the OK button in step, and onExport writes the result on OK. The caller's lists are
 * written to only then, so they must outlive the dialog and stay untouched on cancel. Static
 * functions wrap this in modal dialogs and register them with the device model, which can then ask
 * the user without knowing this class.
 */
#include "convert/dialogs/AddVideoFileListDlg.h"

#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"
#include "device/utils/TrackDisplayCustomStyle.h"
#include "tracks/CheckBoxHeader.h"

#include "ui_AddVideoFileListDlg.h"

#include <OvDialogContainer.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>

AddVideoFileListDlg::AddVideoFileListDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AddVideoFileListDlg>())
{
    m_ui->setupUi(this);
    QTableView* table = m_ui->tableAddFiles;
    auto* header = new CheckBoxHeader(Qt::Horizontal, table);
    header->setObjectName(QStringLiteral("CheckBoxHeader"));
    // The header has to be replaced before the settings below, since they apply to whichever
    // header the table has at that moment.
    table->setHorizontalHeader(header);
    connect(header, &CheckBoxHeader::checkStateChanged, this, &AddVideoFileListDlg::SetAllCheckBoxState);
    table->horizontalHeader()->setStretchLastSection(true);
    // A header view made by hand starts with sections that do not react to clicks, unlike the one
    // a table view makes for itself.
    table->horizontalHeader()->setSectionsClickable(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view does not own its style; the style goes with the view.
    auto* style = new TrackDisplayCustomStyle;
    style->setParent(table);
    table->setStyle(style);
    table->setWordWrap(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();

    // The tips take no room until setTip or setTip2 gives them a text.
    for (QLabel* tip : {m_ui->lblTip, m_ui->lblTip_2}) {
        tip->setWordWrap(true);
        tip->hide();
    }

    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &AddVideoFileListDlg::onExport);
    // Closing a shown dialog rejects it.
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    // Keeps keyboard focus off the buttons. It covers those that exist now, the button box's
    // included, because setupUi has already run.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setFocusPolicy(Qt::NoFocus);

    m_pModel = new QStandardItemModel(this);
    table->setModel(m_pModel);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &AddVideoFileListDlg::m_standardItemChanged);
}

// Defined here, where the Ui class is complete, because the unique_ptr has to delete it.
AddVideoFileListDlg::~AddVideoFileListDlg() = default;

void AddVideoFileListDlg::setFileList(QStringList* paths) { fillFileList(paths, nullptr); }

void AddVideoFileListDlg::setFileListWithNames(QStringList* paths, QMap<QString, QString>* names)
{
    // Null names become an empty map, because fillFileList reads a null map as "show the path
    // itself". Rows then have a blank name but still carry their path in PathRole.
    static const QMap<QString, QString> none;
    fillFileList(paths, names ? names : &none);
}

void AddVideoFileListDlg::fillFileList(QStringList* paths, const QMap<QString, QString>* names)
{
    m_pOutputPaths = paths;
    m_nMode = FileListMode;
    QTableView* table = m_ui->tableAddFiles;
    table->setTextElideMode(Qt::ElideMiddle);
    // clear() drops the header labels and columns along with the rows, so the labels are set again
    // below. The mode has to be set by then, as retranslate() chooses the labels by it.
    m_pModel->clear();
    m_pModel->setColumnCount(3);
    retranslate();
    const QStringList given = paths ? *paths : QStringList();
    for (const QString& path : given) {
        auto* tick = new QStandardItem;
        tick->setCheckable(true);
        tick->setCheckState(Qt::Checked);
        // The visible text may be a name, so the real path travels in PathRole, and onExport reads
        // it from there.
        auto* name = new QStandardItem(names ? names->value(path) : path);
        name->setData(path, PathRole);
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Each row goes on top: the table lists the paths last first.
        m_pModel->insertRow(0, {tick, name, new QStandardItem});
    }
    table->resizeColumnToContents(0);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    // Starting widths are given on the first fill only.
    if (m_nFillCount < 1) {
        table->setColumnWidth(1, 300);
        table->setColumnWidth(2, 100);
    }
    ++m_nFillCount;
    const int count = int(given.size());
    // The ticks were set before the items joined the model, so itemChanged did not fire for them
    // and the header needs this explicit update.
    OnUpdateHeaderCheckState(count, count, names ? count > 0 : true);
}

void AddVideoFileListDlg::setTargetLists(QMap<int, QString>* lists, QList<int>* selected)
{
    // This setter leaves m_pOutputPaths alone, and onExport writes through that pointer in either
    // mode, so a dialog should be filled by one setter only.
    m_pOutputKeys = selected;
    m_nMode = TargetListMode;
    m_pModel->clear();
    m_pModel->setColumnCount(2);
    retranslate();
    if (lists) {
        for (auto it = lists->cbegin(); it != lists->cend(); ++it) {
            auto* tick = new QStandardItem;
            tick->setCheckable(true);
            tick->setCheckState(Qt::Unchecked);
            auto* name = new QStandardItem(it.value());
            // The map key goes into PathRole as an integer, and rows follow ascending key order.
            name->setData(it.key(), PathRole);
            m_pModel->appendRow({tick, name});
        }
    }
    m_ui->tableAddFiles->resizeColumnToContents(0);
    m_ui->tableAddFiles->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    const int count = lists ? int(lists->size()) : 0;
    OnUpdateHeaderCheckState(0, count, true);
}

QList<int> AddVideoFileListDlg::pickTargetLists(QWidget* parent, const QMap<int, QString>& lists, const QString& title,
                                                const QString& tip)
{
    // A local copy, because setTargetLists takes a pointer to a non-const map. Given lists with
    // keys 4 and 9, ticking the second returns a list holding 9.
    QMap<int, QString> given = lists;
    QList<int> chosen;
    OvDialogContainer<AddVideoFileListDlg> dialog(parent, true);
    dialog.m_pContent->setWindowTitle(title);
    dialog.m_pContent->setTip(tip);
    dialog.m_pContent->setTargetLists(&given, &chosen);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        chosen.clear();
    return chosen;
}

void AddVideoFileListDlg::installTargetListsPicker()
{
    DeviceModel::setTargetListsPicker(&AddVideoFileListDlg::pickTargetLists);
}

void AddVideoFileListDlg::setReadOnlyFileList(const QStringList& names)
{
    // OK only accepts: nothing is written back.
    m_bReadOnly = true;
    // onExport expects the tick in column 0 and the name in column 1, and this list has a single
    // column. It would also refuse to close an empty list, so OK is wired straight to accept().
    disconnect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &AddVideoFileListDlg::onExport);
    connect(m_pOkButton, &QPushButton::clicked, this, &QDialog::accept);
    m_nMode = FileListMode;
    m_ui->tableAddFiles->horizontalHeader()->hide();
    m_ui->tableAddFiles->setShowGrid(false);
    m_pModel->clear();
    m_pModel->setColumnCount(1);
    retranslate();
    for (const QString& name : names) {
        auto* item = new QStandardItem(name);
        item->setData(name, PathRole);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pModel->insertRow(0, item);
    }
}

void AddVideoFileListDlg::setTip(QString text)
{
    m_ui->lblTip->setText(text);
    m_ui->lblTip->show();
}

void AddVideoFileListDlg::setTip2(QString text)
{
    m_ui->lblTip_2->setText(text);
    m_ui->lblTip_2->show();
}

void AddVideoFileListDlg::onExport()
{
    // With no rows, OK neither writes nor closes the dialog.
    if (!m_pModel || m_pModel->rowCount() == 0)
        return;
    QStringList checked;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QStandardItem* tick = m_pModel->item(row, 0);
        const QStandardItem* name = m_pModel->item(row, 1);
        if (!tick || !name || tick->checkState() != Qt::Checked)
            continue;
        if (m_nMode == FileListMode)
            checked.append(name->data(PathRole).toString());
        else if (m_nMode == TargetListMode && m_pOutputKeys)
            m_pOutputKeys->append(name->data(PathRole).toInt());
    }
    // Replaces the caller's list, in table order. Paths a, b, c are shown as c, b, a; with b
    // unticked, the list becomes c, a.
    if (m_pOutputPaths)
        *m_pOutputPaths = checked;
    accept();
}

void AddVideoFileListDlg::setAllRows(Qt::CheckState state)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* tick = m_pModel->item(row, 0);
        // Each tick that really changes emits itemChanged, so m_standardItemChanged updates the
        // header and the OK button without a call from here.
        if (tick && tick->isCheckable())
            tick->setCheckState(state);
    }
}

void AddVideoFileListDlg::onActCheckAll() { setAllRows(Qt::Checked); }

void AddVideoFileListDlg::onActUncheckAll() { setAllRows(Qt::Unchecked); }

void AddVideoFileListDlg::SetAllCheckBoxState(Qt::CheckState state)
{
    // PartiallyChecked is left out on purpose of the rows: a mixed header state must not change
    // any of them.
    if (state == Qt::Checked)
        onActCheckAll();
    else if (state == Qt::Unchecked)
        onActUncheckAll();
}

void AddVideoFileListDlg::m_standardItemChanged(QStandardItem* item)
{
    // Rows of the read-only list are not checkable and stop here, so they never disable its OK
    // button.
    if (!m_pModel || !item || !item->isCheckable())
        return;
    int checked = 0;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QStandardItem* tick = m_pModel->item(row, 0);
        if (tick && tick->checkState() == Qt::Checked)
            ++checked;
    }
    const int rows = m_pModel->rowCount();
    OnUpdateHeaderCheckState(checked, rows, rows > 0);
    // OK needs at least one ticked row.
    if (m_pOkButton)
        m_pOkButton->setEnabled(checked > 0);
}

void AddVideoFileListDlg::OnUpdateHeaderCheckState(int checked, int total, bool enabled)
{
    auto* header = qobject_cast<CheckBoxHeader*>(m_ui->tableAddFiles->horizontalHeader());
    if (!header)
        return;
    // Equality is tested first: 5 of 5 is Checked, 2 of 5 PartiallyChecked, 0 of 5 Unchecked, and
    // 0 of 0 also Checked.
    const Qt::CheckState state = checked == total ? Qt::Checked : checked != 0 ? Qt::PartiallyChecked : Qt::Unchecked;
    if (state != header->checkState()) {
        // Hidden and shown again, the header repaints at once.
        header->hide();
        header->setCheckState(state);
        header->setEnabled(enabled);
        header->show();
    } else {
        header->setCheckState(state);
        header->setEnabled(enabled);
    }
}

void AddVideoFileListDlg::retranslate()
{
    if (m_nMode == TargetListMode)
        m_pModel->setHorizontalHeaderLabels({QString(), tr("List Name")});
    else if (m_bReadOnly)
        m_pModel->setHorizontalHeaderLabels({tr("File Name")});
    else if (m_nMode == FileListMode)
        m_pModel->setHorizontalHeaderLabels({QString(), tr("File Name"), tr("Reason")});
}

void AddVideoFileListDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}

void AddVideoFileListDlg::installHooks()
{
    DeviceModelHooks& hooks = DeviceModelHooks::instance();
    // The files are changed only if the user accepts, through onExport; a false result leaves them
    // as they were.
    hooks.confirmConversionList = [](QWidget* parent, const QString& title, QStringList* files,
                                     QMap<QString, QString>* names) {
        OvDialogContainer<AddVideoFileListDlg> dialog(parent, true);
        dialog.m_pContent->setWindowTitle(title);
        dialog.setModal(true);
        if (names)
            dialog.m_pContent->setFileListWithNames(files, names);
        else
            dialog.m_pContent->setFileList(files);
        dialog.show();
        return dialog.exec() == QDialog::Accepted;
    };
    hooks.acceptUnsupportedProfiles = [](QWidget* parent, const QString& title, const QString& tip, const QString& tip2,
                                         const QStringList& failed) {
        OvDialogContainer<AddVideoFileListDlg> dialog(parent, true);
        dialog.m_pContent->setWindowTitle(title);
        dialog.m_pContent->setTip(tip);
        dialog.m_pContent->setTip2(tip2);
        dialog.m_pContent->setReadOnlyFileList(failed);
        dialog.setModal(true);
        dialog.show();
        return dialog.exec() == QDialog::Accepted;
    };
}

namespace {
void installFileListHooks() { AddVideoFileListDlg::installHooks(); }
} // namespace
// Qt calls the function when the application object is constructed, so the hooks are in place
// without an explicit call. The target lists picker is registered separately, by
// installTargetListsPicker.
Q_COREAPP_STARTUP_FUNCTION(installFileListHooks)

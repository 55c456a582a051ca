#include "pim/calls/CalllistView.h"

#include "pim/contacts/ContactModel.h"

#include <OvResourceMgr.h>

#include <transfer/PimRecords.h>

#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSaveFile>
#include <QSpacerItem>
#include <QStringEncoder>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString timeText(unsigned int date)
{
    return QDateTime::fromSecsSinceEpoch(qint64(date)).toLocalTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
}

QString number(const CallRecord* r) { return QString::fromUtf8(r->number ? r->number : ""); }

QString contactName(const CallRecord* r)
{
    return r->contact ? ContactModel::recordDisplayName(r->contact->record) : QString();
}

} // namespace

CalllistView::CalllistView(QWidget* parent)
    : QFrame(parent)
{
    resize(485, 230);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frmCalllistBar"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addItem(new QSpacerItem(188, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnShowAll = new QToolButton(bar);
    m_btnShowAll->setObjectName(QStringLiteral("btnShowAll"));
    m_btnShowAll->setCheckable(true);
    m_btnShowAll->setChecked(true);
    barLayout->addWidget(m_btnShowAll);
    m_btnShowIgnore = new QToolButton(bar);
    m_btnShowIgnore->setObjectName(QStringLiteral("btnShowIgnore"));
    m_btnShowIgnore->setCheckable(true);
    barLayout->addWidget(m_btnShowIgnore);
    barLayout->addItem(new QSpacerItem(187, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(bar);

    auto* tableFrame = new QFrame(this);
    tableFrame->setObjectName(QStringLiteral("frmTableCalllist"));
    auto* tableLayout = new QVBoxLayout(tableFrame);
    tableLayout->setSpacing(0);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(tableFrame);
    m_table->setObjectName(QStringLiteral("tableCalllist"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels({tr("Contact"), tr("Time"), tr("Duration"), QString()});
    m_table->setColumnWidth(0, 250);
    m_table->setColumnWidth(1, 180);
    m_table->setColumnWidth(2, 100);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    // One line per call: a long name is cut at its end and shown whole in its tool tip.
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    tableLayout->addWidget(m_table);
    layout->addWidget(tableFrame);

    retranslateUi();
    connect(m_btnShowAll, &QToolButton::toggled, this, &CalllistView::onBtnShowAllCheckStateChanged);
    connect(m_btnShowIgnore, &QToolButton::toggled, this, &CalllistView::onBtnShowMissedCheckStateChanged);
}

CalllistView::~CalllistView() { clear(); }

void CalllistView::retranslateUi()
{
    m_btnShowAll->setText(tr("All"));
    m_btnShowAll->setToolTip(tr("Show all calls"));
    m_btnShowIgnore->setText(tr("Missed"));
    m_btnShowIgnore->setToolTip(tr("Show missed calls"));
}

void CalllistView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

bool CalllistView::loadDevice(IIPodPlaylist* playlistObject)
{
    clear();
    return m_source.loadDevice(playlistObject, this) && fill(currentRoot());
}

bool CalllistView::openBackup(BackupContactReader* reader, const QString& folder)
{
    clear();
    return m_source.openBackup(reader, folder) && fill(currentRoot());
}

void CalllistView::clear()
{
    // The rows go before the source: they point into its records.
    for (int row = m_table->rowCount() - 1; row >= 0; --row)
        m_table->removeRow(row);
    m_source.clear();
}

CallListData* CalllistView::currentRoot() const { return static_cast<CallListData*>(m_source.currentRoot()); }

CalllistView::CallType CalllistView::callType(const CallRecord* r)
{
    if (!r)
        return NoCallType;
    if ((r->flags & 5) == 5)
        return OutgoingCall;
    if (r->duration == 0)
        return MissedCall;
    if (r->flags & 4)
        return IncomingCall;
    return NoCallType;
}

QString CalllistView::durationText(int seconds)
{
    const int s = qMax(0, seconds);
    if (s < 3600)
        return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
            .arg(s / 3600)
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
}

bool CalllistView::fill(CallListData* root)
{
    if (!root || !root->first)
        return false;
    const QString icons = OvResourceMgr::instance()->productResourceRoot() + QStringLiteral("/device_ico/");
    for (CallNode* n = root->first; n; n = n->next) {
        const CallRecord* r = n->record;
        if (!r)
            continue;
        const QString name = contactName(r);
        auto* contact =
                new QTableWidgetItem(name.isEmpty() ? number(r) : QStringLiteral("%1(%2)").arg(name, number(r)));
        contact->setToolTip(contact->text());
        switch (callType(r)) {
        case OutgoingCall:
            contact->setIcon(QIcon(icons + QStringLiteral("phone_out.png")));
            contact->setData(CallAnsweredRole, 1);
            break;
        case MissedCall:
            contact->setIcon(QIcon(icons + QStringLiteral("phone_ignore.png")));
            contact->setData(CallAnsweredRole, 0);
            break;
        case IncomingCall:
            contact->setIcon(QIcon(icons + QStringLiteral("phone_in.png")));
            contact->setData(CallAnsweredRole, 1);
            break;
        case NoCallType: break;
        }
        auto* time = new QTableWidgetItem(timeText(r->date));
        time->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* duration = new QTableWidgetItem(durationText(r->duration));
        duration->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_table->setItem(row, 0, contact);
        m_table->setItem(row, 1, time);
        m_table->setItem(row, 2, duration);
        m_table->setItem(row, 3, new QTableWidgetItem);
    }
    m_showAll = false; // applied below
    setShowAll(true);
    const QSignalBlocker a(m_btnShowAll), b(m_btnShowIgnore);
    m_btnShowAll->setChecked(true);
    m_btnShowIgnore->setChecked(false);
    return true;
}

void CalllistView::setShowAll(bool show)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem* item = m_table->item(row, 0);
        if (item && item->data(CallAnsweredRole).toInt() == 1 && item->data(CallAnsweredRole).isValid())
            m_table->setRowHidden(row, !show);
    }
    m_showAll = show;
}

void CalllistView::onBtnShowAllCheckStateChanged(bool checked)
{
    if (checked != m_showAll)
        setShowAll(checked);
    const QSignalBlocker block(m_btnShowIgnore);
    m_btnShowIgnore->setChecked(!checked);
}

void CalllistView::onBtnShowMissedCheckStateChanged(bool checked)
{
    if (checked == m_showAll)
        setShowAll(!checked);
    const QSignalBlocker block(m_btnShowAll);
    m_btnShowAll->setChecked(!checked);
}

bool CalllistView::writeCallList(CallListData* root, const QString& path)
{
    if (!root || !root->first)
        return false;
    QString text;
    for (CallNode* n = root->first; n; n = n->next) {
        const CallRecord* r = n->record;
        if (!r)
            continue;
        QString who = number(r);
        const QString name = contactName(r);
        if (r->contact)
            who += QStringLiteral(" (") + name + QLatin1Char(')');
        QString type;
        switch (callType(r)) {
        case OutgoingCall: type = tr("Outgoing Call"); break;
        case MissedCall: type = tr("Missed Call"); break;
        case IncomingCall: type = tr("Incoming Call"); break;
        case NoCallType: break;
        }
        text += who + QLatin1Char('\t') + timeText(r->date) + QLatin1Char('\t') + durationText(r->duration)
                + QLatin1Char('\t') + type + QLatin1Char('\n');
    }
    // The system's own encoding, as other programs of the desktop read text files.
    QStringEncoder encode(QStringConverter::System);
    const QByteArray bytes = encode(text);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool CalllistView::exportCallList(const QString& path) const { return writeCallList(currentRoot(), path); }

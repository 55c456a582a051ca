#pragma once

#include "pim/backup/PimPageSource.h"

#include <QFrame>
#include <QString>

class BackupContactReader;
class IIPodPlaylist;
class QEvent;
class QTableWidget;
class QToolButton;
struct CallListData;
struct CallRecord;

// The call-log page: the calls of a device or of a call-list backup in a table, all of
// them or only the missed ones, and their export as tab-separated text.
class CalllistView : public QFrame
{
    Q_OBJECT
public:
    // Role of column 0: 1 for outgoing and incoming calls, 0 for missed ones.
    static constexpr int CallAnsweredRole = Qt::UserRole;
    enum CallType {
        NoCallType,
        OutgoingCall,
        MissedCall,
        IncomingCall
    };

    explicit CalllistView(QWidget* parent = nullptr);
    ~CalllistView() override;

    bool loadDevice(IIPodPlaylist* playlistObject);
    bool openBackup(BackupContactReader* reader, const QString& folder);
    void clear();
    CallListData* currentRoot() const;
    bool fill(CallListData* root);
    void setShowAll(bool show);
    bool showsAll() const { return m_showAll; }
    const PimPageSource& source() const { return m_source; }

    static CallType callType(const CallRecord* record);
    // "m:ss" below an hour, else "h:mm:ss".
    static QString durationText(int seconds);
    // One line per call: "number (name)", time, duration and type, tab-separated.
    static bool writeCallList(CallListData* root, const QString& path);
    bool exportCallList(const QString& path) const;

    QTableWidget* table() const { return m_table; }

public slots:
    void onBtnShowAllCheckStateChanged(bool checked);
    void onBtnShowMissedCheckStateChanged(bool checked);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QTableWidget* m_table = nullptr;
    QToolButton* m_btnShowAll = nullptr;
    QToolButton* m_btnShowIgnore = nullptr;
    PimPageSource m_source{PimPageSource::CallList};
    bool m_showAll = true;
};

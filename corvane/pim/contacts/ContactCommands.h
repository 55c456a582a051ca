#pragma once

#include "pim/contacts/ContactView.h"

#include <QObject>
#include <QPointer>
#include <QString>

class BackupContactReader;
class IIPod;
class IIPodPlaylist;
class QWidget;

// The commands of the content area on contacts: the contacts page built into its place,
// shown for a device's contacts list or a contacts backup, and emptied when another list
// is shown.
class ContactCommands : public QObject
{
    Q_OBJECT
public:
    explicit ContactCommands(QObject* parent = nullptr);
    ~ContactCommands() override;

    // Builds the contacts page into its place of the content area.
    ContactView* addContactPage(QWidget* page);
    ContactView* contactPage() const { return m_view; }

    // Shows a contacts backup folder (when one is given) through the reader, else the
    // device's list; false when nothing could be read.
    bool showContacts(IIPod* device, IIPodPlaylist* list, BackupContactReader* reader, const QString& backupFolder);
    void clearPage();

private:
    QPointer<ContactView> m_view;
};

#pragma once

#include <QDialogButtonBox>
#include <QModelIndexList>
#include <QObject>
#include <QString>
#include <QStringList>

class IIPod;
class TransferContact;

// The commands on the contacts of the current list (a device's contacts or a contacts
// backup): delete, export to vCard or CSV files, import vCard or CSV files into the
// device, restore a backup onto a device, and delete a backup item from the tree. Each runs one TransferContact, behind
// its waiting box, and tells the user when the device left or the library failed. One object for the program, reached
// through instance(); it goes with the device controller.
class ContactDeviceCommands : public QObject
{
    Q_OBJECT
public:
    static ContactDeviceCommands* instance();

public slots:
    void onDeleteSelectedContact();
    void onDeleteCheckedContact();
    void onExportCheckedContact(const QString& folder, qint32 format);
    void onExportSelectedContact();
    void onExportAllContact(const QString& folder, qint32 format);
    void onImportContact4Vcf();
    void onImportContact4Csv();
    void onImportContact2Dev();
    void onImportContact2DevByFloder();
    void onRestoreContact();
    void onDeleteBackupPlaylist();

public:
    void deleteContacts(const QModelIndexList& rows);
    // The folder the export wrote into; empty when nothing was written.
    QString exportContacts(const QModelIndexList& rows, const QString& folder, int format, bool showResult);
    void importContactsByDialog(const QString& fileFilter);
    // Imports vCard files in one run and each CSV file in a run of its own (its columns
    // are matched first); true when every run succeeded.
    bool importContactFiles(const QStringList& files);

private:
    explicit ContactDeviceCommands(QObject* parent);
    // The current device's library object; ok false when the current device cannot be
    // worked on (a device row that is not a connected device).
    static IIPod* currentHandle(bool* ok);
    static QString deviceNameOf(IIPod* device);
    // Asks a yes-or-no question about the device; the box closes with No when the device
    // leaves while it is open.
    static QDialogButtonBox::StandardButton askWhileDeviceStays(IIPod* device, const QString& title,
                                                                const QString& text);
    // Tells the user why a run that was started did not succeed.
    void reportFailure(const TransferContact& run, const QString& failedText) const;
};

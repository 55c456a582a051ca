#ifndef CORVANE_SIMDEVICE_PIMSAMPLEDATA_H
#define CORVANE_SIMDEVICE_PIMSAMPLEDATA_H

#include <QByteArray>
#include <QString>

// The personal data "populate" gives a simulated device: contacts with several numbers,
// addresses, dates, photos and names in many scripts, conversations with picture and
// video attachments, and a call history. video may be empty (no video attachment then).
namespace PimSampleData {

bool writeContacts(const QString& deviceFolder, QString* error);
bool writeMessages(const QString& deviceFolder, const QByteArray& picture, const QByteArray& video, qint64 now,
                   QString* error);
bool writeCalls(const QString& deviceFolder, qint64 now, QString* error);

} // namespace PimSampleData

#endif

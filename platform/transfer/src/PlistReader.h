#ifndef TRANSFER_PLISTREADER_H
#define TRANSFER_PLISTREADER_H

#include <QByteArray>
#include <QVariant>

// A small reader for XML property lists: dict -> QVariantMap, array -> QVariantList,
// string/key -> QString, integer -> qlonglong, real -> double, true/false -> bool.
namespace PlistReader {

QVariant parse(const QByteArray& xml, bool* ok);

}

#endif

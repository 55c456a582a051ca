#ifndef TRANSFER_VCARDCODEC_H
#define TRANSFER_VCARDCODEC_H

#include "PimStore.h"

#include <QByteArray>
#include <QList>
#include <QString>

// vCard text of contacts. Reads versions 2.1 (quoted-printable, character sets, bare type
// words), 3.0 (folded lines, base64 photos) and 4.0 (data URIs, typed values, dates without
// a year); writes version 3.0 in UTF-8 with CRLF line ends and lines folded at 75 octets.
namespace VCardCodec {

// False with a reason when the text holds no card, a card without END, text outside a
// card, or text that is not in the declared (or, without one, UTF-8) encoding.
bool read(const QByteArray& data, QList<PimStore::Contact>* out, QString* error);
QByteArray write(const PimStore::Contact& contact);

} // namespace VCardCodec

#endif

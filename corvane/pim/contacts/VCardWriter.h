#pragma once

#include <QByteArray>
#include <QModelIndexList>
#include <QString>

#include <functional>

struct ContactFieldNode;
struct ContactNode;

// Writes contact records as vCard 2.1: all given contacts into one UTF-8 file with the
// texts quoted-printable encoded, or one file per contact in the local code page with
// plain texts. Photos come from the page's source through photoOf (the JPEG bytes of a
// contact's photo, empty when it has none).
class VCardWriter
{
public:
    using PhotoSource = std::function<QByteArray(int contactId)>;

    explicit VCardWriter(PhotoSource photoOf);

    // rows: ContactModel source indexes whose pointer role holds a ContactNode; only: a
    // pointer value, when not 0 every other row is passed over. False when there are no
    // rows or a file cannot be opened.
    bool writeToFile(const QModelIndexList& rows, const QString& path, quintptr only) const;
    bool writeToFolder(const QModelIndexList& rows, const QString& folder, quintptr only) const;

    // Each byte of 0x80 and above as "=XX"; every other byte as it is.
    static QString quotedPrintable(const char* utf8);
    static QString addressValue(const ContactFieldNode* first);
    static QString addressValueQuoted(const ContactFieldNode* first);
    // The card of one contact; encoded: the single-file form.
    QString card(const ContactNode* node, bool encoded) const;

private:
    PhotoSource m_photoOf;
};

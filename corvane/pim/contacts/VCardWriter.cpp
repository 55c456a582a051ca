#include "pim/contacts/VCardWriter.h"

#include "device/utils/SharedUtils.h"
#include "pim/contacts/ContactModel.h"

#include <transfer/PimRecords.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringConverter>
#include <QTextStream>

namespace {

QString text(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

QString value(const char* s, bool encoded) { return encoded ? VCardWriter::quotedPrintable(s) : text(s); }

// Seconds since 2001-01-01 00:00 local time, whole days toward zero, as MM/dd/yyyy.
QString dateOf(const char* seconds)
{
    const double secs = text(seconds).toDouble();
    const qint64 days = qint64(secs / 86400.0);
    const QDateTime base(QDate(2001, 1, 1), QTime(0, 0));
    return base.addDays(days).toString(QStringLiteral("MM/dd/yyyy"));
}

struct TypeWord
{
    const char* label;
    const char* word;
    const char* second; // replaces the second word when set
};

const TypeWord kTypeWords[] = {{"_$!<Mobile>!$_", "CELL", nullptr},
                               {"iPhone", "X-iPhone", nullptr},
                               {"_$!<Home>!$_", "HOME", nullptr},
                               {"_$!<Work>!$_", "WORK", nullptr},
                               {"_$!<Anniversary>!$_", "anniversary", nullptr},
                               {"_$!<Other>!$_", "X-OTHER", nullptr},
                               {"_$!<Main>!$_", "PREF", nullptr},
                               {"_$!<HomeFAX>!$_", "HOME", "FAX"},
                               {"_$!<WorkFAX>!$_", "WORK", "FAX"},
                               {"_$!<Pager>!$_", "PAGER", nullptr},
                               {"_$!<HomePage>!$_", "home page", nullptr}};

QString address(const ContactFieldNode* first, bool encoded)
{
    if (!first || !first->key)
        return QString();
    const QByteArray firstKey(first->key);
    if (firstKey == "service" || firstKey == "username")
        return QString();
    QString street, zip, city, state, country;
    QByteArray key;
    for (const ContactFieldNode* f = first; f; f = f->next) {
        if (f->key)
            key = QByteArray(f->key);
        const QString v = value(f->value, encoded);
        if (key == "Street")
            street = v;
        else if (key == "ZIP")
            zip = v;
        else if (key == "City")
            city = v;
        else if (key == "State")
            state = v;
        else if (key == "Country")
            country = v;
    }
    return QStringLiteral(";;") + street + QLatin1Char(';') + city + QLatin1Char(';') + state + QLatin1Char(';') + zip
           + QLatin1Char(';') + country;
}

} // namespace

VCardWriter::VCardWriter(PhotoSource photoOf)
    : m_photoOf(std::move(photoOf))
{
}

QString VCardWriter::quotedPrintable(const char* utf8)
{
    QString out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8 ? utf8 : ""); *p; ++p) {
        if (*p >= 0x80)
            out += QStringLiteral("=%1").arg(uint(*p), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QLatin1Char(char(*p));
    }
    return out;
}

QString VCardWriter::addressValue(const ContactFieldNode* first) { return address(first, false); }

QString VCardWriter::addressValueQuoted(const ContactFieldNode* first) { return address(first, true); }

QString VCardWriter::card(const ContactNode* node, bool encoded) const
{
    const ContactRecord* r = node->record;
    static const ContactRecord empty{};
    if (!r)
        r = &empty;
    const QString qp = QStringLiteral(";ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8");
    QString out = QStringLiteral("BEGIN:VCARD\nVERSION:2.1\n");
    // The name parts are joined as they are, so a part holding a placeholder stays itself.
    out += QStringLiteral("N") + (encoded ? qp : QString()) + QLatin1Char(':') + value(r->lastName, encoded)
           + QLatin1Char(';') + value(r->firstName, encoded) + QLatin1Char(';') + value(r->middleName, encoded)
           + QLatin1Char(';') + value(r->prefix, encoded) + QLatin1Char(';') + value(r->suffix, encoded)
           + QLatin1Char('\n');
    if (r->nickname)
        out += QStringLiteral("NICKNAME") + (encoded ? qp : QString()) + QLatin1Char(':') + value(r->nickname, encoded)
               + QLatin1Char('\n');
    if (r->organization || r->department)
        out += QStringLiteral("ORG") + (encoded ? qp : QString()) + QLatin1Char(':') + value(r->organization, encoded)
               + QLatin1Char(';') + value(r->department, encoded) + QLatin1Char('\n');
    if (r->jobTitle)
        out += QStringLiteral("TITLE") + (encoded ? qp : QString()) + QLatin1Char(':') + value(r->jobTitle, encoded)
               + QLatin1Char('\n');
    if (r->birthday)
        out += QStringLiteral("BDAY:") + dateOf(r->birthday) + QLatin1Char('\n');
    if (r->notes)
        out += QStringLiteral("NOTE") + (encoded ? qp : QString()) + QLatin1Char(':') + value(r->notes, encoded)
               + QLatin1Char('\n');
    for (const ContactPropertyNode* n = node->firstProperty; n; n = n->next) {
        const ContactProperty* p = n->property;
        if (!p || p->type == ContactPropertyDate || p->type == ContactPropertyIm || p->type == 16
            || p->type == ContactPropertyUrl)
            continue;
        QString name;
        if (p->type == ContactPropertyPhone)
            name = QStringLiteral("TEL");
        else if (p->type == ContactPropertyEmail)
            name = QStringLiteral("EMAIL");
        else if (p->type == ContactPropertyAddress)
            name = encoded ? QStringLiteral("ADR") + qp : QStringLiteral("ADR");
        QString second = p->type == ContactPropertyPhone ? QStringLiteral("VOICE") : QString();
        QString word;
        const QByteArray label(p->rawLabel ? p->rawLabel : "");
        for (const TypeWord& t : kTypeWords) {
            if (p->rawLabel && label == t.label) {
                word = QLatin1String(t.word);
                if (t.second)
                    second = QLatin1String(t.second);
                break;
            }
        }
        const QString v = p->firstField ? address(p->firstField, encoded) : value(p->value, encoded);
        out += name + QLatin1Char(';') + word + (second.isEmpty() ? QString() : QLatin1Char(';') + second)
               + QLatin1Char(':') + v + QLatin1Char('\n');
    }
    const QByteArray photo = m_photoOf && r->id ? m_photoOf(r->id) : QByteArray();
    if (!photo.isEmpty()) {
        out += QStringLiteral("PHOTO;TYPE=JPEG;ENCODING=BASE64:\n");
        const QByteArray base64 = photo.toBase64();
        for (qsizetype i = 0; i < base64.size(); i += 64)
            out += QString::fromLatin1(base64.mid(i, 64)) + QLatin1Char('\n');
    }
    out += QStringLiteral("END:VCARD\n\n");
    return out;
}

bool VCardWriter::writeToFile(const QModelIndexList& rows, const QString& path, quintptr only) const
{
    if (rows.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    for (const QModelIndex& row : rows) {
        const quintptr pointer = quintptr(row.data(ContactModel::ContactPointerRole).toULongLong());
        if (!pointer || (only && pointer != only))
            continue;
        out << card(reinterpret_cast<const ContactNode*>(pointer), true);
    }
    out.flush();
    return file.error() == QFileDevice::NoError;
}

bool VCardWriter::writeToFolder(const QModelIndexList& rows, const QString& folder, quintptr only) const
{
    if (rows.isEmpty())
        return false;
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    for (const QModelIndex& row : rows) {
        const quintptr pointer = quintptr(row.data(ContactModel::ContactPointerRole).toULongLong());
        if (!pointer || (only && pointer != only))
            continue;
        const auto* node = reinterpret_cast<const ContactNode*>(pointer);
        // A name that holds a path separator would write outside the folder.
        QString name = safeFileName(ContactModel::recordDisplayName(node->record));
        // A contact without a name would give a hidden ".vcf".
        if (name.isEmpty())
            name = QStringLiteral("no_name");
        QFile file(uniqueFilePath(folder + QLatin1Char('/') + name + QStringLiteral(".vcf")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        QTextStream out(&file);
        out.setEncoding(QStringConverter::System);
        out << card(node, false);
    }
    return true;
}

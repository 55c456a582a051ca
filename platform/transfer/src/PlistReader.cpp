#include "PlistReader.h"

#include <QXmlStreamReader>

namespace PlistReader {

static QVariant readValue(QXmlStreamReader& xml, bool* ok, int depth);

static QVariant readDict(QXmlStreamReader& xml, bool* ok, int depth)
{
    QVariantMap map;
    QString key;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("key")) {
            key = xml.readElementText();
        } else {
            map.insert(key, readValue(xml, ok, depth + 1));
            if (!*ok)
                return QVariant();
        }
    }
    return map;
}

static QVariant readValue(QXmlStreamReader& xml, bool* ok, int depth)
{
    if (depth > 64) { // a hostile document cannot exhaust the stack
        *ok = false;
        return QVariant();
    }
    const auto name = xml.name();
    if (name == QLatin1String("dict"))
        return readDict(xml, ok, depth);
    if (name == QLatin1String("array")) {
        QVariantList list;
        while (xml.readNextStartElement()) {
            list.append(readValue(xml, ok, depth + 1));
            if (!*ok)
                return QVariant();
        }
        return list;
    }
    if (name == QLatin1String("true") || name == QLatin1String("false")) {
        const bool value = name == QLatin1String("true");
        xml.skipCurrentElement();
        return value;
    }
    if (name == QLatin1String("integer"))
        return xml.readElementText().trimmed().toLongLong();
    if (name == QLatin1String("real"))
        return xml.readElementText().trimmed().toDouble();
    if (name == QLatin1String("string") || name == QLatin1String("date") || name == QLatin1String("data"))
        return xml.readElementText();
    xml.skipCurrentElement();
    return QVariant();
}

QVariant parse(const QByteArray& data, bool* ok)
{
    *ok = false;
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist"))
        return QVariant();
    if (!xml.readNextStartElement())
        return QVariant();
    bool good = true;
    const QVariant value = readValue(xml, &good, 0);
    *ok = good && !xml.hasError();
    return *ok ? value : QVariant();
}

} // namespace PlistReader

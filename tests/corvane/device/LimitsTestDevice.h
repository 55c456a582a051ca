#pragma once

// A device for the support-check and report tests: it has a generation, an OS version
// and a report text, and evaluates limits documents the way the device library does
// (the row of its generation and version gives INPUT and DOCTOR). Everything else
// answers "nothing".

#include "InertTestDevice.h"

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QMutex>
#include <QString>

#include <cstring>

class LimitsTestDevice : public InertTestDevice
{
public:
    LimitsTestDevice(const QString& generation, const QString& os, const QByteArray& report = QByteArray())
        : m_generation(generation)
        , m_os(os)
        , m_report(report)
    {
    }

    bool checkVersionLimits(const char* data, int size, int limits[2]) override
    {
        const QByteArray document(data, size);
        {
            QMutexLocker lock(&m_mutex);
            m_evaluated << document;
        }
        QDomDocument doc;
        if (!doc.setContent(document))
            return false;
        const QDomNodeList keys = doc.elementsByTagName(QStringLiteral("key"));
        for (int i = 0; i < keys.size(); ++i) {
            const QDomElement key = keys.at(i).toElement();
            if (key.text() != m_generation)
                continue;
            const QDomElement rows = key.nextSiblingElement(QStringLiteral("array"));
            for (QDomElement row = rows.firstChildElement(QStringLiteral("dict")); !row.isNull();
                 row = row.nextSiblingElement(QStringLiteral("dict"))) {
                int input = -1, doctor = -1;
                QString version;
                for (QDomElement k = row.firstChildElement(QStringLiteral("key")); !k.isNull();
                     k = k.nextSiblingElement(QStringLiteral("key"))) {
                    const QDomElement value = k.nextSiblingElement();
                    if (k.text() == QLatin1String("IOSVERSION"))
                        version = value.text();
                    else if (k.text() == QLatin1String("INPUT"))
                        input = value.tagName() == QLatin1String("true") ? 1 : 0;
                    else if (k.text() == QLatin1String("DOCTOR"))
                        doctor = value.tagName() == QLatin1String("true") ? 1 : 0;
                }
                if (version == m_os && input >= 0 && doctor >= 0) {
                    limits[0] = input;
                    limits[1] = doctor;
                    return true;
                }
            }
        }
        return false;
    }

    QList<QByteArray> evaluated() const
    {
        QMutexLocker lock(&m_mutex);
        return m_evaluated;
    }

    bool generation(wchar_t* buffer, int len) override { return copy(m_generation, buffer, len); }
    bool osVersion(wchar_t* buffer, int len) override { return copy(m_os, buffer, len); }
    bool deviceReport(char* buffer, int len) override
    {
        if (m_report.isNull() || m_report.size() >= len)
            return false;
        std::memcpy(buffer, m_report.constData(), size_t(m_report.size()));
        return true;
    }

private:
    static bool copy(const QString& text, wchar_t* buffer, int len)
    {
        if (text.size() >= len)
            return false;
        const int n = text.toWCharArray(buffer);
        buffer[n] = 0;
        return true;
    }

    QString m_generation;
    QString m_os;
    QByteArray m_report;
    mutable QMutex m_mutex;
    QList<QByteArray> m_evaluated;
};

// A limits document with one row per (generation, version, input, doctor).
struct LimitsRow
{
    QString generation;
    QString version;
    bool input;
    bool doctor;
};

inline QByteArray limitsDocument(const QList<LimitsRow>& rows)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                     "<plist version=\"1.0\"><dict><key>Infomations</key><array><dict>\n";
    for (const LimitsRow& row : rows) {
        out += "<key>" + row.generation.toUtf8() + "</key><array><dict><key>IOSVERSION</key><string>"
               + row.version.toUtf8() + "</string><key>INPUT</key>" + (row.input ? "<true/>" : "<false/>")
               + "<key>DOCTOR</key>" + (row.doctor ? "<true/>" : "<false/>") + "</dict></array>\n";
    }
    out += "</dict></array></dict></plist>\n";
    return out;
}

#include "device/log/Logging.h"

Q_LOGGING_CATEGORY(lcCorvaneDevice, "corvane.device", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCorvaneShell, "corvane.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCorvaneTracks, "corvane.tracks", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCorvaneTransfer, "corvane.transfer", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCorvanePim, "corvane.pim", QtInfoMsg)

QString logSafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default:
            // C0 and C1 controls, DEL, and the Unicode line and paragraph separators.
            if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
                out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

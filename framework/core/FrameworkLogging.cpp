#include "FrameworkLogging.h"

Q_LOGGING_CATEGORY(lcFrameworkResources, "corvane.framework.resources", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFrameworkProduct, "corvane.framework.product", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFrameworkSettings, "corvane.framework.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFrameworkUpdate, "corvane.framework.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFrameworkInstance, "corvane.framework.instance", QtInfoMsg)

QString FrameworkLogging::escaped(const QString& text, int maxLength)
{
    QString out;
    const qsizetype shown = qMin<qsizetype>(text.size(), qMax(0, maxLength));
    out.reserve(shown + 8);
    for (qsizetype i = 0; i < shown; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\\': out += QLatin1String("\\\\"); break;
        default:
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    if (shown < text.size())
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return out;
}

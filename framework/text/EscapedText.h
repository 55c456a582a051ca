#pragma once

// Text from outside (a device, a server, a file) made fit for one log line, for every
// part of the program: line breaks, tabs and every other control character are written
// as escapes, so that such text can never fake a line of its own or reach a terminal.
// Header-only, on Qt Core alone, so that the library layers under platform/ share it too.

#include <QChar>
#include <QString>

namespace EscapedText {

enum class Notation {
    // The developers' log categories: the backslash doubled, so that every escape reads
    // back unambiguously; control and format characters and the line and paragraph
    // separators as \uXXXX.
    Developer,
    // The product's diagnostic log, in the form its readers know: the backslash kept (it
    // is common in paths), controls as \xXX, the line and paragraph separators as \uXXXX.
    LogFile,
};

// The text escaped in that notation, cut to maxLength characters when maxLength is not
// negative (the cut is said at the end).
inline QString escaped(const QString& text, Notation notation = Notation::Developer, qsizetype maxLength = -1)
{
    const qsizetype shown = maxLength < 0 ? text.size() : qMin(text.size(), maxLength);
    QString out;
    out.reserve(shown + 8);
    for (qsizetype i = 0; i < shown; ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u == u'\n')
            out += QLatin1String("\\n");
        else if (u == u'\r')
            out += QLatin1String("\\r");
        else if (u == u'\t')
            out += QLatin1String("\\t");
        else if (u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else if (notation == Notation::LogFile && (u < 0x20 || (u >= 0x7f && u < 0xa0)))
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else if (notation == Notation::Developer && u == u'\\')
            out += QLatin1String("\\\\");
        else if (notation == Notation::Developer
                 && (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format))
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    if (shown < text.size())
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return out;
}

} // namespace EscapedText

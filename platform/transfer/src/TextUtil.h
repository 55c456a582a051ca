#ifndef TRANSFER_TEXTUTIL_H
#define TRANSFER_TEXTUTIL_H

#include "EscapedText.h"

#include <QByteArray>
#include <QString>

namespace TextUtil {

// Writes text into a caller buffer of len wide characters. Fails (leaving an empty text)
// when the buffer is missing or too small, or when the text is empty.
bool putWide(const QString& text, wchar_t* buffer, int len);
// Same for a UTF-8 buffer of len bytes.
bool putUtf8(const QString& text, char* buffer, int len);
QString fromWide(const wchar_t* text);
QString fromUtf8(const char* text);
// The text with line breaks and other control characters written as escapes ("\n",
// "\r", "\t", "\xHH", "\u2028"), so text from outside stays on one line of a log.
inline QString escapedForLog(const QString& text) { return EscapedText::escaped(text, EscapedText::Notation::LogFile); }
// malloc'ed copies, for buffers the caller frees with free().
char* dupUtf8(const QString& text);

} // namespace TextUtil

#endif

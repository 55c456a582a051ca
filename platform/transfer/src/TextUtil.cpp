/*
 * Converts between QString and the plain character buffers of callers. The put functions convert
 * first and copy the result only when it fits whole with its terminator, so a text is refused
 * rather than cut.
 */
#include "TextUtil.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace TextUtil {

bool putWide(const QString& text, wchar_t* buffer, int len)
{
    if (!buffer || len <= 0)
        return false;
    const std::wstring wide = text.toStdWString();
    // The terminator needs a place too: five characters fit a len of 6 but not of 5.
    if (wide.empty() || wide.size() + 1 > size_t(len)) {
        buffer[0] = L'\0';
        return false;
    }
    std::memcpy(buffer, wide.data(), wide.size() * sizeof(wchar_t));
    buffer[wide.size()] = L'\0';
    return true;
}

bool putUtf8(const QString& text, char* buffer, int len)
{
    if (!buffer || len <= 0)
        return false;
    const QByteArray utf8 = text.toUtf8();
    // This counts bytes: a single "é" takes two and needs a len of 3.
    if (utf8.isEmpty() || utf8.size() + 1 > len) {
        buffer[0] = '\0';
        return false;
    }
    std::memcpy(buffer, utf8.constData(), size_t(utf8.size()));
    buffer[utf8.size()] = '\0';
    return true;
}

QString fromWide(const wchar_t* text) { return text ? QString::fromWCharArray(text) : QString(); }

QString fromUtf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

char* dupUtf8(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // An empty text still gets one byte for its terminator, so null means that malloc failed.
    char* copy = static_cast<char*>(std::malloc(size_t(utf8.size()) + 1));
    if (!copy)
        return nullptr;
    std::memcpy(copy, utf8.constData(), size_t(utf8.size()));
    copy[utf8.size()] = '\0';
    return copy;
}

} // namespace TextUtil

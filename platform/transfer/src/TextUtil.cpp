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

QString escapedForLog(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            out += QLatin1String("\\n");
        else if (u == u'\r')
            out += QLatin1String("\\r");
        else if (u == u'\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

char* dupUtf8(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    char* copy = static_cast<char*>(std::malloc(size_t(utf8.size()) + 1));
    if (!copy)
        return nullptr;
    std::memcpy(copy, utf8.constData(), size_t(utf8.size()));
    copy[utf8.size()] = '\0';
    return copy;
}

} // namespace TextUtil

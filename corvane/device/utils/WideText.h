#pragma once

#include <QString>

#include <cwchar>
#include <memory>

// A QString of exactly the text's length. Qt's general conversion reserves room for a
// surrogate pair per character and keeps it, which doubles what a kept text costs; a
// text of characters below the surrogate range (nearly all) is copied straight.
inline QString wideTextToString(const wchar_t* text)
{
    const size_t length = std::wcslen(text);
    if (length == 0 || sizeof(wchar_t) != 4)
        return QString::fromWCharArray(text, qsizetype(length));
    QString result(qsizetype(length), Qt::Uninitialized);
    QChar* out = result.data();
    for (size_t i = 0; i < length; ++i) {
        const auto code = quint32(text[i]);
        if (code >= 0xD800) {
            QString general = QString::fromWCharArray(text, qsizetype(length));
            general.squeeze();
            return general;
        }
        out[i] = QChar(char16_t(code));
    }
    return result;
}

// Reads a text the device library writes into a caller buffer. The getter is first
// given a zeroed buffer of Length + 1 wide characters with Length passed as its size;
// the library refuses a buffer too small for the text, so on a refusal the buffer
// grows (doubling, up to maxWideTextLength characters) and the getter is asked again.
// Empty when the getter fails at every size (also for an empty text).
inline constexpr int maxWideTextLength = 32768;

template <int Length, typename Getter>
inline QString readWideText(Getter&& getter)
{
    static_assert(Length > 0 && Length <= maxWideTextLength, "a first buffer within the limit");
    wchar_t first[Length + 1] = {};
    if (getter(first, Length)) {
        first[Length] = 0;
        return wideTextToString(first);
    }
    for (int length = Length * 2; length <= maxWideTextLength * 2; length *= 2) {
        const int size = length < maxWideTextLength ? length : maxWideTextLength;
        // Not zero-filled: only the terminators matter, and refusals are the common case.
        std::unique_ptr<wchar_t[]> buffer(new wchar_t[size_t(size) + 1]);
        buffer[0] = 0;
        buffer[size_t(size)] = 0;
        if (getter(buffer.get(), size)) {
            buffer[size_t(size)] = 0;
            return wideTextToString(buffer.get());
        }
        if (size == maxWideTextLength)
            break;
    }
    return QString();
}

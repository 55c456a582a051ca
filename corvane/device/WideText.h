#pragma once

#include <QString>

#include <algorithm>

// Reads a text the device library writes into a caller buffer: a zeroed buffer of
// Length + 1 wide characters, Length passed as its size. Empty when the getter fails.
template <int Length, typename Getter>
inline QString readWideText(Getter&& getter)
{
    wchar_t buffer[Length + 1];
    std::fill(buffer, buffer + Length + 1, wchar_t(0));
    if (!getter(buffer, Length))
        return QString();
    buffer[Length] = 0;
    return QString::fromWCharArray(buffer);
}

#pragma once

#include <algorithm>
#include <initializer_list>

// Whether an item type (or any other code) is one of a few listed ones.
inline bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

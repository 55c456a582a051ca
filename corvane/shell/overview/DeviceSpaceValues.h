#pragma once

// One reading of a device's capacity, in the device library's unit (kilobytes).
// The reading fills every value except others, which the overview page computes.
struct DeviceSpaceValues
{
    double total = 0.0;
    double audio = 0.0;
    double video = 0.0;
    double photos = 0.0;
    double books = 0.0;
    double others = 0.0;
    double free = 0.0;
};

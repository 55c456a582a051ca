#pragma once

// A device's capacity by media category, each value a fraction of the total capacity.
// The owner may pass values outside 0 to 1, infinities and not-a-number values (a total
// of 0); the capacity graph sorts them out.
struct CapacityDistribution
{
    double audio = 0.0;
    double others = 0.0; // the total less the five other values
    double video = 0.0;
    double photos = 0.0;
    double books = 0.0;
    double free = 0.0;
};

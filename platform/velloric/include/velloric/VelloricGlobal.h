/*
 * Gives marked classes default symbol visibility, whether building or using the library.
 */
#pragma once

#if defined(VELLORIC_BUILDING_LIBRARY)
#define VELLORIC_EXPORT __attribute__((visibility("default")))
#else
#define VELLORIC_EXPORT __attribute__((visibility("default")))
#endif

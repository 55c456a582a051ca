#pragma once

// Export macro of the profile library: what the application calls carries it.
#define PRANDEL_EXPORT __attribute__((visibility("default")))

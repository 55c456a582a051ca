#pragma once

// Export macro of the media library: what the application calls carries it.
#define MIPSORA_EXPORT __attribute__((visibility("default")))

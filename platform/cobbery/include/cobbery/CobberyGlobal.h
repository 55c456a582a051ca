#pragma once

// Export macro of the media widgets library: what the application calls carries it.
#define COBBERY_EXPORT __attribute__((visibility("default")))

#pragma once

#include "FrameworkGlobal.h"

#include <cstdint>

// DES (FIPS 46-3) with a single key in electronic-codebook mode: every 8-byte block
// is processed on its own, in place, with no chaining, no IV and no padding scheme.
// The product documents are shipped enciphered this way.
//
// The key is the first 8 bytes of the key string; the lowest bit of each byte is the
// DES parity bit and is ignored. The schedule is rebuilt on every call, so one object
// can be used for both directions and carries no state between calls.
class FRAMEWORK_EXPORT DesCipher
{
public:
    DesCipher();

    // Both return 1 on success, 0 (touching nothing) when data is null or
    // blockCount is below 1. key must hold at least 8 bytes.
    int encipher(const char* key, unsigned char* data, int blockCount);
    int decipher(const char* key, unsigned char* data, int blockCount);

private:
    void makeSchedule(const unsigned char* key, bool decipher);
    void processBlock(unsigned char* block) const;
    int run(const char* key, unsigned char* data, int blockCount, bool decipher);

    // 16 rounds, two words per round; each word holds four of the six-bit subkey
    // groups, aligned with the S-box lookups that consume them.
    std::uint32_t m_schedule[32];
};

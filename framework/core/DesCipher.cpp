#include "DesCipher.h"

#include <array>

namespace {

// Tables of FIPS 46-3; bit positions count from 1 = most significant bit.

constexpr unsigned char kInitialPermutation[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                                   62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                                   57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                                   61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr unsigned char kPermutationP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                             2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

constexpr unsigned char kSBoxes[8][64] = {
        {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
         13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
         3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
        {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
         8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
         9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
        {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
         6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
         5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
        {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
         0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
         5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
        {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
         13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
         6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
        {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
         9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
         1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
        {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
         1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
         0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
        {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
         7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
         15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11}};

constexpr unsigned char kPermutedChoice1[56] = {
        57, 49, 41, 33, 25, 17, 9,  1, 58, 50, 42, 34, 26, 18, 10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
        63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12, 4};

constexpr unsigned char kPermutedChoice2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                                26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                                51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// Left rotations of both key registers before each round, counted from the start.
constexpr unsigned char kCumulativeShifts[16] = {1, 2, 4, 6, 8, 10, 12, 14, 15, 17, 19, 21, 23, 25, 27, 28};

// Picks bits of a value whose bit 1 is bit (width - 1); the result has as many bits
// as the table has entries, the first entry becoming its most significant bit.
template <std::size_t N>
std::uint64_t permute(std::uint64_t value, int width, const unsigned char (&table)[N])
{
    std::uint64_t result = 0;
    for (std::size_t i = 0; i < N; ++i)
        result = (result << 1) | ((value >> (width - table[i])) & 1u);
    return result;
}

struct Tables
{
    // S-box j's output already moved to its place by P, indexed by the six input bits.
    std::array<std::array<std::uint32_t, 64>, 8> sp{};
    unsigned char finalPermutation[64]{};

    Tables()
    {
        for (int box = 0; box < 8; ++box) {
            for (int v = 0; v < 64; ++v) {
                const int row = ((v >> 4) & 2) | (v & 1);
                const int column = (v >> 1) & 0xf;
                const std::uint32_t placed = std::uint32_t(kSBoxes[box][row * 16 + column]) << (28 - 4 * box);
                sp[box][v] = std::uint32_t(permute(placed, 32, kPermutationP));
            }
        }
        for (int i = 0; i < 64; ++i)
            finalPermutation[kInitialPermutation[i] - 1] = static_cast<unsigned char>(i + 1);
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

std::uint32_t rotateLeft(std::uint32_t v, int n)
{
    n &= 31;
    return n == 0 ? v : (v << n) | (v >> (32 - n));
}

std::uint32_t rotateLeft28(std::uint32_t v, int n)
{
    n %= 28;
    return ((v << n) | (v >> (28 - n))) & 0x0fffffffu;
}

} // namespace

DesCipher::DesCipher()
    : m_schedule{}
{
}

int DesCipher::encipher(const char* key, unsigned char* data, int blockCount)
{
    return run(key, data, blockCount, false);
}

int DesCipher::decipher(const char* key, unsigned char* data, int blockCount)
{
    return run(key, data, blockCount, true);
}

int DesCipher::run(const char* key, unsigned char* data, int blockCount, bool decipher)
{
    if (!data || !key || blockCount < 1)
        return 0;
    makeSchedule(reinterpret_cast<const unsigned char*>(key), decipher);
    for (int i = 0; i < blockCount; ++i)
        processBlock(data + 8 * i);
    return 1;
}

void DesCipher::makeSchedule(const unsigned char* key, bool decipher)
{
    std::uint64_t k = 0;
    for (int i = 0; i < 8; ++i)
        k = (k << 8) | key[i];
    // PC-1 never selects the parity bits (8, 16, ... 64), so they are ignored here.
    const std::uint64_t cd = permute(k, 64, kPermutedChoice1);
    const std::uint32_t c = std::uint32_t(cd >> 28) & 0x0fffffffu;
    const std::uint32_t d = std::uint32_t(cd) & 0x0fffffffu;

    for (int round = 0; round < 16; ++round) {
        const int shift = kCumulativeShifts[round];
        const std::uint64_t shifted = (std::uint64_t(rotateLeft28(c, shift)) << 28) | rotateLeft28(d, shift);
        const std::uint64_t subkey = permute(shifted, 56, kPermutedChoice2);
        const int slot = decipher ? 15 - round : round;
        // Even groups (S1, S3, S5, S7) in the first word, odd ones in the second,
        // one group per byte.
        std::uint32_t even = 0;
        std::uint32_t odd = 0;
        for (int group = 0; group < 8; ++group) {
            const std::uint32_t bits = std::uint32_t(subkey >> (42 - 6 * group)) & 0x3fu;
            if (group % 2 == 0)
                even |= bits << (24 - 4 * group);
            else
                odd |= bits << (24 - 4 * (group - 1));
        }
        m_schedule[2 * slot] = even;
        m_schedule[2 * slot + 1] = odd;
    }
}

void DesCipher::processBlock(unsigned char* block) const
{
    const Tables& t = tables();
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | block[i];
    v = permute(v, 64, kInitialPermutation);
    std::uint32_t left = std::uint32_t(v >> 32);
    std::uint32_t right = std::uint32_t(v);

    for (int round = 0; round < 16; ++round) {
        const std::uint32_t even = m_schedule[2 * round];
        const std::uint32_t odd = m_schedule[2 * round + 1];
        std::uint32_t f = 0;
        for (int group = 0; group < 8; ++group) {
            // Expansion E: group j takes bits 4j .. 4j+5 of the right half, bit 0 being bit 32.
            const std::uint32_t expanded = (rotateLeft(right, 4 * group - 1) >> 26) & 0x3fu;
            const std::uint32_t keyBits =
                    group % 2 == 0 ? (even >> (24 - 4 * group)) & 0x3fu : (odd >> (24 - 4 * (group - 1))) & 0x3fu;
            f |= t.sp[group][expanded ^ keyBits];
        }
        const std::uint32_t next = left ^ f;
        left = right;
        right = next;
    }

    // Pre-output block: right half first.
    v = (std::uint64_t(right) << 32) | left;
    v = permute(v, 64, t.finalPermutation);
    for (int i = 7; i >= 0; --i) {
        block[i] = static_cast<unsigned char>(v & 0xffu);
        v >>= 8;
    }
}

// Lengths of runs of one byte value, read eight bytes at a time: the GIF
// encoder's pictures are mostly long runs, and stepping through them a byte
// at a time costs more than the rest of its work.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// How many of the count bytes from `from` on (backwards: just before it,
// counted back from from - 1) equal value, up to the first that does not.
template <bool backwards>
std::size_t runOfByte(const std::uint8_t* from, std::size_t count, std::uint8_t value) {
    constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
    // Which end of a word read from memory holds the byte nearest `from`.
    constexpr bool nearestLow = (std::endian::native == std::endian::little) != backwards;
    const std::uint64_t repeated = kEveryByte * value;
    std::size_t n = 0;
    for (; n + 8 <= count; n += 8) {
        std::uint64_t word;
        std::memcpy(&word, backwards ? from - n - 8 : from + n, 8);
        const std::uint64_t differs = word ^ repeated;
        if (differs != 0) {
            const int bit = nearestLow ? std::countr_zero(differs) : std::countl_zero(differs);
            return n + static_cast<std::size_t>(bit / 8);
        }
    }
    while (n < count &&
           (backwards ? from[-1 - static_cast<std::ptrdiff_t>(n)] : from[n]) == value) {
        ++n;
    }
    return n;
}

inline std::size_t runLength(const std::uint8_t* run, std::size_t count, std::uint8_t value) {
    return runOfByte<false>(run, count, value);
}

inline std::size_t runLengthBefore(const std::uint8_t* end, std::size_t count, std::uint8_t value) {
    return runOfByte<true>(end, count, value);
}

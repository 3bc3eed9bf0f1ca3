// Lengths of runs of one byte value, read eight bytes at a time: the GIF
// encoder's pictures are mostly long runs, and stepping through them a byte
// at a time costs more than the rest of its work.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// How many of the count bytes from run on equal value, before the first that
// does not.
inline std::size_t runLength(const std::uint8_t* run, std::size_t count, std::uint8_t value) {
    constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
    const std::uint64_t repeated = kEveryByte * value;
    std::size_t n = 0;
    for (; n + 8 <= count; n += 8) {
        std::uint64_t word;
        std::memcpy(&word, run + n, 8);
        const std::uint64_t differs = word ^ repeated;
        if (differs != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(differs)
                                                                       : std::countl_zero(differs);
            return n + static_cast<std::size_t>(bit / 8);
        }
    }
    while (n < count && run[n] == value) {
        ++n;
    }
    return n;
}

// How many of the count bytes just before end equal value, counted back from
// end - 1 to the first that does not.
inline std::size_t runLengthBefore(const std::uint8_t* end, std::size_t count, std::uint8_t value) {
    constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
    const std::uint64_t repeated = kEveryByte * value;
    std::size_t n = 0;
    for (; n + 8 <= count; n += 8) {
        std::uint64_t word;
        std::memcpy(&word, end - n - 8, 8);
        const std::uint64_t differs = word ^ repeated;
        if (differs != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countl_zero(differs)
                                                                       : std::countr_zero(differs);
            return n + static_cast<std::size_t>(bit / 8);
        }
    }
    while (n < count && end[-1 - static_cast<std::ptrdiff_t>(n)] == value) {
        ++n;
    }
    return n;
}

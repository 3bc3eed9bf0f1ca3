/*
 * Writes each value as a level from 0 to 2^18 - 1 in three base-64 digits, highest first, and
 * reads such digits back by the same scale. Both directions share the alphabet and range above
 * them, so changing either alters what existing codes mean.
 */
#include "analysis/drawn_function.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kCodeDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kDigitBits = 6;
constexpr int kDigitsPerValue = 3;
constexpr double kLevels = (1 << (kDigitBits * kDigitsPerValue)) - 1;
constexpr double kLowest = -3.0;  // the values a drawing takes: the frame's y range
constexpr double kHighest = 3.0;

}  // namespace

std::string drawingCode(const std::vector<double>& values) {
    std::string code;
    for (const double value : values) {
        // Values outside the range are clamped to its ends. A 0 gives share 0.5, level 131072 and
        // the code "gAA", which reads back as about 0.00001.
        const double share =
            (std::clamp(value, kLowest, kHighest) - kLowest) / (kHighest - kLowest);
        const auto level = static_cast<long>(std::lround(share * kLevels));
        for (int d = kDigitsPerValue - 1; d >= 0; --d) {
            code += kCodeDigits[(level >> (kDigitBits * d)) & 63];
        }
    }
    return code;
}

// An empty code is read as no values. After a false return, values may still hold those before the
// bad character.
bool valuesOfDrawingCode(const std::string& code, std::vector<double>& values) {
    values.clear();
    if (code.size() % kDigitsPerValue != 0) {
        return false;
    }
    const std::string digits = kCodeDigits;
    for (std::size_t at = 0; at < code.size(); at += kDigitsPerValue) {
        long level = 0;
        for (int d = 0; d < kDigitsPerValue; ++d) {
            const std::size_t digit = digits.find(code[at + static_cast<std::size_t>(d)]);
            if (digit == std::string::npos) {
                return false;
            }
            level = (level << kDigitBits) | static_cast<long>(digit);
        }
        values.push_back(kLowest + static_cast<double>(level) / kLevels * (kHighest - kLowest));
    }
    return true;
}

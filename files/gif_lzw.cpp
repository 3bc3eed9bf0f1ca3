#include "files/gif_lzw.h"

#include <algorithm>

#include "files/byte_runs.h"

namespace {

constexpr int kTableSize = 4096;   // GIF's codes are at most 12 bits
constexpr int kMaxCodeWidth = 12;  // bits
constexpr int kSubBlockBytes = 255;
constexpr std::int16_t kNone = -1;

// Codes into sub-blocks, least significant bit first.
class CodeWriter {
  public:
    explicit CodeWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void put(int code, int width) {
        bits_ |= static_cast<std::uint32_t>(code) << pending_;
        pending_ += width;
        while (pending_ >= 8) {
            putByte(static_cast<std::uint8_t>(bits_ & 0xFF));
            bits_ >>= 8;
            pending_ -= 8;
        }
    }

    void finish() {
        if (pending_ > 0) {
            putByte(static_cast<std::uint8_t>(bits_ & 0xFF));
        }
        flushBlock();
        out_.push_back(0);  // the empty sub-block that ends the image
    }

  private:
    void putByte(std::uint8_t byte) {
        block_[length_++] = byte;
        if (length_ == kSubBlockBytes) {
            flushBlock();
        }
    }

    void flushBlock() {
        if (length_ > 0) {
            out_.push_back(static_cast<std::uint8_t>(length_));
            out_.insert(out_.end(), block_, block_ + length_);
            length_ = 0;
        }
    }

    std::vector<std::uint8_t>& out_;
    std::uint32_t bits_ = 0;
    int pending_ = 0;
    std::uint8_t block_[kSubBlockBytes] = {};
    int length_ = 0;
};

}  // namespace

std::vector<std::uint8_t> compressGifPixels(const std::vector<std::uint8_t>& values, int codeSize,
                                            std::size_t mostBytes) {
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(codeSize)};
    CodeWriter writer(out);
    const int clearCode = 1 << codeSize;
    const int endCode = clearCode + 1;
    // child[code << codeSize | value]: the code of that string and one value more.
    std::vector<std::int16_t> child(static_cast<std::size_t>(kTableSize) << codeSize, kNone);
    int nextCode = endCode + 1;
    int width = codeSize + 1;

    // As giflib does: after each code, the width grows once the next code to
    // be given out no longer fits.
    const auto emit = [&](int code) {
        writer.put(code, width);
        if (nextCode >= (1 << width) && width < kMaxCodeWidth) {
            ++width;
        }
    };

    emit(clearCode);
    if (values.empty()) {
        emit(endCode);
        writer.finish();
        return out;
    }
    // The codes of the strings that repeat one value: runCodes[v][n - 1] is
    // v repeated n times, for every n up to the longest in the table; runOf
    // and runLengthOf tell, for a code, which such string it is, if any. In a
    // run of v, the greedy match from v^n goes through each of them in turn,
    // so it can go straight to the longest the run allows.
    const std::size_t valueCount = std::size_t{1} << codeSize;
    std::vector<std::vector<std::int16_t>> runCodes(valueCount);
    std::vector<std::uint8_t> runOf(kTableSize, 0);
    std::vector<std::int16_t> runLengthOf(kTableSize, 0);
    for (std::size_t v = 0; v < valueCount; ++v) {
        runCodes[v].push_back(static_cast<std::int16_t>(v));
        runOf[v] = static_cast<std::uint8_t>(v);
        runLengthOf[v] = 1;
    }

    const std::size_t count = values.size();
    int current = values[0];
    std::size_t i = 1;
    while (i < count) {
        const std::uint8_t value = values[i];
        const int length = runLengthOf[current];
        if (length > 0 && runOf[current] == value) {
            const std::vector<std::int16_t>& run = runCodes[value];
            const std::size_t room = run.size() - static_cast<std::size_t>(length);
            if (room > 0) {
                const std::size_t steps = runLength(&values[i], std::min(room, count - i), value);
                current = run[static_cast<std::size_t>(length) + steps - 1];
                i += steps;
                continue;
            }
        }
        const std::size_t slot = (static_cast<std::size_t>(current) << codeSize) | value;
        if (child[slot] != kNone) {
            current = child[slot];
            ++i;
            continue;
        }
        emit(current);
        if (out.size() > mostBytes) {
            return {};
        }
        if (nextCode < kTableSize) {
            child[slot] = static_cast<std::int16_t>(nextCode);
            if (length > 0 && runOf[current] == value) {
                runCodes[value].push_back(static_cast<std::int16_t>(nextCode));
                runOf[nextCode] = value;
                runLengthOf[nextCode] = static_cast<std::int16_t>(length + 1);
            }
            ++nextCode;
        }
        current = value;
        ++i;
    }
    emit(current);
    emit(endCode);
    writer.finish();
    if (out.size() > mostBytes) {
        return {};
    }
    return out;
}

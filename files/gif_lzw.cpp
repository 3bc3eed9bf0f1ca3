#include "files/gif_lzw.h"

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

std::vector<std::uint8_t> compressGifPixels(const std::vector<std::uint8_t>& values, int codeSize) {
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
    int current = values[0];
    for (std::size_t i = 1; i < values.size(); ++i) {
        const std::size_t slot = (static_cast<std::size_t>(current) << codeSize) | values[i];
        if (child[slot] != kNone) {
            current = child[slot];
            continue;
        }
        emit(current);
        if (nextCode < kTableSize) {
            child[slot] = static_cast<std::int16_t>(nextCode++);
        }
        current = values[i];
    }
    emit(current);
    emit(endCode);
    writer.finish();
    return out;
}

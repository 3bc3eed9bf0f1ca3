#include "gfx/gif_lzw.h"

#include <algorithm>

namespace {

constexpr int kTableSize = 4096;   // GIF's codes are at most 12 bits
constexpr int kMaxCodeWidth = 12;  // bits
constexpr int kSubBlockBytes = 255;
constexpr std::int16_t kNone = -1;
constexpr int kForksPerSearch = 1 << 20;  // a bound, never reached on these pictures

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

std::vector<std::uint8_t> compressGifPixels(const std::vector<std::uint8_t>& values,
                                            const std::vector<std::uint8_t>& alternatives,
                                            int codeSize) {
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(codeSize)};
    CodeWriter writer(out);
    const int clearCode = 1 << codeSize;
    const int endCode = clearCode + 1;
    // child[code << codeSize | value]: the code of that string and one value more.
    std::vector<std::int16_t> child(static_cast<std::size_t>(kTableSize) << codeSize, kNone);
    int nextCode = endCode + 1;
    int width = codeSize + 1;
    int widthLimit = 1 << width;

    // As giflib does: after each code, the width grows once the next code to
    // be given out no longer fits.
    const auto emit = [&](int code) {
        writer.put(code, width);
        if (nextCode >= widthLimit && width < kMaxCodeWidth) {
            widthLimit = 1 << ++width;
        }
    };

    emit(clearCode);
    if (values.empty()) {
        emit(endCode);
        writer.finish();
        return out;
    }
    int current = 0;
    const auto otherAt = [&](std::size_t i) {
        return alternatives.empty() ? kNoAlternative : alternatives[i];
    };
    // The longest string in the table that the pixels from `from` on can
    // spell, starting with the value `first` and going on with either value
    // of each pixel. A walk takes each pixel's own value where the table has
    // it and the other where not; where the table has both, the other is a
    // fork, walked afterwards, up to kForksPerSearch of them.
    struct Step {
        int code;
        std::size_t next;  // the first pixel after the string
    };
    std::vector<Step> forks;
    const auto walk = [&](Step step) {
        while (step.next < values.size()) {
            const std::size_t base = static_cast<std::size_t>(step.code) << codeSize;
            const int own = child[base | values[step.next]];
            const std::uint8_t other = otherAt(step.next);
            const int otherCode = other == kNoAlternative ? kNone : child[base | other];
            if (own != kNone) {
                if (otherCode != kNone) {
                    forks.push_back({otherCode, step.next + 1});
                }
                step = {own, step.next + 1};
            } else if (otherCode != kNone) {
                step = {otherCode, step.next + 1};
            } else {
                break;
            }
        }
        return step;
    };
    const auto longest = [&](std::size_t from, std::uint8_t first) {
        forks.clear();
        Step best = walk({first, from + 1});
        for (int explored = 0; !forks.empty() && explored < kForksPerSearch; ++explored) {
            const Step fork = forks.back();
            forks.pop_back();
            const Step step = walk(fork);
            if (step.next > best.next) {
                best = step;
            }
        }
        return best;
    };
    // The decoder makes its newest string from the last one and the first
    // value of the next: so for each first value the next pixel can take,
    // that string is made, the next one searched with it, and the longer kept.
    const auto next = [&](int last, std::size_t from) {
        const bool grows = last >= 0 && nextCode < kTableSize;
        std::uint8_t bestFirst = values[from];
        Step best{-1, 0};
        for (const std::uint8_t first : {values[from], otherAt(from)}) {
            if (first == kNoAlternative) {
                continue;
            }
            std::int16_t* made =
                grows ? &child[(static_cast<std::size_t>(last) << codeSize) | first] : nullptr;
            if (made != nullptr) {
                *made = static_cast<std::int16_t>(nextCode);
            }
            const Step step = longest(from, first);
            if (made != nullptr) {
                *made = kNone;
            }
            if (step.next > best.next) {
                best = step;
                bestFirst = first;
            }
        }
        if (grows) {
            child[(static_cast<std::size_t>(last) << codeSize) | bestFirst] =
                static_cast<std::int16_t>(nextCode++);
        }
        return best;
    };
    Step step = next(-1, 0);
    for (;;) {
        current = step.code;
        if (step.next == values.size()) {
            break;
        }
        emit(current);
        step = next(current, step.next);
    }
    emit(current);
    emit(endCode);
    writer.finish();
    return out;
}

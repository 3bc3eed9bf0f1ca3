// The demo in the words of another language: its captions translated and
// drawn with their glyphs, German's in the 8 x 8 font alone and Chinese's in
// two-cell glyphs on taller lines, against stored pictures; the curves the
// same as English's, which stay as they were.
#include <gtest/gtest.h>

#include <vector>

#include "export/export.h"
#include "i18n/words.h"
#include "shown_pictures.h"

namespace {

TEST(DemoLanguageTest, TheDemosCaptionsInGermanAndChinese) {
    const std::vector<Surface> english = renderDemoFrames();
    for (const auto& [token, fixture] :
         {std::pair{"de", "demo-de-frame-15.png"}, std::pair{"zh", "demo-zh-frame-15.png"}}) {
        const std::vector<Surface> frames = renderDemoFrames(wordsOf(token));
        ASSERT_EQ(frames.size(), english.size()) << token;
        expectFixture(frames[14], fixture);
        // Below the captions every pixel is English's.
        const Surface& shown = frames[14];
        const std::size_t below = static_cast<std::size_t>(80 * shown.width);
        EXPECT_TRUE(std::equal(shown.pixels.begin() + static_cast<long>(below), shown.pixels.end(),
                               english[14].pixels.begin() + static_cast<long>(below)))
            << token;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/ui/SpriteLibrary.h"
#include "ui/PrizeSprites.h"

namespace {

// The wheel comes to rest turned by -(742 + 45 n) degrees for segment n: its art must bring the
// middle of a segment under the pointer then, not a spoke between two.
TEST(PrizeSpritesTest, EveryWheelAtRestShowsTheMiddleOfASegmentUnderThePointer) {
    engine::ui::SpriteLibrary library;
    ui::sprites::RegisterPrizeSprites(library);
    for (int wheel = 0; wheel < ui::sprites::WheelCount; ++wheel) {
        const engine::ui::PixelImage* art = library.Pixels(ui::sprites::WheelId(wheel));
        ASSERT_NE(art, nullptr);
        // The art's colour in a direction from its top, between the marks and the rim.
        auto colourAt = [art](float degrees) {
            const float a = degrees * std::numbers::pi_v<float> / 180.0f;
            const float r = 0.38f * static_cast<float>(art->width);
            const float c = 0.5f * static_cast<float>(art->width);
            return art->At(static_cast<int>(c - std::sin(a) * r), static_cast<int>(c - std::cos(a) * r));
        };
        for (int n = 0; n < 8; ++n) {
            SCOPED_TRACE(testing::Message() << "wheel " << wheel << ", segment " << n);
            const float underThePointer = std::fmod(742.0f + 45.0f * static_cast<float>(n), 360.0f);
            // A third of a segment either way is still the same segment.
            EXPECT_EQ(colourAt(underThePointer - 15.0f), colourAt(underThePointer));
            EXPECT_EQ(colourAt(underThePointer + 15.0f), colourAt(underThePointer));
        }
    }
}

}  // namespace

// The 31 avatars drawn by code: every id has a body and three faces for both genders, and no two
// avatars share a face shape (a recoloured copy keeps its outlines and would fail).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "ui/AvatarSprites.h"

namespace {

using ui::sprites::AvatarBodyId;
using ui::sprites::AvatarCount;
using ui::sprites::AvatarFaceId;

// GoogleTest builds a new fixture for each test, so each test gets a library of its own. The
// library member exists before the constructor body runs, which is what lets the body register the
// avatars into it.
class AvatarSprites : public ::testing::Test {
protected:
    AvatarSprites() { ui::sprites::RegisterAvatarSprites(library); }
    engine::ui::SpriteLibrary& Library() { return library; }

    engine::ui::SpriteLibrary library;
};

// Where the colour changes between neighbours: the outlines of hair, eyes, mouth and headgear,
// whatever their colours.
std::vector<bool> Outlines(const engine::ui::PixelImage& image) {
    // The last row and column stay false: each pixel is compared with its right and lower
    // neighbours, which would lie outside the image there. A 3 by 3 image thus tests 4 pixels.
    std::vector<bool> edges(image.pixels.size(), false);
    for (int y = 0; y + 1 < image.height; ++y) {
        for (int x = 0; x + 1 < image.width; ++x) {
            const std::uint32_t here = image.At(x, y);
            // Only equality matters, so swapping each colour for another distinct one leaves every
            // flag unchanged.
            edges[static_cast<std::size_t>(y * image.width + x)] = here != image.At(x + 1, y) || here != image.At(x, y + 1);
        }
    }
    return edges;
}

// Returns the share of flags that differ, from 0 to 1. Both lists must come from images of the
// same size, as the index runs over a alone, and a must not be empty, as its size is the divisor.
double OutlineDifference(const std::vector<bool>& a, const std::vector<bool>& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i] ? 1 : 0;
    return static_cast<double>(differing) / static_cast<double>(a.size());
}

TEST_F(AvatarSprites, EveryIdHasABodyAndThreeFacesForBothGenders) {
    for (int id = 1; id <= AvatarCount; ++id) {
        for (const bool male : {true, false}) {
            const engine::ui::PixelImage* body = Library().Pixels(AvatarBodyId(male, id));
            // Stops the test on a missing body, because the next line reads through the pointer.
            ASSERT_NE(body, nullptr) << id;
            EXPECT_GT(body->width, 0);
            for (int face = 0; face < 3; ++face) EXPECT_NE(Library().Pixels(AvatarFaceId(male, face, id)), nullptr) << id;
        }
    }
    EXPECT_EQ(AvatarFaceId(false, 2, 5), "avatar_face_f_wink_5");
    EXPECT_EQ(AvatarBodyId(true, 31), "avatar_body_m_31");
}

TEST_F(AvatarSprites, NoTwoAvatarsShareAFaceShape) {
    for (const bool male : {true, false}) {
        std::vector<std::vector<bool>> outlines;
        // Ids start at 1 but the list at 0, so the messages below add 1 back.
        for (int id = 1; id <= AvatarCount; ++id) outlines.push_back(Outlines(*Library().Pixels(AvatarFaceId(male, 0, id))));
        for (int a = 0; a < AvatarCount; ++a) {
            for (int b = a + 1; b < AvatarCount; ++b) {
                // In a 100 by 100 image, more than 100 flags must differ.
                EXPECT_GT(OutlineDifference(outlines[static_cast<std::size_t>(a)], outlines[static_cast<std::size_t>(b)]), 0.01)
                    << (male ? "male " : "female ") << a + 1 << " and " << b + 1;
            }
        }
    }
}

TEST_F(AvatarSprites, TheThreeFacesOfOneAvatarDiffer) {
    for (int id = 1; id <= AvatarCount; ++id) {
        const auto neutral = Outlines(*Library().Pixels(AvatarFaceId(true, 0, id)));
        EXPECT_GT(OutlineDifference(neutral, Outlines(*Library().Pixels(AvatarFaceId(true, 1, id)))), 0.002) << id;
        EXPECT_GT(OutlineDifference(neutral, Outlines(*Library().Pixels(AvatarFaceId(true, 2, id)))), 0.002) << id;
    }
}

}  // namespace

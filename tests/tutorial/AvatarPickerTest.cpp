/*
 * Checks the picker's circular browsing, its opening position and the change report made on
 * confirming. Each test builds an id list with AvailableCharacters, hands it to Open together with
 * a stored id, a gender and a forced flag, then moves through it. Positions count from 1 and
 * follow list order, so a position and the id shown there are separate things.
 */
#include "tutorial/AvatarPicker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AvatarPickerTest, BaseListWrapsAroundBothWays) {
    AvatarPicker picker;
    picker.Open(avatars::AvailableCharacters({}), 1, 1, false);
    ASSERT_EQ(picker.Available().size(), 17u);
    EXPECT_EQ(picker.Position(), 1);
    picker.Previous();
    EXPECT_EQ(picker.ShownId(), 17);
    EXPECT_EQ(picker.Position(), 17);
    picker.Next();
    EXPECT_EQ(picker.ShownId(), 1);
    picker.Next();
    EXPECT_EQ(picker.ShownId(), 2);
    picker.Next();
    // Ids do not rise in step with positions: the third position of the base list shows 8.
    EXPECT_EQ(picker.ShownId(), 8);
}

TEST(AvatarPickerTest, PremiumThenVehicleThenBaseCharacters) {
    avatars::Unlocks unlocks;
    unlocks.premium[0] = true;           // id 23
    unlocks.premium[8] = true;           // id 31
    unlocks.vehicleFullyPerked[1] = true;  // tank, 19
    unlocks.vehicleFullyPerked[4] = true;  // ice-cream truck, 22
    const std::vector<int> ids = avatars::AvailableCharacters(unlocks);
    const std::vector<int> head(ids.begin(), ids.begin() + 7);
    EXPECT_EQ(head, (std::vector<int>{23, 31, 19, 22, 1, 2, 8}));
    // Four unlocks in front of the 17 base characters make 21.
    EXPECT_EQ(ids.size(), 21u);

    unlocks = {};
    unlocks.premium[0] = true;
    unlocks.vehicleFullyPerked[1] = true;
    AvatarPicker picker;
    picker.Open(avatars::AvailableCharacters(unlocks), 8, 2, false);
    // The list starts 23, 19, 1, 2, 8, so stored id 8 is found at position 5.
    EXPECT_EQ(picker.Position(), 5);
    EXPECT_EQ(picker.ShownId(), 8);
}

TEST(AvatarPickerTest, StoredIdMissingOrOutOfRangeOpensOnTheFirstPosition) {
    // 19 is a real vehicle id, but without its unlock it is missing from the list and falls back
    // like the others.
    for (int stored : {0, -3, 19, 32, 1000}) {
        AvatarPicker picker;
        picker.Open(avatars::AvailableCharacters({}), stored, 1, false);
        EXPECT_EQ(picker.Position(), 1) << stored;
        EXPECT_EQ(picker.ShownId(), 1) << stored;
    }
    EXPECT_EQ(avatars::DrawnId(0), 1);
    EXPECT_EQ(avatars::DrawnId(32), 1);
    EXPECT_EQ(avatars::DrawnId(-5), 1);
    EXPECT_EQ(avatars::DrawnId(31), 31);
}

TEST(AvatarPickerTest, ConfirmCountsAChangeOnlyWhenSomethingChanged) {
    struct Case {
        const char* name;
        bool browse;
        int gender;
        bool forced;
        bool changed;
    };
    const std::vector<Case> cases{{"same", false, 1, false, false},
                                  {"browsed", true, 1, false, true},
                                  {"gender", false, 2, false, true},
                                  {"forced", false, 1, true, true}};
    for (const Case& c : cases) {
        AvatarPicker picker;
        picker.Open(avatars::AvailableCharacters({}), 4, 1, c.forced);
        if (c.browse) picker.Next();
        picker.SetGender(c.gender);
        const AvatarPicker::Choice choice = picker.Confirm();
        EXPECT_EQ(choice.changed, c.changed) << c.name;
        EXPECT_EQ(choice.gender, c.gender) << c.name;
        // In the base list 16 follows 4, so one Next from stored id 4 confirms 16.
        EXPECT_EQ(choice.id, c.browse ? 16 : 4) << c.name;
    }
}

}  // namespace

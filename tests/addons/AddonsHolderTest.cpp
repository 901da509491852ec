// The kept add-on inventory: a hype reset frees every add-on from its miner and keeps them all.
#include <gtest/gtest.h>

#include "addons/AddonsHolder.h"
#include "engine/Engine.h"

namespace {

TEST(AddonsHolderTest, UnassignAllFreesEveryAddonAndKeepsTheInventory) {
    engine::Engine world;
    const struct {
        const char* stored;
        const char* after;
    } cases[] = {
        {"gold:3;blue:0", "gold:0;blue:0"}, {"", ""}, {"gold:41", "gold:0"}, {"damaged;gold:2", "damaged;gold:0"},
    };
    for (const auto& c : cases) {
        AddonsHolder::InitializeFromSave(c.stored);
        AddonsHolder::UnassignAll();
        EXPECT_EQ(AddonsHolder::Serialize(), c.after) << c.stored;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "MainScreensWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "ui/CryptoValueHolder.h"
#include "ui/GameSprites.h"
#include "ui/NewCoinUnlockOverlay.h"
#include "ui/TapValuePopup.h"
#include "ui/TopUIManager.h"

namespace {

using screens_test::MainScreensWorld;

// The sprite each screen shows, checked against a library holding only the game's pictures
// next to the built-ins: an id that is missing, or two ids painting the same pixels, fail.
class GameSpritesTest : public ::testing::Test {
protected:
    GameSpritesTest() { ui::sprites::RegisterGameSprites(library); }

    static std::string SpriteAt(const std::string& path) {
        engine::GameObject* object = MainScreensWorld::Find(path);
        auto* image = object != nullptr ? object->GetComponent<engine::ui::Image>() : nullptr;
        return image != nullptr ? image->GetSprite().id : "<no image at " + path + ">";
    }
    // Every id registered, and no two of them alike.
    void ExpectDistinctPictures(const std::map<std::string, std::string>& shownBy) {
        std::map<std::vector<std::uint32_t>, std::string> seen;
        for (const auto& [what, id] : shownBy) {
            const engine::ui::PixelImage* pixels = library.Pixels(id);
            ASSERT_NE(pixels, nullptr) << what << " shows the unknown picture '" << id << "'";
            const auto [it, fresh] = seen.emplace(pixels->pixels, what);
            EXPECT_TRUE(fresh) << what << " looks exactly like " << it->second << " ('" << id << "')";
        }
    }

    engine::ui::SpriteLibrary library;
    MainScreensWorld world;
};

TEST_F(GameSpritesTest, EveryCoinLevelOfEveryVersionShowsItsOwnCoinOnEveryScreen) {
    std::map<std::string, std::string> home, small, next;
    const int levels = ui::sprites::CoinNames * ui::sprites::Versions;
    for (int level = 0; level < levels; ++level) {
        world.economy.player().tapLevel = level * 5;
        world.hub->SetTapLevel(level * 5, true, false);
        const std::string name = "coin level " + std::to_string(level);
        home[name] = SpriteAt("Canvas/HomeLayer/Home/TapArea/Coin");
        // The Crypto tab, the new-coin overlay and the top bar show the same coin as the home screen.
        EXPECT_EQ(world.cryptoTab->currentCoinImage->GetSprite().id, home[name]) << name;
        ASSERT_NE(world.cryptoTab->newCoinUnlockOverlay, nullptr);
        EXPECT_EQ(world.cryptoTab->newCoinUnlockOverlay->coinImage->GetSprite().id, home[name]) << name;
        ASSERT_NE(world.hub->topUI->cryptoValueHolder, nullptr);
        small[name] = world.hub->topUI->cryptoValueHolder->coinImage->GetSprite().id;
        EXPECT_EQ(SpriteAt("Canvas/NavLayer/Nav/TapButton/Icon"), small[name]) << name << ": the Crypto button shows the coin being mined";
        if (level + 1 < levels) next[name] = world.cryptoTab->nextCoinImage->GetSprite().id;
    }
    ExpectDistinctPictures(home);
    ExpectDistinctPictures(small);
    for (int level = 0; level + 1 < levels; ++level) {
        EXPECT_EQ(next["coin level " + std::to_string(level)], home["coin level " + std::to_string(level + 1)]);
    }
}

TEST_F(GameSpritesTest, EveryMinerShowsItsOwnIconInEveryVersion) {
    ASSERT_TRUE(world.OpenTab("GenButton"));
    ASSERT_EQ(world.minersScreen->genUIs.size(), static_cast<std::size_t>(ui::sprites::MinerIcons));
    std::map<std::string, std::string> shown;
    for (int id = 0; id < ui::sprites::MinerIcons; ++id) {
        GeneratorUI& row = world.Row(id);
        ASSERT_EQ(row.iconSprites.size(), static_cast<std::size_t>(ui::sprites::Versions));
        EXPECT_EQ(row.icon->GetSprite(), row.iconSprites[0]) << "miner " << id << " at version 1";
        for (int version = 1; version <= ui::sprites::Versions; ++version) {
            shown["miner " + std::to_string(id) + " v" + std::to_string(version)] = row.iconSprites[static_cast<std::size_t>(version - 1)].id;
        }
    }
    ExpectDistinctPictures(shown);
}

// The engine's placeholder coin is not the game's art: no picture of the scene shows it, and
// the tap-value popup burns a colour of its own round the coin at each boost level.
TEST_F(GameSpritesTest, NoScreenShowsThePlaceholderCoinAndEachTapBoostLevelHasItsOwnFlames) {
    world.hub->SetTapLevel(0, true, false);
    for (const engine::GameObject* object : world.engine.AllObjects()) {
        const auto* image = object->GetComponent<engine::ui::Image>();
        if (image == nullptr) continue;
        EXPECT_NE(image->GetSprite().id, "coin") << object->Name();
        EXPECT_NE(image->GetSprite().id, "coin_small") << object->Name();
    }
    ASSERT_NE(world.boostUI->tapValuePopup, nullptr);
    const std::vector<engine::ui::Sprite>& icons = world.boostUI->tapValuePopup->tapBoostIcons;
    ASSERT_EQ(icons.size(), static_cast<std::size_t>(ui::sprites::TapBoostLevels));
    std::map<std::string, std::string> shown;
    for (std::size_t level = 0; level < icons.size(); ++level) shown["tap boost level " + std::to_string(level)] = icons[level].id;
    ExpectDistinctPictures(shown);
}

}  // namespace

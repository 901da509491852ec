/*
 * Connects the achievements screen, its tiles and the banner to scene data. For each component
 * type, RegisterAchievementScreenComponents registers a reader that fills fields from named
 * properties, and handlers that let the scene call a method by name. Faulty star lists, tiles and
 * background lists are reported through Properties, and reading carries on with the remaining
 * fields.
 */
#include <array>
#include <string>

#include "engine/scene/SceneData.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/AchievementInfo.h"
#include "ui/AchievementUI.h"
#include "ui/AchievementsUI.h"
#include "ui/ScreenComponents.h"
#include "util/ScrollScript.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;
using engine::ui::Sprite;

// Five star objects named by a list of paths.
void ReadStars(const Properties& p, const char* key, std::array<Ref<GameObject>, 5>& field) {
    // A missing key is no error and leaves the field as it was.
    if (!p.Has(key)) return;
    const std::vector<GameObject*> objects = p.Objects(key);
    // The list is taken whole or not at all: four paths give an error and none of the five stars
    // is set.
    if (objects.size() != field.size()) {
        p.Error(key, std::string("\"") + key + "\" should name five objects");
        return;
    }
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = objects[i];
}

void ReadSprite(const Properties& p, const char* key, Sprite& field) {
    // Without a value for the key, the field keeps its present sprite.
    if (const auto id = p.String(key)) field = Sprite{*id};
}

// "tiles": [{"id": "GEN_0", "generatorID": 0, "hidden": false, "icon": "star"}, ...]
void ReadTiles(const Properties& p, AchievementsUI& screen) {
    if (!p.Has("tiles")) return;
    const nlohmann::json& list = p.Data()["tiles"];
    if (!list.is_array()) {
        p.Error("tiles", "\"tiles\" should be a list of tiles");
        return;
    }
    // A bad entry costs only its own tile; the loop goes on with the next. The order of this list
    // becomes the order of the tiles, and so also decides which open reward is found first.
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            p.ErrorIn(entry, "a tile needs an \"id\" text");
            continue;
        }
        AchievementsUI::TileSpec spec;
        spec.id = entry["id"].get<std::string>();
        // The optional fields are used only when their type fits; otherwise TileSpec's default
        // stays, without a message. A generatorID written as 3.0 is a floating-point number in the
        // JSON library and is therefore passed over.
        if (entry.contains("generatorID") && entry["generatorID"].is_number_integer()) {
            spec.generatorID = entry["generatorID"].get<int>();
        }
        if (entry.contains("hidden") && entry["hidden"].is_boolean()) spec.isHidden = entry["hidden"].get<bool>();
        if (entry.contains("icon") && entry["icon"].is_string()) spec.icon = Sprite{entry["icon"].get<std::string>()};
        screen.tiles.push_back(std::move(spec));
    }
}

// Fills the screen's references and stores the tile descriptions only. The tile objects are made
// later by AchievementsUI::EnsureTiles, which needs both tileTemplate and contentHolder to be set
// here.
void ReadAchievementsScreen(AchievementsUI& s, const Properties& p) {
    ReadRef(p, "achievementTitle", s.achievementTitle);
    ReadRef(p, "achievementDesc", s.achievementDesc);
    ReadRef(p, "achievementProg", s.achievementProg);
    ReadObject(p, "progressImage", s.progressImage);
    ReadObject(p, "checkmark", s.checkmark);
    ReadStars(p, "stars", s.stars);
    ReadStars(p, "stars_fill", s.stars_fill);
    ReadObject(p, "GetRewardButton", s.GetRewardButton);
    ReadRef(p, "RewardButtonText", s.RewardButtonText);
    ReadObject(p, "GemReward", s.GemReward);
    ReadRef(p, "GemRewardText", s.GemRewardText);
    ReadRef(p, "rewardDescription", s.rewardDescription);
    ReadObject(p, "unlockHolder", s.unlockHolder);
    ReadObject(p, "unlockedHolder", s.unlockedHolder);
    ReadObject(p, "levelProgress", s.levelProgress);
    ReadObject(p, "achievementInfoHolder", s.achievementInfoHolder);
    ReadRef(p, "gemAmountText", s.gemAmountText);
    ReadRef(p, "GemParticles", s.GemParticles);
    ReadRef(p, "scroll", s.scroll);
    ReadRef(p, "scrollRect", s.scrollRect);
    ReadObject(p, "contentFader", s.contentFader);
    ReadObject(p, "activeState", s.activeState);
    ReadObject(p, "navIcon", s.navIcon);
    ReadObject(p, "achievementsTab", s.achievementsTab);
    ReadSprite(p, "questionMark", s.questionMark);
    // The order matters: InitGeneratorIcons uses a miner's iconID as the index into this list.
    for (const std::string& id : p.Strings("generatorIconSprites")) s.generatorIconSprites.push_back(Sprite{id});
    ReadObject(p, "tileTemplate", s.tileTemplate);
    ReadObject(p, "contentHolder", s.contentHolder);
    ReadTiles(p, s);
}

// Reads what the tiles have in common, such as stars, marker and backgrounds. The id, icon, owner
// and question mark of each tile on the screen are set by EnsureTiles on its copy of the template.
void ReadTile(AchievementUI& t, const Properties& p) {
    ReadStars(p, "grayStars", t.grayStars);
    ReadStars(p, "goldenStars", t.goldenStars);
    ReadObject(p, "newAchievement", t.newAchievement);
    ReadObject(p, "isActiveImage", t.isActiveImage);
    ReadRef(p, "progText", t.progText);
    ReadRef(p, "backgroundImage", t.backgroundImage);
    const std::vector<std::string> backgrounds = p.Strings("backgroundSprites");
    // An empty list is accepted and changes nothing. Otherwise the count must match exactly,
    // because the loop below uses the list's index on the fixed array, and UpdateProgress picks
    // the sprites by position.
    if (!backgrounds.empty() && backgrounds.size() != t.backgroundSprites.size()) {
        p.Error("backgroundSprites", "\"backgroundSprites\" should name three sprites: plain, open, completed");
    } else {
        for (std::size_t i = 0; i < backgrounds.size(); ++i) t.backgroundSprites[i] = Sprite{backgrounds[i]};
    }
    ReadRef(p, "AchievementImage", t.AchievementImage);
}

void ReadBanner(AchievementInfo& b, const Properties& p) {
    ReadRef(p, "achievementTitleText", b.achievementTitleText);
    ReadRef(p, "achievementIcon", b.achievementIcon);
    ReadStars(p, "stars", b.stars);
    ReadStars(p, "stars_fill", b.stars_fill);
    ReadObject(p, "holder", b.holder);
}

}  // namespace

// The texts are the names under which scene data finds types and handlers, so renaming a class or
// method in C++ must not change them unless the scenes change too.
void RegisterAchievementScreenComponents(engine::scene::ComponentRegistry& registry) {
    registry.Register<AchievementsUI>("AchievementsUI", ReadAchievementsScreen);
    registry.RegisterHandler<AchievementsUI>("AchievementsUI", "CloseButtonPressed",
                                             [](AchievementsUI& s) { s.CloseButtonPressed(); });
    registry.RegisterHandler<AchievementsUI>("AchievementsUI", "OnReceiveRewardButtonPressed",
                                             [](AchievementsUI& s) { s.OnReceiveRewardButtonPressed(); });
    registry.Register<AchievementUI>("AchievementUI", ReadTile);
    // EnsureTiles also attaches this same method to the Button of each copied tile, in code.
    registry.RegisterHandler<AchievementUI>("AchievementUI", "OnAchievementPressed",
                                            [](AchievementUI& t) { t.OnAchievementPressed(); });
    registry.Register<AchievementInfo>("AchievementInfo", ReadBanner);
    registry.RegisterHandler<AchievementInfo>("AchievementInfo", "InfoPressed", [](AchievementInfo& b) { b.InfoPressed(); });
}

/*
 * Fills UI components from scene properties and lets scene buttons call their methods by name.
 * Small helpers turn a property into a box type, a sprite list or a number, ReadBox and
 * ReadOverlay combine them for the two larger components, and the rest are read by lambdas.
 * RegisterUnboxScreenComponents hands readers and handlers to the registry under a component name,
 * and the work on a component happens when the registry runs them. The names are a contract with
 * the scene data, so changing one means changing the scenes too.
 */
#include "ui/UnboxScreenData.h"

#include <charconv>
#include <string>

#include "engine/scene/SceneData.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "ui/AddonsUnboxOverlay.h"
#include "ui/LootboxUI.h"

namespace {

using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;
using Lootboxes::LootboxType;

// The field name is also turned into the property key, so renaming a member read through these
// macros silently changes the key looked up in the scene. Both expect the properties to be in a
// local called p.
#define READ(target, field) ReadRef(p, #field, (target).field)
#define READ_OBJECT(target, field) ReadObject(p, #field, (target).field)

// The position in the list becomes the enum value, so "Epic" gives 1. The order must therefore
// follow the numbering of LootboxType, and a property without a value gives 0.
LootboxType ReadType(const Properties& p, const char* key) {
    return static_cast<LootboxType>(p.Enum(key, {"Normal", "Epic", "Legendary"}).value_or(0));
}

std::vector<engine::ui::Sprite> Sprites(const Properties& p, const char* key) {
    std::vector<engine::ui::Sprite> sprites;
    for (const std::string& id : p.Strings(key)) sprites.push_back(engine::ui::Sprite{id});
    return sprites;
}

// A button's box number; anything that is not a number reads as the Normal box.
int BoxNumber(const std::string& argument) {
    // On failure from_chars leaves its output untouched, so this starting 0 is the fallback. It
    // stops at the first character that is no digit, so "2x" gives 2 while "x2" gives 0.
    int number = 0;
    std::from_chars(argument.data(), argument.data() + argument.size(), number);
    return number;
}

void ReadBox(BoxUI& box, const Properties& p) {
    READ(box, boxAnim);
    READ_OBJECT(box, banner);
    READ_OBJECT(box, infoText);
    READ_OBJECT(box, buyButton);
    READ_OBJECT(box, OpenButton);
    READ(box, RingExplosionBlue);
    READ(box, RingExplosionPurple);
    READ(box, RingExplosionGolden);
    READ(box, SparkleParticlesBlue);
    READ(box, SparkleParticlesPurple);
    READ(box, SparkleParticlesGold);
    READ(box, LegendaryPrepareParticles);
    READ(box, BlingParticlesPurple);
    READ(box, BlingParticlesGold);
    READ(box, addonImage);
    READ(box, colorImage1);
    READ(box, colorImage2);
    READ(box, bottomBoxImage);
    // Not a single reference but a list of ids, so it goes through Sprites and replaces the whole
    // list.
    box.bottomSprites = Sprites(p, "bottomSprites");
    box.Type = ReadType(p, "Type");
    READ_OBJECT(box, LegendaryGlow);
    READ(box, BottomHolderAnimator);
}

void ReadOverlay(AddonsUnboxOverlay& o, const Properties& p) {
    READ(o, box1);
    READ(o, box2);
    READ(o, box3);
    READ_OBJECT(o, closeButton);
    READ_OBJECT(o, openMoreButton);
    READ_OBJECT(o, assignButton);
    READ_OBJECT(o, bottomHolder);
    // Emptied first because the loop below appends; without this, a second read would list the
    // buttons twice.
    o.BottomButtons.clear();
    for (engine::ui::Button* button : p.ComponentRefs<engine::ui::Button>("BottomButtons")) o.BottomButtons.emplace_back(button);
    READ_OBJECT(o, gemCounterObject);
    READ(o, gemAmountText);
    READ(o, AddonImage);
    READ(o, banner_image);
    READ(o, qualityText);
    READ(o, addonNameText);
    READ(o, abilityText);
    o.craft_banner_sprites = Sprites(p, "craft_banner_sprites");
    // A price missing from the scene leaves the component's own default standing instead of
    // becoming 0.
    if (const auto price = p.Int("gemPriceBox1")) o.gemPriceBox1 = *price;
    if (const auto price = p.Int("gemPriceBox2")) o.gemPriceBox2 = *price;
}

#undef READ
#undef READ_OBJECT

}  // namespace

void RegisterUnboxScreenComponents(ComponentRegistry& registry) {
    // BoxUI must be registered under the same name its handlers use, since the registry is given
    // both by that string.
    registry.Register<BoxUI>("BoxUI", ReadBox);
    registry.RegisterHandler<BoxUI>("BoxUI", "OpenButtonPressed", [](BoxUI& b) { b.OpenButtonPressed(); });

    registry.Register<AddonsUnboxOverlay>("AddonsUnboxOverlay", ReadOverlay);
    registry.RegisterHandler<AddonsUnboxOverlay>("AddonsUnboxOverlay", "BuyBoxButtonPressed",
                                                 [](AddonsUnboxOverlay& o) { o.BuyBoxButtonPressed(); });
    registry.RegisterHandler<AddonsUnboxOverlay>("AddonsUnboxOverlay", "OnOpenMorePressed",
                                                 [](AddonsUnboxOverlay& o) { o.OnOpenMorePressed(); });
    registry.RegisterHandler<AddonsUnboxOverlay>("AddonsUnboxOverlay", "OnAssignPressed",
                                                 [](AddonsUnboxOverlay& o) { o.OnAssignPressed(); });
    registry.RegisterHandler<AddonsUnboxOverlay>("AddonsUnboxOverlay", "OnCloseButtonPressed",
                                                 [](AddonsUnboxOverlay& o) { o.OnCloseButtonPressed(); });

    // Small enough to read inline; Type goes through the same ReadType as the boxes, so counter,
    // shop row and box agree on the names.
    registry.Register<Lootboxes::LootboxUI>("LootboxUI", [](Lootboxes::LootboxUI& counter, const Properties& p) {
        counter.Type = ReadType(p, "Type");
        ReadRef(p, "NumText", counter.NumText);
    });
    registry.RegisterHandler<Lootboxes::LootboxUI>("LootboxUI", "OpenBoxButtonPressed",
                                                   [](Lootboxes::LootboxUI& c) { c.OpenBoxButtonPressed(); });
    registry.Register<Lootboxes::LootboxShopUI>("LootboxShopUI", [](Lootboxes::LootboxShopUI& row, const Properties& p) {
        row.Type = ReadType(p, "Type");
        // As with the overlay's prices, an absent GemCost keeps the value the row already has.
        if (const auto cost = p.Int("GemCost")) row.GemCost = *cost;
    });
    registry.RegisterHandler<Lootboxes::LootboxShopUI>("LootboxShopUI", "BuyWithGems",
                                                       [](Lootboxes::LootboxShopUI& r) { r.BuyWithGems(); });
    // This handler takes the button's text argument as well as the component. BoxNumber converts
    // it, so a button carrying "1" calls OnInfoButtonPressed(1).
    registry.RegisterHandler<Lootboxes::LootboxShopUI>(
        "LootboxShopUI", "OnInfoButtonPressed",
        [](Lootboxes::LootboxShopUI& r, const std::string& box) { r.OnInfoButtonPressed(BoxNumber(box)); });

    registry.Register<AddonDropChancePopup>("AddonDropChancePopup", [](AddonDropChancePopup& popup, const Properties& p) {
        ReadObject(p, "fader", popup.fader);
        ReadObject(p, "holder", popup.holder);
        ReadObject(p, "text1_1", popup.text1_1);
        ReadObject(p, "text1_2", popup.text1_2);
        ReadObject(p, "text2_1", popup.text2_1);
        ReadObject(p, "text2_2", popup.text2_2);
    });
    registry.RegisterHandler<AddonDropChancePopup>("AddonDropChancePopup", "OnCloseButtonPressed",
                                                   [](AddonDropChancePopup& d) { d.OnCloseButtonPressed(); });
}

/*
 * Fills the vehicle screens' components from scene properties and connects their button handlers
 * by name. The Read functions copy references, lists and a few plain values into one component
 * each, sharing SpriteList and RefList for the lists. Where the scene names no sprites for the
 * upgrade data, ids of drawn ones are put in, so a scene can leave those lists out.
 * RegisterVehicleScreenComponents passes it all to the registry, and the popups also go through
 * ReadPopup for what they share. The component, handler and property names must match the scene
 * data exactly.
 */
#include <string>

#include "engine/scene/SceneData.h"
#include "ui/ScreenComponents.h"
#include "ui/VehicleMinerDropUI.h"
#include "ui/VehicleScreens.h"
#include "ui/VehicleSprites.h"

namespace {

using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;
using Sprites = std::vector<engine::ui::Sprite>;

// A list of sprite ids, or the drawn ones by index when the scene names none.
Sprites SpriteList(const Properties& p, const char* key, int count, const std::function<std::string(int)>& drawn) {
    Sprites sprites;
    for (const std::string& id : p.Strings(key)) sprites.push_back({id});
    // The scene's list is taken whole or not at all: two ids where count is 4 give a list of two,
    // and the drawn ones do not fill it up. So code that indexes the list depends on the scene
    // naming enough.
    if (!sprites.empty()) return sprites;
    for (int i = 0; i < count; ++i) sprites.push_back({drawn(i)});
    return sprites;
}

// Collects the components listed under a key into references, keeping the order given. The result
// is a new list, so assigning it replaces what the component held before.
template <typename T>
std::vector<engine::Ref<T>> RefList(const Properties& p, const char* key) {
    std::vector<engine::Ref<T>> refs;
    for (T* component : p.ComponentRefs<T>(key)) refs.emplace_back(component);
    return refs;
}

// Fills the three sprite lists of each of the five vehicles in one loop, then the shared empty
// icon and the character pictures.
void ReadUpgradeData(VehicleUpgradeData& data, const Properties& p) {
    using namespace ui::sprites;
    // Pointers to the members, so that the loop can write to them by vehicle index. These three
    // arrays and the words below must keep the same order, which is also the vehicle number given
    // to the functions that make the drawn ids; swapping entries in one of them would mix up the
    // vehicles.
    const std::array<Sprites*, 5> icons{&data.iconsPolice, &data.iconsTank, &data.iconsMotorbike, &data.iconsIcecream,
                                        &data.iconsRoadtrain};
    const std::array<Sprites*, 5> images{&data.vehicleImagesPolice, &data.vehicleImagesTank, &data.vehicleImagesMotorbike,
                                         &data.vehicleImagesIcecream, &data.vehicleImagesRoadtrain};
    const std::array<Sprites*, 5> picks{&data.policeAnimImages, &data.tankAnimImages, &data.motorbikeAnimImages,
                                        &data.icecreamAnimImages, &data.roadtrainAnimImages};
    const std::array<const char*, 5> words{"Police", "Tank", "Motorbike", "Icecream", "Roadtrain"};
    // For v = 1 the word is "Tank", so the keys read are "iconsTank", "vehicleImagesTank" and
    // "tankAnimImages".
    for (int v = 0; v < 5; ++v) {
        const std::string word = words[static_cast<std::size_t>(v)];
        *icons[static_cast<std::size_t>(v)] =
            SpriteList(p, ("icons" + word).c_str(), 4, [v](int i) { return VehiclePerkIconId(v, i); });
        *images[static_cast<std::size_t>(v)] =
            SpriteList(p, ("vehicleImages" + word).c_str(), 5, [v](int i) { return VehicleSkinId(v, i); });
        std::string lower = word;
        // The third kind of key starts with a small letter. The arithmetic holds because the words
        // all start with a plain capital: 'T' becomes 't' and the rest is unchanged.
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        // The pick picture is the look the perk unlocks.
        *picks[static_cast<std::size_t>(v)] =
            SpriteList(p, (lower + "AnimImages").c_str(), 4, [v](int i) { return VehicleSkinId(v, i + 1); });
    }
    // A single sprite instead of a list, so the drawn id is given directly as the default.
    data.iconEmpty = {p.String("iconEmpty").value_or("vehicle_perk_empty")};
    // The index here is the vehicle, not a skin, so both lists have one picture per vehicle. The
    // flag passed to VehicleCharacterId is what tells the two sets apart.
    data.characterImages_m = SpriteList(p, "characterImages_m", 5, [](int v) { return VehicleCharacterId(v, false); });
    data.characterImages_w = SpriteList(p, "characterImages_w", 5, [](int v) { return VehicleCharacterId(v, true); });
}

void ReadInfoPanel(VehicleInfoPanel& panel, const Properties& p) {
    ReadRef(p, "nameText", panel.nameText);
    ReadRef(p, "infoText", panel.infoText);
    ReadRef(p, "vehicleImage", panel.vehicleImage);
    ReadRef(p, "upgradeHeadlineText", panel.upgradeHeadlineText);
    ReadRef(p, "characterUnlockText", panel.characterUnlockText);
    // These four lists are replaced as a whole; any pairing between them by index rests on the
    // order in which the scene lists the components.
    panel.lootImages = RefList<engine::ui::Image>(p, "lootImages");
    panel.upgradeImages = RefList<engine::ui::Image>(p, "upgradeImages");
    panel.upgradeNameTexts = RefList<engine::ui::Text>(p, "upgradeNameTexts");
    panel.upgradeInfoTexts = RefList<engine::ui::Text>(p, "upgradeInfoTexts");
    ReadRef(p, "vehicleUpgradeData", panel.vehicleUpgradeData);
    ReadRef(p, "CycleVehicleSkinPreviousButton", panel.CycleVehicleSkinPreviousButton);
    ReadRef(p, "CycleVehicleSkinNextButton", panel.CycleVehicleSkinNextButton);
    ReadRef(p, "characterImage", panel.characterImage);
    ReadObject(p, "selectCharacterButton", panel.selectCharacterButton);
    // The number is checked before the cast, so an absent or unknown id leaves the panel's
    // vehicleId as it was instead of storing a value that names no vehicle.
    if (const auto id = p.Int("VehicleID"); id && IsKnownVehicleId(*id)) panel.vehicleId = static_cast<VehicleID>(*id);
}

void ReadInfoPopup(VehicleInfoPopup& popup, const Properties& p) {
    // Reads the properties popups have in common; the lines below add what belongs to this one.
    ReadPopup(popup, p);
    ReadRef(p, "vehicleInfoPanelPolice", popup.vehicleInfoPanelPolice);
    ReadRef(p, "vehicleInfoPanelMotorbike", popup.vehicleInfoPanelMotorbike);
    ReadRef(p, "vehicleInfoPanelIcecream", popup.vehicleInfoPanelIcecream);
    ReadRef(p, "vehicleInfoPanelRoadtrain", popup.vehicleInfoPanelRoadtrain);
    ReadRef(p, "vehicleInfoPanelTank", popup.vehicleInfoPanelTank);
    ReadRef(p, "ScrollRect", popup.ScrollRect);
    ReadObject(p, "ResetUpgradesButton", popup.ResetUpgradesButton);
}

void ReadOfferCard(SelectVehicleUpgradePanel& card, const Properties& p) {
    ReadRef(p, "headlineText", card.headlineText);
    ReadRef(p, "upgradeNameText", card.upgradeNameText);
    ReadRef(p, "upgradeInfoText", card.upgradeInfoText);
    ReadRef(p, "vehicleImage", card.vehicleImage);
    ReadRef(p, "upgradeIcon", card.upgradeIcon);
    ReadRef(p, "backgroundImage", card.backgroundImage);
    // These are whole objects, not components of one type, so they come from Objects and not
    // through RefList. They are appended in the scene's order.
    for (engine::GameObject* preview : p.Objects("SkillPreviews")) card.SkillPreviews.emplace_back(preview);
    ReadRef(p, "vehicleUpgradeData", card.vehicleUpgradeData);
    ReadRef(p, "vehicleUpgradeOverlay", card.vehicleUpgradeOverlay);
}

// Reads the overlay that holds the offer cards. The link runs both ways in the data: the overlay
// names its three panels, and a card names its overlay in ReadOfferCard.
void ReadOverlay(VehicleUpgradeOverlay& overlay, const Properties& p) {
    ReadPopup(overlay, p);
    ReadRef(p, "panel1", overlay.panel1);
    ReadRef(p, "panel2", overlay.panel2);
    ReadRef(p, "panel3", overlay.panel3);
    ReadObject(p, "contentAnimation", overlay.contentAnimation);
    ReadRef(p, "vehicleImage", overlay.vehicleImage);
    ReadRef(p, "vehicleNameText", overlay.vehicleNameText);
    ReadRef(p, "vehicleInfoPanel", overlay.vehicleInfoPanel);
}

// Supplies what VehicleMinerDropUI::Drop works with. Without MinerDropPrefab no icon is made;
// without AnimationTarget the icon grows but does not fly, and without MinerButtonImage the button
// does not pulse.
void ReadMinerDropCanvas(VehicleMinerDropUI& drops, const Properties& p) {
    ReadRef(p, "WorldCamera", drops.WorldCamera);
    ReadRef(p, "Canvas", drops.Canvas);
    ReadRef(p, "MinerDropPrefab", drops.MinerDropPrefab);
    ReadRef(p, "AnimationTarget", drops.AnimationTarget);
    // This one is a reference to a game object, while the others point to components, hence
    // ReadObject.
    ReadObject(p, "MinerButtonImage", drops.MinerButtonImage);
}

}  // namespace

// Registers each component with its reader, followed by the handlers that scene buttons can call
// on it. A handler just forwards to the method of the same name, so the behaviour stays in the
// component.
void RegisterVehicleScreenComponents(engine::scene::ComponentRegistry& registry) {
    registry.Register<VehicleUpgradeData>("VehicleUpgradeData", ReadUpgradeData);
    registry.Register<VehicleInfoPanel>("VehicleInfoPanel", ReadInfoPanel);
    registry.RegisterHandler<VehicleInfoPanel>("VehicleInfoPanel", "OnSelectCharacterSkinPressed",
                                               [](VehicleInfoPanel& c) { c.OnSelectCharacterSkinPressed(); });
    registry.RegisterHandler<VehicleInfoPanel>("VehicleInfoPanel", "Animate", [](VehicleInfoPanel& c) { c.Animate(); });
    registry.Register<CycleVehicleSkinButton>("CycleVehicleSkinButton", [](CycleVehicleSkinButton& b, const Properties& p) {
        // Falls back to the button's own CycleStep, so a scene that leaves it out keeps the
        // default.
        b.CycleStep = p.Int("CycleStep").value_or(b.CycleStep);
        // The property key starts with a capital while the member does not; the scene uses the
        // key.
        ReadRef(p, "VehicleInfoPanel", b.vehicleInfoPanel);
        ReadRef(p, "buttonImage", b.buttonImage);
    });
    registry.RegisterHandler<CycleVehicleSkinButton>("CycleVehicleSkinButton", "ButtonPressed",
                                                     [](CycleVehicleSkinButton& b) { b.ButtonPressed(); });
    registry.Register<VehicleInfoPopup>("VehicleInfoPopup", ReadInfoPopup);
    registry.RegisterHandler<VehicleInfoPopup>("VehicleInfoPopup", "OnClosePressed", [](VehicleInfoPopup& v) { v.OnClosePressed(); });
    registry.Register<SelectVehicleUpgradePanel>("SelectVehicleUpgradePanel", ReadOfferCard);
    registry.RegisterHandler<SelectVehicleUpgradePanel>("SelectVehicleUpgradePanel", "OnSelectPressed",
                                                        [](SelectVehicleUpgradePanel& c) { c.OnSelectPressed(); });
    registry.RegisterHandler<SelectVehicleUpgradePanel>("SelectVehicleUpgradePanel", "OnInfoPressed",
                                                        [](SelectVehicleUpgradePanel& c) { c.OnInfoPressed(); });
    registry.Register<VehicleUpgradeOverlay>("VehicleUpgradeOverlay", ReadOverlay);
    registry.RegisterHandler<VehicleUpgradeOverlay>("VehicleUpgradeOverlay", "OnClosePressed",
                                                    [](VehicleUpgradeOverlay& o) { o.OnClosePressed(); });
    registry.RegisterHandler<VehicleUpgradeOverlay>("VehicleUpgradeOverlay", "OnContinuePressed",
                                                    [](VehicleUpgradeOverlay& o) { o.OnContinuePressed(); });
    // Besides filling the fields, this reader sets the static instance. If a second one is read
    // later, it takes the place of the first.
    registry.Register<ConfirmVehicleReskillUI>("ConfirmVehicleReskillUI", [](ConfirmVehicleReskillUI& c, const Properties& p) {
        ReadPopup(c, p);
        ReadRef(p, "GemCostText", c.GemCostText);
        // The confirmation waits inactive until asked for, so it is known from the scene's load.
        ConfirmVehicleReskillUI::instance = engine::Ref<ConfirmVehicleReskillUI>(&c);
    });
    registry.RegisterHandler<ConfirmVehicleReskillUI>("ConfirmVehicleReskillUI", "OnConfirmButtonPressed",
                                                      [](ConfirmVehicleReskillUI& c) { c.OnConfirmButtonPressed(); });
    registry.RegisterHandler<ConfirmVehicleReskillUI>("ConfirmVehicleReskillUI", "OnCloseButtonPressed",
                                                      [](ConfirmVehicleReskillUI& c) { c.OnCloseButtonPressed(); });
    // Registered without a reader because it takes nothing from the scene; it still needs the
    // registration for its handler below.
    registry.Register<VehicleReskillButton>("VehicleReskillButton");
    registry.RegisterHandler<VehicleReskillButton>("VehicleReskillButton", "OnVehicleReskillButtonPressed",
                                                   [](VehicleReskillButton& b) { b.OnVehicleReskillButtonPressed(); });
    // The icon's Image is the one Drop gives the miner's picture to; when it is not set, the icon
    // flies with whatever picture the prefab has.
    registry.Register<MinerDropUI>("MinerDropUI", [](MinerDropUI& icon, const Properties& p) { ReadRef(p, "Image", icon.Image); });
    registry.Register<VehicleMinerDropUI>("VehicleMinerDropUI", ReadMinerDropCanvas);
}

/*
 * Connects the prize wheel, the offer popup and the daily rewards calendar to the scene data.
 * RegisterPrizeScreenComponents gives the registry a reader for each component type, which fills a
 * component's fields from its properties, and handlers that let scene buttons call methods by
 * name. The small readers at the top turn lists of sprites, curves and wheel slots into typed
 * values, and report malformed curve points and slots while keeping the usable ones. Component
 * names, handler names and property keys are the contract with the scene data: changing one here
 * means changing it there.
 */
#include <string>
#include <vector>

#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "ui/DailyRewardsPopup.h"
#include "ui/ReceiveEventUI.h"
#include "ui/ReceiveOfferUI.h"
#include "ui/RewardUI.h"
#include "ui/ScreenComponents.h"

namespace {

using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;
using engine::ui::Sprite;

// Keeps the order of the ids, so an index into the result matches the position in the data.
std::vector<Sprite> Sprites(const Properties& p, std::string_view key) {
    std::vector<Sprite> sprites;
    for (const std::string& id : p.Strings(key)) sprites.push_back(Sprite{id});
    return sprites;
}

// A missing key leaves the field as it was, unlike Sprites, whose result replaces the whole list.
void ReadSprite(const Properties& p, std::string_view key, Sprite& field) {
    if (auto id = p.String(key)) field = Sprite{*id};
}

// "animationCurves": [[[t, v], [t, v], ...], ...]: each curve its points in time order.
std::vector<SpinCurve> Curves(const Properties& p) {
    std::vector<SpinCurve> curves;
    // Having no curves is allowed and gives an empty list without an error.
    if (!p.Has("animationCurves")) return curves;
    const nlohmann::json& data = p.Data()["animationCurves"];
    // The loops below would also walk an object's values, so anything but a list is refused here
    // with one clear message.
    if (!data.is_array()) {
        p.Error("animationCurves", "should be a list of curves, each a list of [time, share] points");
        return curves;
    }
    for (const auto& curveData : data) {
        SpinCurve curve;
        for (const auto& point : curveData) {
            // The size and type tests come first because indexing or converting other data would
            // fail. In [[0, 0], [0.5], [1, 1]] the middle point is reported and skipped, and the
            // curve keeps the other two.
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
                p.ErrorIn(point, "a curve point should be [time, share]");
                continue;
            }
            curve.keys.emplace_back(point[0].get<float>(), point[1].get<float>());
        }
        // A curve is added even if all its points were refused, so the curves after it keep their
        // index.
        curves.push_back(std::move(curve));
    }
    return curves;
}

// Segment slots outside 1..8 name no prize: they are dropped with an error, never indexed.
std::vector<int> Slots(const Properties& p) {
    std::vector<int> slots;
    if (!p.Has("prize")) return slots;
    for (const auto& slot : p.Data()["prize"]) {
        // The type is tested first because get<int> throws on a string. A number written as 2.0 is
        // no integer in JSON terms and is refused too. From [3, 9, 5] comes {3, 5}: the dropped
        // entry leaves no gap, and later slots move up.
        if (slot.is_number_integer() && slot.get<int>() >= 1 && slot.get<int>() <= 8) {
            slots.push_back(slot.get<int>());
        } else {
            p.ErrorIn(slot, "a wheel segment's slot should be 1 to 8");
        }
    }
    return slots;
}

// Fills the wheel's fields, each under a key spelled like the field itself. The two sprite lists,
// the slots and the curves are assigned outright, so whatever they held before is replaced.
void ReadWheel(ReceiveEventUI& w, const Properties& p) {
    ReadObject(p, "fader", w.fader);
    ReadRef(p, "rewardUI", w.rewardUI);
    ReadRef(p, "doubleWithGemsButtonText", w.doubleWithGemsButtonText);
    ReadObject(p, "doubleWithGemsButton", w.doubleWithGemsButton);
    ReadObject(p, "WheelHolder", w.WheelHolder);
    ReadRef(p, "doubleWithAdButton", w.doubleWithAdButton);
    ReadObject(p, "doubleWithAdUnavailableButton", w.doubleWithAdUnavailableButton);
    ReadObject(p, "subButtonHolder", w.subButtonHolder);
    ReadObject(p, "bottomHolder", w.bottomHolder);
    ReadObject(p, "wheel", w.wheel);
    ReadObject(p, "wheelSpin", w.wheelSpin);
    ReadRef(p, "wheelImage", w.wheelImage);
    ReadRef(p, "wheelSpinImage", w.wheelSpinImage);
    // The still and the spinning wheel each have their own list of pictures.
    w.wheelImages = Sprites(p, "wheelImages");
    w.wheelSpinImages = Sprites(p, "wheelSpinImages");
    ReadObject(p, "spinButton", w.spinButton);
    ReadObject(p, "respinButton", w.respinButton);
    ReadObject(p, "closePopupButton", w.closePopupButton);
    ReadObject(p, "segmentGlow_stars1", w.segmentGlow_stars1);
    ReadObject(p, "segmentGlow_stars2", w.segmentGlow_stars2);
    ReadObject(p, "segmentGlow_stars3", w.segmentGlow_stars3);
    ReadRef(p, "rewardGlowIconImage_stars1", w.rewardGlowIconImage_stars1);
    ReadRef(p, "rewardGlowIconImage_stars2", w.rewardGlowIconImage_stars2);
    ReadRef(p, "rewardGlowIconImage_stars3", w.rewardGlowIconImage_stars3);
    ReadRef(p, "gemAmountText", w.gemAmountText);
    ReadRef(p, "respinGemAmountText", w.respinGemAmountText);
    ReadRef(p, "claimButtonLabel", w.claimButtonLabel);
    w.prize = Slots(p);
    w.animationCurves = Curves(p);
}

void ReadOffer(ReceiveOfferUI& o, const Properties& p) {
    // Reads the properties shared by popups; the keys below are the offer's own.
    ReadPopup(o, p);
    ReadRef(p, "claimButton", o.claimButton);
    ReadObject(p, "claimDisabledButton", o.claimDisabledButton);
    ReadRef(p, "ignoreButton", o.ignoreButton);
    ReadRef(p, "replyButton", o.replyButton);
    ReadRef(p, "closeButton", o.closeButton);
    ReadObject(p, "adUnavailableButton", o.adUnavailableButton);
    ReadRef(p, "rewardUI", o.rewardUI);
    ReadObject(p, "bubble_incoming", o.bubble_incoming);
    ReadObject(p, "bubble_outgoing", o.bubble_outgoing);
    ReadRef(p, "incomingText", o.incomingText);
    ReadRef(p, "outgoingText", o.outgoingText);
    ReadObject(p, "greyButtonBackground_left", o.greyButtonBackground_left);
    ReadObject(p, "greyButtonBackground_right", o.greyButtonBackground_right);
    ReadRef(p, "characterBubbleImage", o.characterBubbleImage);
    o.characterImages = Sprites(p, "characterImages");
    ReadObject(p, "removeAdsPromoBanner", o.removeAdsPromoBanner);
    ReadRef(p, "shopRef", o.shopRef);
}

// ReadTile casts the result for a name straight to DailyRewardBoostType, so the order here has to
// follow that enum. A new type needs its name at the matching place; inserting one elsewhere would
// shift the meaning of those after it.
const std::vector<std::string_view> kBoostTypeNames = {"noBoost", "boostGift4", "boostProd4", "boostProd5",
                                                       "boostTap4", "box0", "box1", "box2"};

void ReadTile(DailyRewardModule& m, const Properties& p) {
    // Gem amount, boost type and the big-reward mark keep their present values when the key is
    // absent, so a tile needs to list only what differs.
    m.gemAmount = p.Int("gemAmount").value_or(m.gemAmount);
    if (auto type = p.Enum("boostType", kBoostTypeNames)) m.boostType = static_cast<DailyRewardBoostType>(*type);
    m.isBigReward = p.Bool("isBigReward").value_or(m.isBigReward);
    ReadRef(p, "dailyRewardsPopup", m.dailyRewardsPopup);
    ReadRef(p, "backgroundImage", m.backgroundImage);
    ReadRef(p, "dayText", m.dayText);
    ReadObject(p, "gemPrizeHolder", m.gemPrizeHolder);
    ReadRef(p, "gemText", m.gemText);
    ReadObject(p, "boostPrizeHolder", m.boostPrizeHolder);
    ReadRef(p, "boostImage", m.boostImage);
    ReadObject(p, "checkmark", m.checkmark);
    ReadObject(p, "glowAnim", m.glowAnim);
}

void ReadCalendar(DailyRewardsPopup& c, const Properties& p) {
    ReadPopup(c, p);
    ReadRef(p, "currentDayText", c.currentDayText);
    ReadObject(p, "collectRewardButton", c.collectRewardButton);
    ReadObject(p, "collectRewardButtonInactive", c.collectRewardButtonInactive);
    // The list is replaced only if the key is there. Clearing first keeps a second read from
    // adding the same tiles twice, and the tiles stay in the order of the data.
    if (p.Has("dailyRewardModules")) {
        c.dailyRewardModules.clear();
        for (DailyRewardModule* module : p.ComponentRefs<DailyRewardModule>("dailyRewardModules")) {
            c.dailyRewardModules.emplace_back(module);
        }
    }
    // The sprites for backgrounds, boosts and boxes are optional one by one: a key left out keeps
    // the sprite already set.
    ReadSprite(p, "moduleBackgroundClaimable", c.moduleBackgroundClaimable);
    ReadSprite(p, "moduleBackgroundClaimed", c.moduleBackgroundClaimed);
    ReadSprite(p, "boostGift4", c.boostGift4);
    ReadSprite(p, "boostProd4", c.boostProd4);
    ReadSprite(p, "boostProd5", c.boostProd5);
    ReadSprite(p, "boostTap4", c.boostTap4);
    ReadSprite(p, "box0", c.box0);
    ReadSprite(p, "box1", c.box1);
    ReadSprite(p, "box2", c.box2);
}

}  // namespace

// Has to run before a scene that uses these components is read, since the registry learns their
// names here.
void RegisterPrizeScreenComponents(engine::scene::ComponentRegistry& registry) {
    registry.Register<ReceiveEventUI>("ReceiveEventUI", ReadWheel);
    // Pairs each handler name with a member function, so one loop registers them all. The
    // functions must take no arguments and return nothing to fit the pointer type; a handler with
    // another signature needs a registration of its own, outside the table.
    for (const auto& [name, call] : std::initializer_list<std::pair<const char*, void (ReceiveEventUI::*)()>>{
             {"GetReward", &ReceiveEventUI::GetReward},
             {"DoubleWithGems", &ReceiveEventUI::DoubleWithGems},
             {"DoubleWithAd", &ReceiveEventUI::DoubleWithAd},
             {"RespinForGems", &ReceiveEventUI::RespinForGems},
             {"OnHideButtonPressed", &ReceiveEventUI::OnHideButtonPressed},
             {"OnShowButtonPressed", &ReceiveEventUI::OnShowButtonPressed}}) {
        // The member pointer is captured by value because the table is gone once the loop ends,
        // while the handler is called later, on the wheel it is given.
        registry.RegisterHandler<ReceiveEventUI>("ReceiveEventUI", name, [call](ReceiveEventUI& w) { (w.*call)(); });
    }
    registry.Register<ReceiveOfferUI>("ReceiveOfferUI", ReadOffer);
    // The same scheme for the offer popup, with a table of its own because the member pointers are
    // tied to the class.
    for (const auto& [name, call] : std::initializer_list<std::pair<const char*, void (ReceiveOfferUI::*)()>>{
             {"ReplayButtonPressed", &ReceiveOfferUI::ReplayButtonPressed},
             {"AcceptOffer", &ReceiveOfferUI::AcceptOffer},
             {"RefuseOffer", &ReceiveOfferUI::RefuseOffer},
             {"OnHideButtonPressed", &ReceiveOfferUI::OnHideButtonPressed},
             {"PromoButtonPressed", &ReceiveOfferUI::PromoButtonPressed}}) {
        registry.RegisterHandler<ReceiveOfferUI>("ReceiveOfferUI", name, [call](ReceiveOfferUI& o) { (o.*call)(); });
    }
    // Tiles have a reader but no handlers here; collecting goes through the calendar's button.
    registry.Register<DailyRewardModule>("DailyRewardModule", ReadTile);
    registry.Register<DailyRewardsPopup>("DailyRewardsPopup", ReadCalendar);
    // With just two handlers the calendar does without a table.
    registry.RegisterHandler<DailyRewardsPopup>("DailyRewardsPopup", "OnCollectRewardButtonPressed",
                                                [](DailyRewardsPopup& c) { c.OnCollectRewardButtonPressed(); });
    registry.RegisterHandler<DailyRewardsPopup>("DailyRewardsPopup", "OnCloseButtonPressed",
                                                [](DailyRewardsPopup& c) { c.OnCloseButtonPressed(); });
}

/*
 * Gives the street's vehicles their behaviour: which model shows, how many taps they need, how
 * they sound, what a press does and how perks change the gift. HandlePerkLevel sets ModelInUse for
 * the special kinds, and the road train's Init searches that model for trailers, so the model has
 * to be chosen first. A press ends in IsDestroyedAfterPress, which returns true once the vehicle
 * is finished, while a fiesta hit goes to FiestaWasHit. OverrideGift changes an already drawn gift
 * through the caller's pointer. Spawn weights are linked: whatever the special kinds gain, the
 * truck loses.
 */
#include "traffic/VehicleKinds.h"

#include <algorithm>
#include <string>

#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "rewards/GiftTypeConverter.h"
#include "rewards/RandomGiftManager.h"
#include "traffic/VehicleRewardUI.h"
#include "util/AudioIDs.h"
#include "util/HapticFeedbackController.h"
#include "util/TransformExtension.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

// Multiplied by the trailer's index, so the reward icons of trailers 0, 1 and 2 are moved left by
// 0, 0.7 and 1.4.
constexpr float kTrailerFiestaSpacing = 0.7f;
constexpr float kFiestaIconX = -150.0f;
constexpr int kCherryOdds = 10;
// A draw from 0 to 100 has to be above this to turn cash into a Gen gift, so about 33 in 100 draws
// do.
constexpr float kRoadTrainGenChance = 67.0f;

// Without an achievement manager the progress is dropped silently, so presses work in a scene that
// has none.
void Achieve(const char* key) {
    if (AchievementManager* achievements = AchievementManager::instance) {
        achievements->AddToAchievementProgress(key, 1);
    }
}

void Haptic(HapticTypes kind) {
    if (HapticFeedbackController* haptics = HapticFeedbackController::instance()) haptics->TriggerFeedback(kind);
}

// Null when there is no game core, so callers have to check the result before using it.
RandomGiftManager* GiftTimers() {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->GetRandomGiftManager() : nullptr;
}

// The model of the chosen skin; a template with fewer models than skins shows its first one
// rather than nothing.
void ShowSkinModel(Vehicle& vehicle, VehicleID id) {
    if (vehicle.PerkLevels.empty()) return;
    const int skin = VehicleSkinPlayerPref::GetSkin(id);
    // The sign is tested before the cast, since a negative skin would become a huge unsigned
    // index. With three models, skins 0 to 2 show their own model and skin 3 shows model 0.
    const std::size_t index = skin >= 0 && static_cast<std::size_t>(skin) < vehicle.PerkLevels.size()
                                  ? static_cast<std::size_t>(skin)
                                  : 0;
    engine::Ref<engine::GameObject> model = vehicle.PerkLevels[index];
    if (model == nullptr) return;
    vehicle.ModelInUse = model;
    model->SetActive(true);
}

// Edits this vehicle's own DropTable, so it has to run before a gift is drawn from it.
void CutGemRowsOverTheCap(Vehicle& vehicle) { VehicleGiftSelector::CheckGemDropsAllowed(vehicle.DropTable); }

void Wobble(Vehicle& vehicle) {
    engine::GameObject* model = vehicle.ModelInUse;
    if (model == nullptr) return;
    // Ends a wobble that is still running, so quick taps don't leave several rotations pulling at
    // the same model.
    VyTween::Stop(*model);
    VyTween::RotateTo(*model, VyTweenObject(0, 0, -5, 0.1f, 0, VyTween::EaseType_linear, true, false));
    VyTween::RotateTo(*model, VyTweenObject(0, 0, 0, 1.0f, 0.1f, VyTween::EaseType_easeOutBounce, true, false));
}

// Later extra gifts draw over earlier ones: the tap count on top of the hint's own layer.
int LayerOffset(const Vehicle& vehicle, int base) {
    // Stays 0 when there is no hint or it has no canvas, and the result is then just the base.
    // With a hint on layer 5, a gift from the second tap gets layer 7.
    int order = 0;
    if (const engine::GameObject* hint = vehicle.TapCanvas) {
        if (const auto* canvas = hint->GetComponent<engine::ui::Canvas>()) order = canvas->SortingOrder();
    }
    return base + order;
}

engine::GameObject* Child(const Vehicle& vehicle, std::string_view name) {
    engine::Transform* found = vehicle.transform().Find(name);
    return found != nullptr ? &found->gameObject() : nullptr;
}

// Swaps the caller's pointer to a new gift and leaves the old object unchanged for anyone else who
// holds it. Callers that keep the level pass gift->GetLevel(), which is read before the swap.
void Replace(std::shared_ptr<IGift>& gift, GiftType type, int level) {
    std::shared_ptr<IGift> replacement = GiftTypeConverter::CreateWithType(type);
    replacement->SetLevel(level);
    gift = std::move(replacement);
}

}  // namespace

// With every multiplier at 1 the five kinds sum to 10, and each truck gets (100 - 10) / 3 = 30. If
// the sum passes 100, the truck's weight stops at 0 instead of turning negative.
float SpecialVehiclesSpawnChance() {
    return TankVehicle::SpawnChance() + PoliceCarVehicle::SpawnChance() + BikeVehicle::SpawnChance() +
           IceCreamTruckVehicle::SpawnChance() + MegaTruckVehicle::SpawnChance();
}

// ---------------------------------------------------------------------------------------------
// Truck

float TruckVehicle::GetSpawnChance() const { return std::max(100.0f - SpecialVehiclesSpawnChance(), 0.0f) / 3.0f; }

void TruckVehicle::Init() {
    RequiredTaps = 1;
    // The hint is optional in the template. It shows only while the stored flag is 0, that is,
    // until the player's first vehicle tap has been recorded.
    if (engine::GameObject* hint = Child(*this, "TapCanvas")) {
        hint->SetActive(platform::PlayerPrefs::GetInt(PlayerPrefKeys::PlayerHasTappedVehicle) == 0);
    }
}

// The base goes first, because SetPayloadActive hides whatever ModelInUse points to at that
// moment.
void TruckVehicle::HandlePerkLevel() {
    Vehicle::HandlePerkLevel();
    SetPayloadActive(true);
}

// The loaded and the empty model take turns: exactly one is switched on. A truck without a payload
// model returns early, which keeps its ModelInUse visible.
void TruckVehicle::SetPayloadActive(bool active) {
    if (ModelPayload == nullptr) return;
    ModelPayload->SetActive(active);
    if (ModelInUse != nullptr) ModelInUse->SetActive(!active);
}

// ---------------------------------------------------------------------------------------------
// Tank and drone

std::vector<VehicleSpawnInfo> TankVehicle::GetAdditionalVehiclesToSpawn() const {
    // The perk alone is not enough: a template with no drone assigned brings no escort.
    if (!VehiclePerks::IsTankTacticalDronePerkActive() || Drone == nullptr) return {};
    return {{Drone, 1, 3.0f, true}};
}

void TankVehicle::HandlePerkLevel() { ShowSkinModel(*this, VehicleID::Tank); }

// The armoured tank takes 10 taps instead of 5, and IsDestroyedAfterPress hands out its extra gift
// halfway, at tap 5.
void TankVehicle::Init() {
    RequiredTaps = VehiclePerks::IsTankArmoredVehiclePerkActive() ? 10 : 5;
    CutGemRowsOverTheCap(*this);
}

void TankVehicle::PlaySound() { engine::Audio::Play(AudioIDs::tankEngine); }

// The fiesta engine sound is stopped as well, although PlaySound does not start it, so it can't
// outlast the tank.
void TankVehicle::StopSound() {
    engine::Audio::Stop(AudioIDs::tankEngine);
    engine::Audio::Stop(AudioIDs::carEngineFiesta);
}

bool TankVehicle::IsDestroyedAfterPress(const engine::ui::RaycastHit2D& /*hit*/) {
    engine::Audio::Play(AudioIDs::tankTap);
    if (engine::GameObject* fx = Child(*this, "FX_Explosion_Fire")) {
        if (auto* particles = fx->GetComponent<engine::ui::ParticleSystem>()) {
            // Stopping first makes the explosion start afresh on each tap, even when the last one
            // is still running.
            particles->Stop();
            particles->Play();
        }
    }
    Haptic(HapticTypes::LightImpact);
    Wobble(*this);
    // Compared for equality, so the extra gift comes at one tap count only: 10 / 2 = 5. The tank
    // without the perk gives none.
    if (VehiclePerks::IsTankArmoredVehiclePerkActive() && TapCount == RequiredTaps / 2) {
        GiveSecondGift();
    }
    if (TapCount != RequiredTaps) return false;
    Achieve(AchievementKeys::DESTROY_TANKS);
    return true;
}

// Only the level of the drawn gift is used. The type is fixed to cash, so a drawn gems row of
// level 2 becomes cash of level 2.
void TankVehicle::GiveSecondGift(float delay) {
    const std::shared_ptr<IGift> choice = SelectGift();
    DropAdditionalGiftWithDelay(delay, GiftType::Cash, choice->GetLevel(), LayerOffset(*this, TapCount));
}

// A fiesta hit skips the count of taps, so the armoured tank's extra gift is handed out here, a
// little delayed.
void TankVehicle::FiestaWasHit(engine::GameObject& /*vehiclePart*/) {
    if (VehiclePerks::IsTankArmoredVehiclePerkActive()) GiveSecondGift(0.1f);
}

void TankVehicle::OverrideGift(std::shared_ptr<IGift>& gift) {
    if (!VehiclePerks::IsFirstTankOfDayPerkActive()) return;
    // isDailyDropTank remembers that this tank took the day's reward. A second call for the same
    // tank still gets the upgrade after the daily flag is used up, while other tanks keep their
    // drawn gift.
    if (!SaveGameManager::IsDailyTankRewardAvailable() && !isDailyDropTank) return;
    Replace(gift, GiftType::Cash, 3);
    SaveGameManager::DisableDailyTankReward();
    isDailyDropTank = true;
}

// Follows the tank's perk, so the escort needs as many taps as the tank it comes with.
void DroneVehicle::Init() { RequiredTaps = VehiclePerks::IsTankArmoredVehiclePerkActive() ? 10 : 5; }

// ---------------------------------------------------------------------------------------------
// Police car

std::vector<VehicleSpawnInfo> PoliceCarVehicle::GetAdditionalVehiclesToSpawn() const {
    std::vector<VehicleSpawnInfo> escorts;
    // Asked of the template, which keeps the cooldown of its own release for the group.
    auto& self = const_cast<PoliceCarVehicle&>(*this);
    // Both perks may be active together. The getaway car is then listed first, and the cooldown of
    // 1.0 set here is replaced by the 0.75 below.
    if (VehiclePerks::IsPoliceCarHeistPerkActive() && GetawayCar != nullptr) {
        escorts.push_back({GetawayCar, -2, 0.0f, true});
        self.AdditionalSpawnSelfCooldown = 1.0f;
    }
    const int amount = VehiclePerks::PoliceCarSpawnAmount();
    if (amount > 1) {
        // Starts at 1 because the car being released is itself part of the amount: an amount of 3
        // adds two more.
        for (int i = 1; i < amount; ++i) escorts.push_back({engine::Ref<Vehicle>(&self), -1, 1.0f, true});
        self.AdditionalSpawnSelfCooldown = 0.75f;
    }
    return escorts;
}

void PoliceCarVehicle::HandlePerkLevel() { ShowSkinModel(*this, VehicleID::Police); }

void PoliceCarVehicle::Init() {
    RequiredTaps = 1;
    CutGemRowsOverTheCap(*this);
}

void PoliceCarVehicle::PlaySound() {
    policeEngineSound = engine::Audio::Play(AudioIDs::carEngine);
    policeSound = engine::Audio::Play(AudioIDs::police);
}

// Audio is stopped by sound ID, not by handle, and other police cars use the same IDs. Clearing
// the handles means a second call for this car, such as one after a press already stopped it,
// doesn't stop those sounds again.
void PoliceCarVehicle::StopSound() {
    if (policeSound.IsValid()) engine::Audio::Stop(AudioIDs::police);
    if (policeEngineSound.IsValid()) engine::Audio::Stop(AudioIDs::carEngine);
    policeSound = {};
    policeEngineSound = {};
    engine::Audio::Stop(AudioIDs::carEngineFiesta);
}

bool PoliceCarVehicle::IsDestroyedAfterPress(const engine::ui::RaycastHit2D& /*hit*/) {
    engine::Audio::Play(AudioIDs::policeBeep);
    // The siren ends with the press itself rather than waiting for the car to be removed.
    StopSound();
    Achieve(AchievementKeys::TAP_POLICE);
    return true;
}

// Sets level 2 outright, whatever level was drawn, so a higher level would come down to 2.
void PoliceCarVehicle::OverrideGift(std::shared_ptr<IGift>& gift) {
    if (VehiclePerks::IsPoliceCarConfiscatedGoodsPerkActive()) gift->SetLevel(2);
}

// ---------------------------------------------------------------------------------------------
// Motorbike

std::vector<VehicleSpawnInfo> BikeVehicle::GetAdditionalVehiclesToSpawn() const {
    // The escort is another release of the same bike template, so it needs no reference of its
    // own.
    if (!VehiclePerks::IsBikeRoadBuddiesPerkActive()) return {};
    return {{engine::Ref<Vehicle>(const_cast<BikeVehicle*>(this)), -1, 0.2f, true}};
}

void BikeVehicle::HandlePerkLevel() { ShowSkinModel(*this, VehicleID::Motorbike); }

void BikeVehicle::Init() {
    RequiredTaps = 1;
    CutGemRowsOverTheCap(*this);
}

void BikeVehicle::PlaySound() { engine::Audio::Play(AudioIDs::bikeEngine); }

void BikeVehicle::StopSound() {
    engine::Audio::Stop(AudioIDs::bikeEngine);
    engine::Audio::Stop(AudioIDs::carEngineFiesta);
}

void BikeVehicle::PlayAnimation() {
    if (auto* animator = GetComponentInChildren<engine::ui::Animator>()) {
        // A random starting point in the clip keeps bikes that ride together from moving in step.
        animator->Play("MoveAnimation", 0, engine::Random::Range(0.0f, 1.0f));
    }
}

bool BikeVehicle::IsDestroyedAfterPress(const engine::ui::RaycastHit2D& /*hit*/) {
    Achieve(AchievementKeys::TAP_BIKES);
    return true;
}

void BikeVehicle::OverrideGift(std::shared_ptr<IGift>& gift) {
    // The level is set before the type is replaced, so both perks add up: cash of level 1 becomes
    // gems of level 2.
    if (VehiclePerks::IsBikeFreshPolishPerkActive()) gift->SetLevel(2);
    if (VehiclePerks::IsBikeDiamondRimsPerkActive()) Replace(gift, GiftType::Gems, gift->GetLevel());
}

// ---------------------------------------------------------------------------------------------
// Ice-cream truck

void IceCreamTruckVehicle::HandlePerkLevel() {
    // Must come first, because the ice cream and the tyre smoke are placed at markers inside the
    // chosen model. A model without a marker leaves that part where the template put it.
    ShowSkinModel(*this, VehicleID::Icecream);
    if (ModelInUse != nullptr && IceCreamHolder != nullptr) {
        if (engine::Transform* place = ModelInUse->transform().Find("IcePosition")) {
            IceCreamHolder->transform().SetPosition(place->Position());
        }
        engine::Transform* fxPlace = ModelInUse->transform().Find("FXPos");
        engine::GameObject* smoke = Child(*this, "FX_TireSmoke");
        if (fxPlace != nullptr && smoke != nullptr) smoke->transform().SetPosition(fxPlace->Position());
    }
    // The draw gives 0 to 9, so one truck in ten gets the cherry. Its gems rows go because
    // OverrideGift raises a cherry truck's gift to level 3, and that should not apply to gems from
    // the table.
    if (VehiclePerks::IsIceCreamTruckCherryOnTopPerkActive() && engine::Random::Range(0, kCherryOdds) == 0) {
        _didSpawnWithCherry = true;
        std::erase_if(DropTable, [](const VehicleGift& row) { return row.giftType == GiftType::Gems; });
    }
    if (Cherry != nullptr) Cherry->SetActive(_didSpawnWithCherry);
    if (ExtraScoop != nullptr) ExtraScoop->SetActive(VehiclePerks::IsIceCreamTruckExtraScoopPerkActive());
}

void IceCreamTruckVehicle::Init() {
    const bool extraScoop = VehiclePerks::IsIceCreamTruckExtraScoopPerkActive();
    RequiredTaps = extraScoop ? 4 : 3;
    if (extraScoop && IceAnimators.size() >= 4) {
        // Moves the fourth animator to the front: a, b, c, d becomes d, a, b, c. Taps use the list
        // in order, so the first tap then plays the extra scoop's animator. Shorter lists keep
        // their order.
        std::rotate(IceAnimators.begin(), IceAnimators.begin() + 3, IceAnimators.begin() + 4);
    }
    CutGemRowsOverTheCap(*this);
}

void IceCreamTruckVehicle::PlaySound() {
    engine::Audio::Play(AudioIDs::carEngine);
    // The choice of tune is not stored, which is why StopSound stops both.
    engine::Audio::Play(engine::Random::Range(0, 2) == 0 ? AudioIDs::iceCreamTruck1 : AudioIDs::iceCreamTruck2);
}

void IceCreamTruckVehicle::StopSound() {
    engine::Audio::Stop(AudioIDs::carEngine);
    engine::Audio::Stop(AudioIDs::iceCreamTruck1);
    engine::Audio::Stop(AudioIDs::iceCreamTruck2);
    engine::Audio::Stop(AudioIDs::carEngineFiesta);
}

void IceCreamTruckVehicle::PlayScoopAnimation(engine::ui::Animator* animator, int count) {
    if (animator == nullptr) return;
    // The object has to be active before its animator can play. The count picks the clip, so tap 2
    // plays "IcecreamAnim2".
    animator->gameObject().SetActive(true);
    animator->Play("IcecreamAnim" + std::to_string(count), -1, 0.0f);
}

bool IceCreamTruckVehicle::IsDestroyedAfterPress(const engine::ui::RaycastHit2D& /*hit*/) {
    // A counted tap sets the speed to three times StartSpeed, and the next one counts only at 1.5
    // times or less. With StartSpeed 2 the truck jumps to 6 and ignores presses until it is down
    // to 3.
    if (Speed > 1.5f * StartSpeed) return false;
    // Counts accepted taps only. Presses ignored during the jump must not move the animations, the
    // extra gift or the end of the truck forward.
    ++_internalTapCount;
    engine::Audio::Play(AudioIDs::splat);
    Haptic(HapticTypes::LightImpact);
    // The cherry is a piece of its own, so the first tap takes away two pieces and the later ones
    // take one each.
    if (_internalTapCount == 1 && _didSpawnWithCherry) {
        RemoveIceAfterTap(false);
        _removedCherry = true;
    }
    RemoveIceAfterTap(false);
    const std::size_t animatorIndex = static_cast<std::size_t>(_internalTapCount - 1);
    if (animatorIndex < IceAnimators.size()) PlayScoopAnimation(IceAnimators[animatorIndex], _internalTapCount);
    if (_internalTapCount == 2 && VehiclePerks::IsIceCreamTruckExtraScoopPerkActive()) {
        // The extra scoop's gift is never a tap boost: its row is out while it is drawn.
        const auto tapRow = std::find_if(DropTable.begin(), DropTable.end(),
                                         [](const VehicleGift& row) { return row.giftType == GiftType::Tap; });
        std::optional<VehicleGift> removed;
        if (tapRow != DropTable.end()) {
            // Copied before the erase, which makes the iterator invalid. The row returns at the
            // end of the table, so its place among the rows can change.
            removed = *tapRow;
            DropTable.erase(tapRow);
        }
        DropAdditionalGiftWithDelay(0, LayerOffset(*this, _internalTapCount));
        if (removed) DropTable.push_back(*removed);
    }
    SpeedReduction = 10;
    Speed = 3 * StartSpeed;
    Wobble(*this);
    if (_internalTapCount != RequiredTaps) return false;
    Achieve(AchievementKeys::TAP_ICECREAM);
    return true;
}

void IceCreamTruckVehicle::RemoveIceAfterTap(bool removeAll) {
    if (IceCreamHolder == nullptr) return;
    const engine::Transform& holder = IceCreamHolder->transform();
    // Goes from the last child to the first, so the piece added last disappears first. The
    // decrement inside the condition lets the unsigned index stop at 0 and also copes with an
    // empty holder.
    for (std::size_t i = holder.ChildCount(); i-- > 0;) {
        engine::GameObject& scoop = holder.GetChild(i)->gameObject();
        // Hidden pieces are passed over so that each call removes a new one. Children with an
        // animator are left alone, because PlayScoopAnimation controls them.
        if (!scoop.ActiveSelf() || scoop.GetComponent<engine::ui::Animator>() != nullptr) continue;
        scoop.SetActive(false);
        if (!removeAll) return;
    }
}

void IceCreamTruckVehicle::OverrideGift(std::shared_ptr<IGift>& gift) {
    // The cherry is applied last and wins: a level 1 gift becomes 2 through the recipe, then 3
    // with the cherry. Without the cherry the recipe's extra level stands.
    if (VehiclePerks::IsIceCreamTruckImprovedRecipePerkActive()) gift->SetLevel(gift->GetLevel() + 1);
    if (_didSpawnWithCherry) gift->SetLevel(3);
}

void IceCreamTruckVehicle::FiestaWasHit(engine::GameObject& /*vehiclePart*/) {
    if (VehiclePerks::IsIceCreamTruckExtraScoopPerkActive()) {
        DropAdditionalGiftWithDelay(0.1f, LayerOffset(*this, _internalTapCount));
    }
    // A fiesta hit finishes the truck at once, so all remaining pieces go together and every scoop
    // animator plays, not just the one for the current tap.
    RemoveIceAfterTap(true);
    for (const engine::Ref<engine::ui::Animator>& animator : IceAnimators) {
        PlayScoopAnimation(animator.Get(), _internalTapCount);
    }
}

// ---------------------------------------------------------------------------------------------
// Road train

void MegaTruckVehicle::HandlePerkLevel() { ShowSkinModel(*this, VehicleID::Roadtrain); }

void MegaTruckVehicle::Init() {
    RequiredTaps = 1;
    const bool heavy = VehiclePerks::IsRoadTrainHeavyLiftingPerkActive();
    // The model has to contain trailers "Truck1" up to this number. The train is finished when
    // PartsTapped reaches this value, not when the list of found trailers runs out.
    _requiredTappedParts = heavy ? 5 : 3;
    const engine::Transform* model = ModelInUse != nullptr ? &ModelInUse->transform() : nullptr;
    if (engine::Transform* extra = TransformExtension::FindChildByRecursion(model, "ExtraContainer")) {
        extra->gameObject().SetActive(heavy);
    }
    MegaTruckParts.clear();
    for (int i = 1; i <= _requiredTappedParts; ++i) {
        engine::Transform* trailer = TransformExtension::FindChildByRecursion(model, "Truck" + std::to_string(i));
        if (trailer == nullptr) continue;
        // Points the trailer's reporter back at this train, as each trailer has a collider of its
        // own.
        if (auto* reporter = trailer->gameObject().GetComponent<VehicleColliderReporter>()) reporter->vehicle = this;
        MegaTruckPart part;
        part.Collider = trailer->gameObject().GetComponent<engine::ui::Collider2D>();
        // Children are found by position: the first is the load, the second the reward icon.
        // Reordering them in the model would break this.
        if (trailer->ChildCount() > 0) part.MegaTruckModelsPayload = &trailer->GetChild(0)->gameObject();
        if (trailer->ChildCount() > 1) part.RewardUI = trailer->GetChild(1)->gameObject().GetComponent<VehicleRewardUI>();
        MegaTruckParts.push_back(part);
    }
    CutGemRowsOverTheCap(*this);
    for (MegaTruckPart& part : MegaTruckParts) {
        if (part.RewardUI != nullptr) part.RewardUI->Hide();
    }
}

void MegaTruckVehicle::PlaySound() { engine::Audio::Play(AudioIDs::carEngine); }

void MegaTruckVehicle::StopSound() { Vehicle::StopSound(); }

// Only the trailer whose collider was hit gives its gift. The train stays until SendGiftFromPart
// clears CarriesGift at the last trailer, so earlier presses return false.
bool MegaTruckVehicle::IsDestroyedAfterPress(const engine::ui::RaycastHit2D& hit) {
    for (MegaTruckPart& part : MegaTruckParts) {
        if (part.Collider != nullptr && part.Collider.Get() == hit.collider) SendGiftFromPart(part, 0);
    }
    return !CarriesGift;
}

void MegaTruckVehicle::FiestaWasHit(engine::GameObject& vehiclePart) {
    for (std::size_t i = 0; i < MegaTruckParts.size(); ++i) {
        MegaTruckPart& part = MegaTruckParts[i];
        if (part.Collider != nullptr && &part.Collider->gameObject() == &vehiclePart) {
            SendGiftFromPart(part, kTrailerFiestaSpacing * static_cast<float>(i));
            return;
        }
    }
}

void MegaTruckVehicle::SendGiftFromPart(MegaTruckPart& part, float xFiestaOffset) {
    // A trailer gives one gift, so a repeated press or a fiesta hit on an emptied one changes
    // nothing, the count included.
    if (part.WasTapped) return;
    ++PartsTapped;
    part.WasTapped = true;
    if (part.MegaTruckModelsPayload != nullptr) part.MegaTruckModelsPayload->SetActive(false);
    std::shared_ptr<IGift> gift = SelectGift();
    if (VehicleRewardUI* icon = part.RewardUI) {
        // The icon moves to the train's parent so that it does not disappear with the train. This
        // comes before the placing below, because the local position is measured from the new
        // parent.
        icon->transform().SetParent(transform().Parent(), true);
        icon->SetData(gift->GetRewardType(), gift->GetLevel());
        if (reachedGiftFiestaEndPoint) {
            engine::Vector3 place = icon->transform().LocalPosition();
            // For the third trailer the offset is 1.4, which puts the icon at -151.4, so icons of
            // one train don't cover each other exactly.
            place.x = kFiestaIconX - xFiestaOffset;
            icon->transform().SetLocalPosition(place);
        }
        icon->Show();
    }
    OnGiftDropped.Invoke(*this, gift);
    if (VehicleRewardUI* icon = part.RewardUI) engine::GameObject::Destroy(icon->gameObject(), rewardIconLifetime);
    engine::Audio::Play(AudioIDs::carDemolish);
    Haptic(HapticTypes::MediumImpact);
    Achieve(AchievementKeys::TAP_BIGTRUCK);
    if (GameCore* core = GameCore::instance) core->UnboxGift(gift);
    // The rest belongs to the train as a whole and runs once, at the last trailer. The timer
    // restarts and the fiesta counter drops by one, not by one per trailer.
    if (PartsTapped != _requiredTappedParts) return;
    CarriesGift = false;
    RandomGiftManager* timers = GiftTimers();
    if (timers != nullptr) timers->RestartGiftTimer();
    engine::Audio::Play(AudioIDs::roadTrainHonk);
    // The check for a positive count keeps the counter from falling below zero outside a fiesta.
    if (timers != nullptr && timers->remainingGiftsInFiesta > 0) timers->DecreaseGiftsInFiesta();
}

void MegaTruckVehicle::OverrideGift(std::shared_ptr<IGift>& gift) {
    if (VehiclePerks::IsRoadTrainETruckPerkActive()) {
        const float draw = engine::Random::Range(0.0f, 100.0f);
        // Only cash is exchanged, and the level carries over. The perk below then raises either
        // kind: cash of level 2 with a draw of 80 becomes Gen of level 2, then 3.
        if (draw > kRoadTrainGenChance && gift->GetRewardType() == "CASH") Replace(gift, GiftType::Gen, gift->GetLevel());
    }
    if (VehiclePerks::IsRoadTrainWeHaveTheGoodsPerkActive()) gift->SetLevel(gift->GetLevel() + 1);
}

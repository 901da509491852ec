/*
 * Sends gift vehicles down the street and turns taps on them into opened gifts. StartVehicle picks
 * a vehicle by the current gift and calls Go, which loads it, sets its speed and starts its sound;
 * Update then drives it and passes touches to Tapped. The shared state is hasGift: while it is set
 * the vehicle can be tapped, and GetGift clears it, after which Drive speeds the vehicle away. At
 * the end point an unopened gift is declined and the vehicle is parked inactive, which makes a
 * standard vehicle available to StartVehicle again.
 */
#include "traffic/StreetManager.h"

#include <algorithm>

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/IGameScreens.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "rewards/RandomGiftManager.h"
#include "rewards/RewardManager.h"
#include "traffic/VehicleRewardUI.h"
#include "util/AudioIDs.h"
#include "util/HapticFeedbackController.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

constexpr float kFiestaIconX = -150.0f;

RandomGiftManager* GiftTimers() {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->GetRandomGiftManager() : nullptr;
}

bool FiestaRunning() {
    const RandomGiftManager* timers = GiftTimers();
    return timers != nullptr && timers->GiftFiestaRunning();
}

bool AnyPopupOpen() {
    GameCore* core = GameCore::instance;
    if (core == nullptr) return false;
    std::shared_ptr<IGameScreens> screens = core->gameUI.lock();
    return screens != nullptr && screens->IsPopupOpen();
}

bool PlayerHasTapped() { return platform::PlayerPrefs::GetInt(PlayerPrefKeys::PlayerHasTappedVehicle) != 0; }

void Achieve(const char* key) {
    if (AchievementManager* achievements = AchievementManager::instance) achievements->AddToAchievementProgress(key, 1);
}

void Haptic(HapticTypes kind) {
    if (HapticFeedbackController* haptics = HapticFeedbackController::instance()) haptics->TriggerFeedback(kind);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// The icon leaves its vehicle for the street so it stays where the gift dropped.
void PopIcon(VehicleRewardUI& icon, engine::Transform* street, bool atFiestaEnd) {
    icon.transform().SetParent(street, true);
    if (atFiestaEnd) {
        // Read after the move to the street, so x is set in the street's local space; y and z stay
        // where the gift dropped.
        engine::Vector3 place = icon.transform().LocalPosition();
        place.x = kFiestaIconX;
        icon.transform().SetLocalPosition(place);
    }
    icon.Show();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The manager

void StreetManager::Awake() {
    for (const engine::Ref<StreetVehicle>& vehicle : standardVehicles) {
        if (vehicle != nullptr) SetVehicleBackToStart(*vehicle, false);
    }
}

void StreetManager::Park(StreetVehicle& vehicle) {
    if (startPos != nullptr) vehicle.transform().SetLocalPosition(startPos->transform().LocalPosition());
    vehicle.gameObject().SetActive(false);
}

void StreetManager::SetVehicleBackToStart(StreetVehicle& vehicle, bool withDelay) {
    if (!withDelay) {
        Park(vehicle);
        return;
    }
    // The wait runs on the manager and the vehicle stays active meanwhile, so StartVehicle cannot
    // pick it as an ordinary car until it is parked.
    StartCoroutine(BackToStartLater(engine::Ref<StreetVehicle>(&vehicle)));
}

engine::Coroutine StreetManager::BackToStartLater(engine::Ref<StreetVehicle> vehicle) {
    co_await engine::WaitForSeconds(backToStartDelay);
    if (StreetVehicle* parked = vehicle) Park(*parked);
}

// Returns false only when no standard vehicle is parked, and this is checked before a special one
// is considered. A special one needs a gift and no fiesta; if its reference is unset, an ordinary
// car goes instead.
bool StreetManager::StartVehicle() {
    std::vector<StreetVehicle*> candidates;
    for (const engine::Ref<StreetVehicle>& vehicle : standardVehicles) {
        if (vehicle != nullptr && !vehicle->gameObject().ActiveSelf()) candidates.push_back(vehicle.Get());
    }
    if (candidates.empty()) return false;
    if (!FiestaRunning()) {
        const RandomGiftManager* timers = GiftTimers();
        const std::shared_ptr<IGift> gift = timers != nullptr ? timers->GetActGift() : nullptr;
        engine::GameObject* special = nullptr;
        if (gift && gift->GetRewardType() == "CASH" && gift->GetLevel() == 2) {
            special = tank;
        } else if (gift && gift->GetLevel() == 1) {
            // Level 1 of any reward type comes here. Of six equally likely draws, 0 to 2 pick the
            // police car, the bike or the ice cream truck, and 3 to 5 leave the gift to an
            // ordinary car.
            const int draw = engine::Random::Range(0, 6);
            special = draw == 0 ? police.Get() : draw == 1 ? bike.Get() : draw == 2 ? iceCreamTruck.Get() : nullptr;
        } else if (gift && gift->GetRewardType() == "CASH" && gift->GetLevel() == 0 && engine::Random::Range(0, 20) == 0) {
            special = megaTruck;
        }
        if (special != nullptr) {
            // A first-time player meets only the ordinary cars; the special one is not replaced.
            if (PlayerHasTapped()) {
                if (auto* vehicle = special->GetComponent<StreetVehicle>()) vehicle->Go();
            }
            return true;
        }
    }
    candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]->Go();
    return true;
}

// A vehicle that has given its gift but is still driving off does not count, so this can be null
// while the street is in use.
StreetVehicle* StreetManager::GetGiftVehicle() const {
    for (const engine::Ref<StreetVehicle>& vehicle : allVehicles) {
        if (vehicle != nullptr && vehicle->gameObject().ActiveSelf() && vehicle->hasGift) return vehicle.Get();
    }
    return nullptr;
}

bool StreetManager::IsGiftEnabled() const { return GetGiftVehicle() != nullptr; }

void StreetManager::RemoveVehicleFromStreet() {
    if (StreetVehicle* vehicle = GetGiftVehicle()) vehicle->GoAway();
}

// ---------------------------------------------------------------------------------------------
// The vehicle

void StreetVehicle::Go() {
    reachedGiftFiestaEndPoint = false;
    SetActive(tapImage, !PlayerHasTapped());
    const RandomGiftManager* timers = GiftTimers();
    const std::shared_ptr<IGift> gift = timers != nullptr ? timers->GetActGift() : nullptr;
    // Brings an icon back to its vehicle from the street, where PopIcon left it, and hides it
    // until the gift opens. With no current gift the icon keeps its earlier data.
    auto dress = [&](VehicleRewardUI* icon, engine::Transform& under) {
        if (icon == nullptr) return;
        if (gift) icon->SetData(gift->GetRewardType(), gift->GetLevel());
        icon->transform().SetParent(&under, false);
        icon->transform().SetLocalPosition({0, 0, 0});
        icon->Hide();
    };
    if (megaTrack) {
        for (std::size_t i = 0; i < rewardUITruck.size() && i < megaTruckParts.size(); ++i) {
            if (megaTruckParts[i] != nullptr) dress(rewardUITruck[i], megaTruckParts[i]->transform());
        }
    } else {
        dress(rewardUI, transform());
    }
    gameObject().SetActive(true);
    hasReachedEndPoint = false;
    hasGift = true;
    hitCount = 0;
    if (modelPayload != nullptr) {
        SetActive(modelPayload, true);
        SetActive(model, false);
    }
    transform().SetLocalScale({1, 1, 1});
    // A fiesta overrides the type's own pace. Otherwise a startSpeed of 2 gives a bike 3.6 and a
    // police car 5.
    const bool fiesta = FiestaRunning();
    if (fiesta) {
        speed = maxSpeed;
    } else if (bikeSound) {
        speed = 1.8f * startSpeed;
    } else if (police) {
        speed = 2.5f * startSpeed;
    } else {
        speed = startSpeed;
    }
    if (bikeSound && bikeAnimator != nullptr) bikeAnimator->Play("MoveAnimation");
    engine::Audio::Stop(AudioIDs::carEngine);
    engine::Audio::Stop(AudioIDs::bikeEngine);
    engine::Audio::Stop(AudioIDs::tankEngine);
    // The first match wins: a fiesta or a set carSound flag skips the later branches, and with
    // them the ice cream truck's own speed and the reset of the trailers.
    if (fiesta) {
        engine::Audio::Play(AudioIDs::carEngineFiesta);
    } else if (carSound) {
        engine::Audio::Play(AudioIDs::carEngine);
    } else if (bikeSound) {
        engine::Audio::Play(AudioIDs::bikeEngine);
    } else if (tank) {
        engine::Audio::Play(AudioIDs::tankEngine);
    } else if (iceCreamTruck) {
        engine::Audio::Play(AudioIDs::carEngine);
        engine::Audio::Play(engine::Random::Range(0, 2) == 0 ? AudioIDs::iceCreamTruck1 : AudioIDs::iceCreamTruck2);
        if (model != nullptr && !iceCreamTruckModels.empty()) {
            if (auto* picture = model->GetComponent<engine::ui::Image>()) picture->SetSprite(iceCreamTruckModels.front());
        }
        for (const char* name : {"Anim1", "Anim2", "Anim3"}) {
            if (engine::Transform* child = transform().Find(name)) child->gameObject().SetActive(false);
        }
        speed = 1.5f;
        // Changed along with speed because Drive slows the truck down to startSpeed and Tapped
        // measures its limit from it.
        startSpeed = 1.5f;
    } else if (police) {
        engine::Audio::Play(AudioIDs::carEngine);
        engine::Audio::Play(AudioIDs::police);
    } else if (megaTrack) {
        engine::Audio::Play(AudioIDs::carEngine);
        megaTruckPart1Tapped = megaTruckPart2Tapped = megaTruckPart3Tapped = false;
        for (const auto& open : megaTruckModels) SetActive(open, false);
        for (const auto& loaded : megaTruckModelsPayload) SetActive(loaded, true);
    }
}

void StreetVehicle::GoAway() {
    // A vehicle at full fiesta speed is left to finish its run. The exact comparison works because
    // Go assigns maxSpeed itself and std::min in Drive returns it unchanged.
    if (speed == maxSpeed) return;
    speed = 0;
    gameObject().SetActive(false);
    VehicleReachedEndPoint(false);
}

void StreetVehicle::VehicleReachedEndPoint(bool withDelay) {
    for (const std::string* sound : {&AudioIDs::carEngine, &AudioIDs::bikeEngine, &AudioIDs::tankEngine,
                                     &AudioIDs::iceCreamTruck1, &AudioIDs::iceCreamTruck2, &AudioIDs::police}) {
        engine::Audio::Stop(*sound);
    }
    // The fiesta's vehicles share this sound, so one of them finishing must not silence it.
    if (!FiestaRunning()) engine::Audio::Stop(AudioIDs::carEngineFiesta);
    hasReachedEndPoint = true;
    speed = 0;
    if (hasGift) {
        // Cleared before the core is told, so GetGiftVehicle no longer returns this vehicle while
        // DeclineGift runs.
        hasGift = false;
        if (GameCore* core = GameCore::instance) core->DeclineGift();
    }
    if (streetManager != nullptr) streetManager->SetVehicleBackToStart(*this, withDelay);
}

void StreetVehicle::Update() {
    Drive(engine::Time::DeltaTime());
    const engine::ui::Camera* camera = streetManager != nullptr ? streetManager->worldCamera.Get() : nullptr;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        engine::Vector2 origin = touch.position;
        if (camera != nullptr) {
            const engine::ui::Ray ray = camera->ScreenPointToRay(touch.position);
            origin = {ray.origin.x, ray.origin.y};
        }
        // With a zero direction this tests just the touched point. Each driving vehicle makes the
        // same test, so Tapped has to ignore hits on the others.
        const engine::ui::RaycastHit2D hit = engine::ui::Physics2D::Raycast(origin, {});
        if (hit) Tapped(hit.collider->gameObject());
    }
}

void StreetVehicle::Drive(float dt) {
    if (hasReachedEndPoint) return;
    // Both axes fall together: at speed 5, a frame of 0.1 s takes 0.5 off x and 0.21 off y.
    transform().SetLocalPosition(transform().LocalPosition() + engine::Vector3{-speed * dt, -0.42f * speed * dt, 0});
    // With its gift gone the vehicle gains 40 per second, and min keeps a long frame from
    // overshooting maxSpeed.
    if (!hasGift && speed < maxSpeed) speed = std::min(speed + 40.0f * dt, maxSpeed);
    // A hit on the ice cream truck sets speedReduction. It wears the burst of speed off, max stops
    // the fall at startSpeed, and the next frame clears it.
    if (speed > startSpeed && speedReduction != 0) {
        speed = std::max(speed - speedReduction * dt, startSpeed);
    } else {
        speedReduction = 0;
    }
}

bool& StreetVehicle::TrailerTapped(int index) {
    return index == 0 ? megaTruckPart1Tapped : index == 1 ? megaTruckPart2Tapped : megaTruckPart3Tapped;
}

// Turns the model alone and leaves the rotation of the transform that Drive moves as it is.
void StreetVehicle::Wobble() {
    engine::GameObject* body = model;
    if (body == nullptr) return;
    VyTween::RotateTo(*body, VyTweenObject(0, 0, -5, 0.1f, 0, VyTween::EaseType_linear, true, false));
    VyTween::RotateTo(*body, VyTweenObject(0, 0, 0, 1.0f, 0.1f, VyTween::EaseType_easeOutBounce, true, false));
}

void StreetVehicle::Tapped(engine::GameObject& hitObject) {
    if (AnyPopupOpen() || !hasGift) return;
    if (megaTrack) {
        // Stops at three because there are three tapped flags. Each trailer counts once, and
        // tapping the last clears hasGift, so the first two pay only if they are tapped before it.
        for (std::size_t i = 0; i < megaTruckParts.size() && i < 3; ++i) {
            if (megaTruckParts[i].Get() == &hitObject && !TrailerTapped(static_cast<int>(i))) TapTrailer(static_cast<int>(i));
        }
        return;
    }
    if (&hitObject != &gameObject()) return;
    if (tank) {
        ++hitCount;
        engine::Audio::Play(AudioIDs::tankTap);
        if (tapParticle != nullptr) tapParticle->Play();
        Haptic(HapticTypes::LightImpact);
        Wobble();
        // Until hitCount reaches hitPointsTank the gift stays on board, and driving off the street
        // before that declines it.
        if (hitCount >= hitPointsTank) {
            GetGift();
            Achieve(AchievementKeys::DESTROY_TANKS);
        }
        return;
    }
    if (iceCreamTruck) {
        // Hits are refused while the burst from the last one lasts. With startSpeed 1.5 a hit sets
        // speed to 4.5 and the limit is 3.75; losing 2 per second, the truck can be hit again
        // after about 0.375 s and is back at 1.5 after 1.5 s.
        if (speed > 2.5f * startSpeed) return;
        ++hitCount;
        engine::Audio::Play(AudioIDs::splat);
        Haptic(HapticTypes::LightImpact);
        // Go has set sprite 0, so hit 1 shows sprite 1; with four sprites, hits past the third
        // keep the last picture.
        if (model != nullptr && hitCount < static_cast<int>(iceCreamTruckModels.size())) {
            if (auto* picture = model->GetComponent<engine::ui::Image>()) {
                picture->SetSprite(iceCreamTruckModels[static_cast<std::size_t>(hitCount)]);
            }
        }
        if (hitCount >= 1 && hitCount <= 3) {
            const std::string anim = "Anim" + std::to_string(hitCount);
            if (engine::Transform* child = transform().Find(anim)) {
                child->gameObject().SetActive(true);
                if (auto* animator = child->gameObject().GetComponent<engine::ui::Animator>()) {
                    animator->Play("IcecreamAnim" + std::to_string(hitCount));
                }
            }
        }
        speedReduction = 2;
        speed = 3 * startSpeed;
        Wobble();
        if (hitCount >= hitPointsIceCreamTruck) {
            GetGift();
            Achieve(AchievementKeys::TAP_ICECREAM);
        }
        return;
    }
    if (bikeSound) {
        Achieve(AchievementKeys::TAP_BIKES);
    } else if (police) {
        engine::Audio::Play(AudioIDs::policeBeep);
        engine::Audio::Stop(AudioIDs::police);
        Achieve(AchievementKeys::TAP_POLICE);
    }
    GetGift();
}

void StreetVehicle::TapTrailer(int index) {
    TrailerTapped(index) = true;
    const std::size_t i = static_cast<std::size_t>(index);
    if (i < megaTruckModels.size()) SetActive(megaTruckModels[i], true);
    if (i < megaTruckModelsPayload.size()) SetActive(megaTruckModelsPayload[i], false);
    VehicleRewardUI* icon = i < rewardUITruck.size() ? rewardUITruck[i].Get() : nullptr;
    // GetGift pops rewardUI, so this trailer's icon has to be put there before the call.
    if (index == 2) {
        // The last trailer carries the drawn gift itself.
        if (icon != nullptr) rewardUI = icon;
        Achieve(AchievementKeys::TAP_BIGTRUCK);
        GetGift();
        return;
    }
    if (icon != nullptr) {
        // The first two trailers hold a fixed CASH level 0 extra, whatever gift was drawn. It is
        // paid here, and hasGift stays set for the last trailer.
        icon->SetData("CASH", 0);
        PopIcon(*icon, transform().Parent(), reachedGiftFiestaEndPoint);
    }
    if (BoostManager* boosts = BoostManager::instance) {
        boosts->ActivateBoost(BoostManager::BoostType::InstantCash, RewardManager::CalcReward("CASH", 0), 0, false, false);
    }
    engine::Audio::Play(AudioIDs::carDemolish);
    Haptic(HapticTypes::MediumImpact);
    Achieve(AchievementKeys::TAP_BIGTRUCK);
    if (GameCore* core = GameCore::instance) core->AddOpenedGift();
}

// Reached from a tap and from the fiesta end point. The hasGift check makes a second call do
// nothing, so a gift opened by a tap is not taken off the fiesta's count again when the vehicle
// passes that point.
void StreetVehicle::GetGift() {
    if (!hasGift) return;
    SetActive(tapImage, false);
    // From now on Go hides the tap hint and StartVehicle lets the special vehicles out.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::PlayerHasTappedVehicle, 1);
    engine::Audio::Play(AudioIDs::carDemolish);
    Haptic(HapticTypes::MediumImpact);
    if (VehicleRewardUI* icon = rewardUI) PopIcon(*icon, transform().Parent(), reachedGiftFiestaEndPoint);
    if (modelPayload != nullptr) {
        SetActive(model, true);
        SetActive(modelPayload, false);
    }
    hasGift = false;
    if (FiestaRunning()) {
        if (RandomGiftManager* timers = GiftTimers()) timers->DecreaseGiftsInFiesta();
    }
}

void StreetVehicle::OnTriggerEnter2D(engine::ui::Collider2D& other) {
    const std::string& name = other.gameObject().Name();
    if (name == "VehicleEndPoint") {
        VehicleReachedEndPoint(true);
    } else if (name == "GiftFiestaEndPoint" && FiestaRunning()) {
        // Set before GetGift, which hands it to PopIcon to fix the icon's x.
        reachedGiftFiestaEndPoint = true;
        GetGift();
    }
}

/*
 * Runs a vehicle from Go to its destruction. Go builds the gift helpers and starts a coroutine
 * that moves the vehicle and polls touches each frame until RemoveFromStreet clears _KeepOnStreet;
 * it then drives on for the exit delay and is destroyed. Taps and the fiesta end point both lead
 * to GetGift, where CarriesGift ensures a single payout. Extra gifts go through
 * VehicleGiftDropper, which leaves that flag alone. Go has to come first, since the selector and
 * the dropper do not exist before it.
 */
#include "traffic/Vehicle.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/IGameScreens.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Camera.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/GiftTypeConverter.h"
#include "rewards/Gifts.h"
#include "rewards/RandomGiftManager.h"
#include "traffic/VehicleRewardUI.h"
#include "traffic/VehiclesManager.h"
#include "util/AudioIDs.h"

namespace {

// Null when there is no GameCore as well as when it has no gift manager, so callers test the
// result once.
RandomGiftManager* GiftTimers() {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->GetRandomGiftManager() : nullptr;
}

bool FiestaRunning() {
    RandomGiftManager* timers = GiftTimers();
    return timers != nullptr && timers->GiftFiestaRunning();
}

bool AnyPopupOpen() {
    GameCore* core = GameCore::instance;
    if (core == nullptr) return false;
    // The lock keeps the screens alive for the length of the call. Screens that are already gone
    // count as no popup, so taps still go through.
    std::shared_ptr<IGameScreens> screens = core->gameUI.lock();
    return screens != nullptr && screens->IsPopupOpen();
}

// Perks can raise a level past what the reward table holds; such a gift would pay nothing.
void ClampToTopLevel(IGift& gift) {
    // A "FIESTA" gift raised to level 4 comes back to 3, and its reward is worked out again to
    // match the lower level.
    const int top = VehicleGiftSelector::TopLevel(gift.GetRewardType());
    if (gift.GetLevel() > top) {
        gift.SetLevel(top);
        gift.CalcReward();
    }
}

}  // namespace

std::vector<VehicleSpawnInfo> Vehicle::GetAdditionalVehiclesToSpawn() const { return {}; }

void Vehicle::PlaySound() { engine::Audio::Play(AudioIDs::carEngine); }

// Stops both loops because Go starts one or the other depending on the fiesta, which may have
// begun or ended since.
void Vehicle::StopSound() {
    engine::Audio::Stop(AudioIDs::carEngine);
    engine::Audio::Stop(AudioIDs::carEngineFiesta);
}

void Vehicle::HandlePerkLevel() {
    if (PerkLevels.empty() || PerkLevels.front() == nullptr) {
        return;
    }
    // The base version shows the first model alone; InternalInit has just switched all of them
    // off. A kind that picks its model by perk level overrides this.
    ModelInUse = PerkLevels.front();
    ModelInUse->SetActive(true);
}

void Vehicle::InitRewardUI(const IGift& gift) {
    if (RewardUI == nullptr) {
        return;
    }
    RewardUI->SetData(gift.GetRewardType(), gift.GetLevel());
    // Parented without keeping the world position and then zeroed, so the icon sits exactly on the
    // vehicle. It stays hidden until GetGift shows it.
    RewardUI->transform().SetParent(&transform(), false);
    RewardUI->transform().SetLocalPosition({0, 0, 0});
    RewardUI->Hide();
}

std::vector<engine::Ref<Vehicle>> Vehicle::AdditionalVehicles() const {
    // Calling an empty std::function throws, so a vehicle without a group gets an empty list
    // instead.
    return additionalVehicles ? additionalVehicles() : std::vector<engine::Ref<Vehicle>>{};
}

void Vehicle::Go() {
    reachedGiftFiestaEndPoint = false;
    InternalInit();
    PlayAnimation();
    // During a fiesta the shared fiesta engine sound replaces the virtual PlaySound, so a kind's
    // own sound is not started here.
    if (FiestaRunning()) {
        engine::Audio::Play(AudioIDs::carEngineFiesta);
    } else {
        PlaySound();
    }
}

void Vehicle::InternalInit() {
    vehicleGiftSelector_.emplace(engine::Ref<Vehicle>(this));
    vehicleGiftDropper_.emplace(engine::Ref<Vehicle>(this));
    DeactivateAllPerkLevels();
    HandlePerkLevel();
    Init();
    for (VehicleColliderReporter* reporter : GetComponentsInChildren<VehicleColliderReporter>()) {
        reporter->vehicle = this;
    }
    // Set after Init, so a kind may change StartSpeed or MaxSpeed there, but a Speed it sets
    // itself is overwritten here.
    Speed = FiestaRunning() ? MaxSpeed : StartSpeed;
    InitFirstTimeTapNotification();
    StartCoroutine(RuntimeLogic());
}

void Vehicle::DeactivateAllPerkLevels() {
    for (engine::Ref<engine::GameObject>& model : PerkLevels) {
        if (model != nullptr) model->SetActive(false);
    }
}

void Vehicle::InitFirstTimeTapNotification() {
    if (TapCanvas != nullptr) {
        // The hint shows while the stored value is 0; GetGift writes 1, so vehicles started after
        // the first gift hide it.
        TapCanvas->SetActive(platform::PlayerPrefs::GetInt(PlayerPrefKeys::PlayerHasTappedVehicle) == 0);
    }
}

engine::Coroutine Vehicle::RuntimeLogic() {
    while (_KeepOnStreet) {
        DoVehicleMovement(engine::Time::DeltaTime());
        HandleTouches();
        co_await engine::WaitForFrame();
    }
    // The vehicle keeps driving while it waits but no longer takes touches. A delay of 0 skips
    // this loop and destroys it at once.
    while (_waitBeforeDestroy > 0) {
        DoVehicleMovement(engine::Time::DeltaTime());
        co_await engine::WaitForFrame();
        _waitBeforeDestroy -= engine::Time::DeltaTime();
    }
    OnGiftDropped.RemoveAllListeners();
    engine::GameObject::Destroy(gameObject());
}

void Vehicle::DoVehicleMovement(float deltaTime) {
    engine::Transform& place = transform();
    // At Speed 2.2 and a step of 0.1 s the vehicle moves 0.22 left and 0.0924 down.
    place.SetLocalPosition(place.LocalPosition() +
                           engine::Vector3{-Speed * deltaTime, -streetSlope * Speed * deltaTime, 0});
    // A vehicle holds its pace while it still carries the gift and speeds up once the gift is
    // gone: from 2.2 to 14 takes about 0.3 s.
    if (!CarriesGift && Speed < MaxSpeed) {
        Speed += acceleration * deltaTime;
    }
    // Braking stops at StartSpeed. With the gift aboard, Speed 10, SpeedReduction 20 and steps of
    // 0.1 s give 8, 6, 4 and then 2.2 rather than 2; the next frame finds Speed no longer above
    // StartSpeed and clears the reduction.
    if (Speed > StartSpeed && SpeedReduction != 0) {
        Speed = std::max(Speed - SpeedReduction * deltaTime, StartSpeed);
    } else if (SpeedReduction != 0) {
        SpeedReduction = 0;
    }
}

bool Vehicle::OwnsCollider(const engine::ui::Collider2D& collider) const {
    // Climbs from the collider's object through its parents, so a hit on any child part counts as
    // this vehicle. Running out of parents means the collider belongs to something else.
    for (const engine::GameObject* part = &collider.gameObject(); part != nullptr;
         part = part->transform().Parent() != nullptr ? &part->transform().Parent()->gameObject() : nullptr) {
        if (part == &gameObject()) return true;
    }
    return false;
}

void Vehicle::HandleTouches() {
    if (vehiclesManager == nullptr) {
        return;
    }
    // Without a world camera the street lies on the screen's own canvas, whose world units are
    // screen pixels: the touch itself is the point to test.
    const engine::ui::Camera* camera = vehiclesManager->WorldCamera.Get();
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // Only the start of a touch counts, so a finger held down is one tap, not one per frame.
        if (touch.phase != engine::TouchPhase::Began) continue;
        engine::Vector2 origin = touch.position;
        // Stays zero without a camera, which leaves the ray no length beyond the touched point.
        engine::Vector2 direction{};
        if (camera != nullptr) {
            const engine::ui::Ray ray = camera->ScreenPointToRay(touch.position);
            origin = {ray.origin.x, ray.origin.y};
            direction = {ray.direction.x, ray.direction.y};
        }
        const engine::ui::RaycastHit2D hit = engine::ui::Physics2D::Raycast(origin, direction);
        // Each vehicle casts its own ray for the same touch, so a hit on another vehicle's
        // collider has to be passed over here.
        if (!hit || !OwnsCollider(*hit.collider)) continue;
        VehicleTouchHit(hit);
        // The first tap may end the street's run for this vehicle (a kind's last tap).
        if (!_KeepOnStreet) return;
    }
}

void Vehicle::VehicleTouchHit(const engine::ui::RaycastHit2D& hit) {
    // Taps under an open popup, or after the gift is gone, are dropped before TapCount changes.
    if (AnyPopupOpen() || !CarriesGift) {
        return;
    }
    ++TapCount;
    // Asked after the count goes up, so an override already sees this tap in TapCount. The base
    // version answers yes, which pays on the first counted tap.
    if (IsDestroyedAfterPress(hit)) {
        GetGift();
    }
}

void Vehicle::Touched(const engine::ui::Collider2D& other, engine::GameObject& vehiclePart) {
    // End points are recognised by the exact name of their game object, so renaming one in the
    // scene means renaming it here too.
    const std::string& name = other.gameObject().Name();
    if (name == "VehicleEndPoint") {
        RemoveFromStreet(exitDelay);
        return;
    }
    if (name == "GiftFiestaEndPoint" && FiestaRunning()) {
        // Has to be set before GetGift, which reads it to decide where the reward icon goes.
        reachedGiftFiestaEndPoint = true;
        FiestaWasHit(vehiclePart);
        if (ShouldFiestaHitGiveGift()) {
            GetGift();
        }
    }
}

std::shared_ptr<IGift> Vehicle::SelectGift() {
    std::shared_ptr<IGift> gift = vehicleGiftSelector_ ? vehicleGiftSelector_->SelectGift() : nullptr;
    if (!gift) {
        platform::Log::Error("Scene error: the vehicle " + gameObject().Name() +
                             " has no gift row left to draw; it drops a small cash gift");
        gift = std::make_shared<GiftCash>();
        gift->SetLevel(0);
    }
    // The order matters: the override may swap the gift or raise its level, the clamp then brings
    // the level back into range, and the gem limit is checked last against the value that would
    // really be paid.
    OverrideGift(gift);
    ClampToTopLevel(*gift);
    VehicleGiftSelector::EnsureGiftDoesntExceedDailyFreeGems(gift);
    return gift;
}

void Vehicle::GetGift() {
    if (!CarriesGift) {
        return;
    }
    RandomGiftManager* timers = GiftTimers();
    // Escorts leave the timer and the fiesta count alone, so a group uses up one fiesta gift
    // through its main vehicle, however many gifts it drops.
    if (!IsAdditionalVehicle && timers != nullptr) {
        timers->RestartGiftTimer();
        if (timers->GiftFiestaRunning()) {
            timers->DecreaseGiftsInFiesta();
        }
    }
    std::shared_ptr<IGift> gift = SelectGift();
    // Must come before the icon is moved to the street, because it parents the icon to the vehicle
    // and hides it.
    InitRewardUI(*gift);
    if (TapCanvas != nullptr) {
        TapCanvas->SetActive(false);
    }
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::PlayerHasTappedVehicle, 1);
    engine::Audio::Play(AudioIDs::carDemolish);
    if (RewardUI != nullptr) {
        engine::Transform* street = transform().Parent();
        // Keeps the world position while changing parent, so the icon stays where the gift fell
        // and is not destroyed with the vehicle.
        RewardUI->transform().SetParent(street, true);
        if (reachedGiftFiestaEndPoint) {
            engine::Vector3 place = RewardUI->transform().LocalPosition();
            // Only x is replaced. AdditionalIndex 2 gives -151.4, so the icons of a group do not
            // land on one spot.
            place.x = -150.0f - 0.7f * static_cast<float>(AdditionalIndex);
            RewardUI->transform().SetLocalPosition(place);
        }
        RewardUI->Show();
    }
    // Listeners run while CarriesGift is still true and before the gift is handed to the core.
    OnGiftDropped.Invoke(*this, gift);
    if (RewardUI != nullptr) {
        engine::GameObject::Destroy(RewardUI->gameObject(), rewardIconLifetime);
    }
    CarriesGift = false;
    if (GameCore* core = GameCore::instance) {
        core->UnboxGift(gift);
    }
    // Runs last, with CarriesGift already false, so a kind that calls RemoveFromStreet from here
    // does not also decline the gift.
    GiftWasGiven();
}

void Vehicle::RemoveFromStreet(float delay) {
    StopSound();
    // Leaving with the gift still aboard is reported as a declined gift; after GetGift this step
    // is skipped.
    if (CarriesGift) {
        if (GameCore* core = GameCore::instance) core->DeclineGift();
    }
    if (vehiclesManager != nullptr) {
        vehiclesManager->VehicleRemoved(*this);
    }
    // Nothing is destroyed here: RuntimeLogic sees the flag and counts the delay down, so callers
    // may go on using the vehicle after this returns.
    _KeepOnStreet = false;
    _waitBeforeDestroy = delay;
}

void Vehicle::DropAdditionalGiftWithDelay(float delay, GiftType type, int level, int drawingLayerOffset) {
    // Before Go there is no dropper, and the request is ignored.
    if (vehicleGiftDropper_) StartCoroutine(vehicleGiftDropper_->DropAdditionalGiftWithDelay(delay, type, level, drawingLayerOffset));
}

void Vehicle::DropAdditionalGiftWithDelay(float delay, int drawingLayerOffset) {
    if (vehicleGiftDropper_) StartCoroutine(vehicleGiftDropper_->DropAdditionalGiftWithDelay(delay, drawingLayerOffset));
}

void VehicleColliderReporter::OnTriggerEnter2D(engine::ui::Collider2D& other) {
    if (vehicle != nullptr) {
        // Hands over the part's own object, so FiestaWasHit can tell which part made contact.
        // InternalInit fills in the vehicle; contacts before that are ignored.
        vehicle->Touched(other, gameObject());
    }
}

// ---------------------------------------------------------------------------------------------
// Extra gifts

engine::Coroutine VehicleGiftDropper::DropAdditionalGiftWithDelay(float delay, GiftType type, int level,
                                                                  int drawingLayerOffset) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    // Type and level are used as given: unlike SelectGift, this path applies no override, level
    // clamp or daily gem limit.
    std::shared_ptr<IGift> gift = GiftTypeConverter::CreateWithType(type);
    gift->SetLevel(level);
    gift->CalcReward();
    Drop(std::move(gift), drawingLayerOffset);
}

engine::Coroutine VehicleGiftDropper::DropAdditionalGiftWithDelay(float delay, int drawingLayerOffset) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    // Read after the wait, since the vehicle may have gone in the meantime.
    Vehicle* vehicle = _vehicle;
    if (vehicle == nullptr) co_return;
    Drop(vehicle->SelectGift(), drawingLayerOffset);
}

void VehicleGiftDropper::Drop(std::shared_ptr<IGift> gift, int drawingLayerOffset) const {
    Vehicle* vehicle = _vehicle;
    if (vehicle == nullptr || !gift) return;
    // Without a prefab there is no icon, but the gift is still paid and reported.
    if (VehicleRewardUI* icon = CreateRewardUI(*gift, drawingLayerOffset)) {
        icon->Show();
        engine::GameObject::Destroy(icon->gameObject(), Vehicle::rewardIconLifetime);
    }
    if (GameCore* core = GameCore::instance) core->UnboxGift(gift);
    vehicle->OnGiftDropped.Invoke(*vehicle, gift);
}

VehicleRewardUI* VehicleGiftDropper::CreateRewardUI(const IGift& gift, int drawingLayerOffset) const {
    Vehicle* vehicle = _vehicle;
    if (vehicle == nullptr || vehicle->VehicleRewardUIPrefab == nullptr) return nullptr;
    engine::GameObject& copy =
        engine::GameObject::Instantiate(vehicle->VehicleRewardUIPrefab->gameObject(), nullptr);
    VehicleRewardUI* icon = copy.GetComponent<VehicleRewardUI>();
    // Later icons sit a little nearer the camera, so they draw over earlier ones.
    engine::Vector3 place = vehicle->transform().Position();
    // An offset of 3 lowers z by 0.03.
    place.z -= 0.01f * static_cast<float>(drawingLayerOffset);
    icon->SetData(gift.GetRewardType(), gift.GetLevel());
    // The parent is set before the world position, so the street's own transform cannot shift the
    // icon afterwards.
    copy.transform().SetParent(vehicle->transform().Parent(), true);
    copy.transform().SetPosition(place);
    return icon;
}

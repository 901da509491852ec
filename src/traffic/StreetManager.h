/*
 * Declares two components that point at each other: a vehicle that keeps its own kind flags, speed
 * and tap state, and a manager that lists those vehicles along with their start and end objects.
 * When a move animation finishes, the vehicle treats it as reaching the end point and asks for the
 * delay. The manager declares the way back to the start, with a coroutine for the later return.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"

class StreetManager;
class VehicleRewardUI;

// The older street's one vehicle component: its kind is chosen by flags rather than a class.
// Nothing starts it in the game; it stays parked.
class StreetVehicle : public engine::ComponentOf<StreetVehicle>, public engine::ui::ITriggerListener {
public:
    engine::Ref<StreetManager> streetManager;
    // Of the six flags here this one alone starts true, so a vehicle left at its defaults has the
    // car sound on and no special kind.
    bool carSound = true;
    bool bikeSound = false;
    bool tank = false;
    bool iceCreamTruck = false;
    bool police = false;
    bool megaTrack = false;
    engine::Ref<VehicleRewardUI> rewardUI;
    std::vector<engine::Ref<VehicleRewardUI>> rewardUITruck;
    std::vector<engine::Ref<engine::GameObject>> megaTruckParts, megaTruckModels, megaTruckModelsPayload;
    engine::Ref<engine::GameObject> model, modelPayload;
    std::vector<engine::ui::Sprite> iceCreamTruckModels;
    engine::Ref<engine::GameObject> tapImage;
    engine::Ref<engine::ui::ParticleSystem> tapParticle;
    engine::Ref<engine::ui::Animator> bikeAnimator;
    engine::Ref<engine::GameObject> explosion;

    bool hasGift = false;
    float speed = 0;
    // These two speeds equal the defaults in Vehicle but are held separately: changing one class
    // leaves the other as it was.
    float maxSpeed = 14;
    float startSpeed = 2.2f;
    bool hasReachedEndPoint = false;
    int hitCount = 0;
    int hitPointsTank = 5;
    int hitPointsIceCreamTruck = 3;
    float speedReduction = 0;
    bool megaTruckPart1Tapped = false;
    bool megaTruckPart2Tapped = false;
    bool megaTruckPart3Tapped = false;
    bool reachedGiftFiestaEndPoint = false;
    float deltaTime = 0.017f;

    void Go();
    void GoAway();
    void VehicleReachedEndPoint(bool withDelay);
    void OnMoveAnimationDone() { VehicleReachedEndPoint(true); }
    void OnMouseDown() {}
    void GetGift();
    // One frame's drive; public so a test can move it without the clock.
    void Drive(float dt);
    void OnTriggerEnter2D(engine::ui::Collider2D& other) override;

protected:
    void Update() override;

private:
    void Tapped(engine::GameObject& hitObject);
    void TapTrailer(int index);
    void Wobble();
    // Returns a reference, so a caller can both test and set the flag picked by the index.
    bool& TrailerTapped(int index);
};

// The older street: a fixed set of parked vehicles that nothing in the game sends off.
class StreetManager : public engine::ComponentOf<StreetManager> {
public:
    static constexpr float backToStartDelay = 2.0f;

    std::vector<engine::Ref<StreetVehicle>> allVehicles, standardVehicles;
    engine::Ref<engine::GameObject> startPos, endPos;
    engine::Ref<engine::GameObject> tank, bike, iceCreamTruck, police, megaTruck;
    engine::Ref<engine::ui::Camera> worldCamera;

    void SetVehicleBackToStart(StreetVehicle& vehicle, bool withDelay);
    bool StartVehicle();
    bool IsGiftEnabled() const;
    StreetVehicle* GetGiftVehicle() const;
    void RemoveVehicleFromStreet();

protected:
    void Awake() override;

private:
    // Takes the Ref by value because the coroutine keeps its own copy across the wait; a reference
    // parameter could outlive what it names.
    engine::Coroutine BackToStartLater(engine::Ref<StreetVehicle> vehicle);
    void Park(StreetVehicle& vehicle);
};

/*
 * Fills the street's components from scene data and registers each type under the name the data
 * uses. The registry hands a reader the component and its properties; the vehicle subtypes run
 * ReadVehicle first and then add their own fields. Most single values fall back to what the
 * component already holds, while lists differ in whether they replace, keep or extend it.
 * Registration has to come before the load of a scene that uses these types.
 */
#include <string>

#include "app/GameComponents.h"
#include "engine/scene/SceneData.h"
#include "rewards/GiftTypeConverter.h"
#include "traffic/StreetManager.h"
#include "traffic/Vehicle.h"
#include "traffic/VehicleKinds.h"
#include "traffic/VehicleRewardUI.h"
#include "traffic/VehiclesManager.h"
#include "ui/RewardSprites.h"

namespace app {
namespace {

using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;

// "dropTable": [{"type": "CASH", "level": 0, "chance": 60}, ...]. A row of an unknown kind or
// a level outside the table is a scene error and left out.
void ReadDropTable(Vehicle& vehicle, const Properties& p) {
    // With no key, the component keeps the table it was built with.
    if (!p.Has("dropTable")) return;
    const nlohmann::json* rows = &p.Data()["dropTable"];
    if (!rows->is_array()) {
        p.Error("dropTable", "is not a list of rows");
        return;
    }
    // Cleared after the shape check, so a value that is not a list leaves the old table in place,
    // while an empty list really empties it.
    vehicle.DropTable.clear();
    for (const nlohmann::json& row : *rows) {
        const std::string key = row.value("type", std::string());
        const std::optional<GiftType> type = GiftTypeConverter::TryGetGiftType(key);
        const int level = row.value("level", 0);
        // A missing level counts as 0, but a missing type is looked up as an empty name. Levels 0
        // and 4 pass, while -1 and 5 are reported.
        if (!type || level < 0 || level > 4) {
            p.ErrorIn(row, "a gift row needs a known type and a level from 0 to 4");
            // A bad row costs that row alone, and the rest of the list is still read.
            continue;
        }
        // A row such as {"type": "CASH", "level": 2} gets the chance 10, since none is given.
        vehicle.DropTable.push_back({*type, level, row.value("chance", 10.0f)});
    }
}

// Shared by every kind of vehicle registered below except StreetVehicle, which has its own reader.
// A property added here is therefore open to all of those kinds.
void ReadVehicle(Vehicle& vehicle, const Properties& p) {
    ReadRef(p, "RewardUI", vehicle.RewardUI);
    ReadObject(p, "TapCanvas", vehicle.TapCanvas);
    ReadRef(p, "VehicleRewardUIPrefab", vehicle.VehicleRewardUIPrefab);
    // An absent number or flag keeps the component's own default, which lets a subtype start with
    // different values.
    vehicle.RequiredTaps = p.Int("RequiredTaps").value_or(vehicle.RequiredTaps);
    vehicle.MaxSpeed = p.Float("MaxSpeed").value_or(vehicle.MaxSpeed);
    vehicle.StartSpeed = p.Float("StartSpeed").value_or(vehicle.StartSpeed);
    vehicle.UseForFiesta = p.Bool("UseForFiesta").value_or(vehicle.UseForFiesta);
    vehicle.AdditionalSpawnSelfCooldown =
        p.Float("AdditionalSpawnSelfCooldown").value_or(vehicle.AdditionalSpawnSelfCooldown);
    // Tells an absent key from an empty list: the first keeps the present models, the second
    // removes them.
    if (p.Has("PerkLevels")) {
        vehicle.PerkLevels.clear();
        for (engine::GameObject* model : p.Objects("PerkLevels")) vehicle.PerkLevels.emplace_back(model);
    }
    ReadDropTable(vehicle, p);
}

// Takes the sprite ids from the scene, or makes one id per reward level when the scene gives none.
std::vector<engine::ui::Sprite> RewardSprites(const Properties& p, const char* key, const char* kind) {
    std::vector<engine::ui::Sprite> sprites;
    for (const std::string& id : p.Strings(key)) sprites.push_back({id});
    // The fallback is all or nothing. A list with two ids yields two sprites and is not filled up
    // to RewardLevels.
    if (sprites.empty()) {
        for (int level = 0; level < ui::sprites::RewardLevels; ++level) {
            sprites.push_back({ui::sprites::RewardId(kind, level)});
        }
    }
    return sprites;
}

void ReadRewardIcon(VehicleRewardUI& icon, const Properties& p) {
    ReadRef(p, "rewardImage", icon.rewardImage);
    icon.cashLevels = RewardSprites(p, "cashLevels", "cash");
    icon.tapLevels = RewardSprites(p, "tapLevels", "tap");
    icon.gemsLevels = RewardSprites(p, "gemsLevels", "gems");
    // The generated ids use the kind "gen" here, although the property and the field say "prod".
    icon.prodLevels = RewardSprites(p, "prodLevels", "gen");
}

void ReadStreet(VehiclesManager& street, const Properties& p) {
    ReadRef(p, "WorldCamera", street.WorldCamera);
    ReadObject(p, "SpawnPosition", street.SpawnPosition);
    // As with PerkLevels, an absent key leaves the list alone and a present one replaces it whole.
    if (p.Has("SpawnableVehicles")) {
        street.SpawnableVehicles.clear();
        for (Vehicle* vehicle : p.ComponentRefs<Vehicle>("SpawnableVehicles")) street.SpawnableVehicles.emplace_back(vehicle);
    }
}

void ReadTruck(TruckVehicle& truck, const Properties& p) {
    // The common properties are read through the base class, then the truck's own.
    ReadVehicle(truck, p);
    ReadObject(p, "ModelPayload", truck.ModelPayload);
}

void ReadTank(TankVehicle& tank, const Properties& p) {
    ReadVehicle(tank, p);
    ReadRef(p, "Drone", tank.Drone);
}

void ReadPoliceCar(PoliceCarVehicle& police, const Properties& p) {
    ReadVehicle(police, p);
    ReadRef(p, "GetawayCar", police.GetawayCar);
}

void ReadIceCreamTruck(IceCreamTruckVehicle& truck, const Properties& p) {
    ReadVehicle(truck, p);
    ReadObject(p, "IceCreamHolder", truck.IceCreamHolder);
    ReadObject(p, "ExtraScoop", truck.ExtraScoop);
    ReadObject(p, "Cherry", truck.Cherry);
    // The animators are replaced when the key is present, and otherwise stay as they are.
    if (p.Has("IceAnimators")) {
        truck.IceAnimators.clear();
        for (auto* animator : p.ComponentRefs<engine::ui::Animator>("IceAnimators")) truck.IceAnimators.emplace_back(animator);
    }
}

// Collects references in the order the scene lists them. Callers assign the result, so the field's
// earlier content is replaced without the check for the key that the readers above make.
template <typename T>
std::vector<engine::Ref<T>> RefsOf(const Properties& p, const char* key) {
    std::vector<engine::Ref<T>> refs;
    for (T* component : p.ComponentRefs<T>(key)) refs.emplace_back(component);
    return refs;
}

std::vector<engine::Ref<engine::GameObject>> ObjectsOf(const Properties& p, const char* key) {
    std::vector<engine::Ref<engine::GameObject>> refs;
    for (engine::GameObject* object : p.Objects(key)) refs.emplace_back(object);
    return refs;
}

void ReadLegacyStreet(StreetManager& street, const Properties& p) {
    street.allVehicles = RefsOf<StreetVehicle>(p, "allVehicles");
    street.standardVehicles = RefsOf<StreetVehicle>(p, "standardVehicles");
    // The first entry spells out the pair and the others take its type, so a field added to this
    // list must have the same type as startPos. The pointers let the loop write straight into the
    // street.
    for (auto [key, field] : {std::pair{"startPos", &street.startPos}, {"endPos", &street.endPos}, {"tank", &street.tank},
                              {"bike", &street.bike}, {"iceCreamTruck", &street.iceCreamTruck},
                              {"police", &street.police}, {"megaTruck", &street.megaTruck}}) {
        ReadObject(p, key, *field);
    }
    ReadRef(p, "worldCamera", street.worldCamera);
}

void ReadLegacyVehicle(StreetVehicle& v, const Properties& p) {
    ReadRef(p, "streetManager", v.streetManager);
    // The same table form for flags: each is overwritten if its key is present and otherwise keeps
    // its value.
    for (auto [key, field] : {std::pair{"carSound", &v.carSound}, {"bikeSound", &v.bikeSound}, {"tank", &v.tank},
                              {"iceCreamTruck", &v.iceCreamTruck}, {"police", &v.police}, {"megaTrack", &v.megaTrack}}) {
        *field = p.Bool(key).value_or(*field);
    }
    ReadRef(p, "rewardUI", v.rewardUI);
    // This list and the three after it are assigned whole, unlike the flags above.
    v.rewardUITruck = RefsOf<VehicleRewardUI>(p, "rewardUITruck");
    v.megaTruckParts = ObjectsOf(p, "megaTruckParts");
    v.megaTruckModels = ObjectsOf(p, "megaTruckModels");
    v.megaTruckModelsPayload = ObjectsOf(p, "megaTruckModelsPayload");
    ReadObject(p, "model", v.model);
    ReadObject(p, "modelPayload", v.modelPayload);
    // Appended one by one, since each id has to be wrapped in a sprite.
    for (const std::string& id : p.Strings("iceCreamTruckModels")) v.iceCreamTruckModels.push_back({id});
    ReadObject(p, "tapImage", v.tapImage);
    ReadRef(p, "tapParticle", v.tapParticle);
    ReadRef(p, "bikeAnimator", v.bikeAnimator);
    ReadObject(p, "explosion", v.explosion);
    v.maxSpeed = p.Float("maxSpeed").value_or(v.maxSpeed);
    v.startSpeed = p.Float("startSpeed").value_or(v.startSpeed);
    v.hitPointsTank = p.Int("hitPointsTank").value_or(v.hitPointsTank);
    v.hitPointsIceCreamTruck = p.Int("hitPointsIceCreamTruck").value_or(v.hitPointsIceCreamTruck);
}

void ReadClouds(Clouds& clouds, const Properties& p) {
    // Added behind any clouds the component already holds, as this list is not cleared first.
    for (engine::GameObject* cloud : p.Objects("clouds")) clouds.clouds.emplace_back(cloud);
    ReadRef(p, "camera", clouds.camera);
    clouds.targetZoom = p.Float("targetZoom").value_or(clouds.targetZoom);
}

}  // namespace

// The strings are the type names scene files use, so changing one means changing the data with it.
void RegisterTrafficComponents(engine::scene::ComponentRegistry& registry) {
    registry.Register<VehiclesManager>("VehiclesManager", ReadStreet);
    registry.Register<Vehicle>("Vehicle", ReadVehicle);
    registry.Register<TruckVehicle>("TruckVehicle", ReadTruck);
    registry.Register<TankVehicle>("TankVehicle", ReadTank);
    // The drone has no properties of its own, so its reader just passes it on as a Vehicle. The
    // getaway car, bike and mega truck do the same.
    registry.Register<DroneVehicle>("DroneVehicle", [](DroneVehicle& v, const Properties& p) { ReadVehicle(v, p); });
    registry.Register<PoliceCarVehicle>("PoliceCarVehicle", ReadPoliceCar);
    registry.Register<GetawayVehicle>("GetawayVehicle", [](GetawayVehicle& v, const Properties& p) { ReadVehicle(v, p); });
    registry.Register<BikeVehicle>("BikeVehicle", [](BikeVehicle& v, const Properties& p) { ReadVehicle(v, p); });
    registry.Register<IceCreamTruckVehicle>("IceCreamTruckVehicle", ReadIceCreamTruck);
    registry.Register<MegaTruckVehicle>("MegaTruckVehicle", [](MegaTruckVehicle& v, const Properties& p) { ReadVehicle(v, p); });
    registry.Register<VehicleColliderReporter>("VehicleColliderReporter",
                                               [](VehicleColliderReporter& reporter, const Properties& p) {
                                                   // The property is spelled with a capital V, although
                                                   // the field it fills is not.
                                                   ReadRef(p, "Vehicle", reporter.vehicle);
                                               });
    registry.Register<VehicleRewardUI>("VehicleRewardUI", ReadRewardIcon);
    registry.Register<Clouds>("Clouds", ReadClouds);
    // This pair uses its own property names, such as "maxSpeed" where Vehicle reads "MaxSpeed", so
    // entries cannot be moved between the two without renaming their keys.
    registry.Register<StreetManager>("StreetManager", ReadLegacyStreet);
    registry.Register<StreetVehicle>("StreetVehicle", ReadLegacyVehicle);
}

}  // namespace app

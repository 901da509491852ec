#include <string>

#include "app/GameComponents.h"
#include "engine/scene/SceneData.h"
#include "rewards/GiftTypeConverter.h"
#include "traffic/Vehicle.h"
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
    if (!p.Has("dropTable")) return;
    const nlohmann::json* rows = &p.Data()["dropTable"];
    if (!rows->is_array()) {
        p.Error("dropTable", "is not a list of rows");
        return;
    }
    vehicle.DropTable.clear();
    for (const nlohmann::json& row : *rows) {
        const std::string key = row.value("type", std::string());
        const std::optional<GiftType> type = GiftTypeConverter::TryGetGiftType(key);
        const int level = row.value("level", 0);
        if (!type || level < 0 || level > 4) {
            p.ErrorIn(row, "a gift row needs a known type and a level from 0 to 4");
            continue;
        }
        vehicle.DropTable.push_back({*type, level, row.value("chance", 10.0f)});
    }
}

void ReadVehicle(Vehicle& vehicle, const Properties& p) {
    ReadRef(p, "RewardUI", vehicle.RewardUI);
    ReadObject(p, "TapCanvas", vehicle.TapCanvas);
    ReadRef(p, "VehicleRewardUIPrefab", vehicle.VehicleRewardUIPrefab);
    vehicle.RequiredTaps = p.Int("RequiredTaps").value_or(vehicle.RequiredTaps);
    vehicle.MaxSpeed = p.Float("MaxSpeed").value_or(vehicle.MaxSpeed);
    vehicle.StartSpeed = p.Float("StartSpeed").value_or(vehicle.StartSpeed);
    vehicle.UseForFiesta = p.Bool("UseForFiesta").value_or(vehicle.UseForFiesta);
    vehicle.AdditionalSpawnSelfCooldown =
        p.Float("AdditionalSpawnSelfCooldown").value_or(vehicle.AdditionalSpawnSelfCooldown);
    if (p.Has("PerkLevels")) {
        vehicle.PerkLevels.clear();
        for (engine::GameObject* model : p.Objects("PerkLevels")) vehicle.PerkLevels.emplace_back(model);
    }
    ReadDropTable(vehicle, p);
}

std::vector<engine::ui::Sprite> RewardSprites(const Properties& p, const char* key, const char* kind) {
    std::vector<engine::ui::Sprite> sprites;
    for (const std::string& id : p.Strings(key)) sprites.push_back({id});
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
    icon.prodLevels = RewardSprites(p, "prodLevels", "gen");
}

void ReadStreet(VehiclesManager& street, const Properties& p) {
    ReadRef(p, "WorldCamera", street.WorldCamera);
    ReadObject(p, "SpawnPosition", street.SpawnPosition);
    if (p.Has("SpawnableVehicles")) {
        street.SpawnableVehicles.clear();
        for (Vehicle* vehicle : p.ComponentRefs<Vehicle>("SpawnableVehicles")) street.SpawnableVehicles.emplace_back(vehicle);
    }
}

void ReadClouds(Clouds& clouds, const Properties& p) {
    for (engine::GameObject* cloud : p.Objects("clouds")) clouds.clouds.emplace_back(cloud);
    ReadRef(p, "camera", clouds.camera);
    clouds.targetZoom = p.Float("targetZoom").value_or(clouds.targetZoom);
}

}  // namespace

void RegisterTrafficComponents(engine::scene::ComponentRegistry& registry) {
    registry.Register<VehiclesManager>("VehiclesManager", ReadStreet);
    registry.Register<Vehicle>("Vehicle", ReadVehicle);
    registry.Register<VehicleColliderReporter>("VehicleColliderReporter",
                                               [](VehicleColliderReporter& reporter, const Properties& p) {
                                                   ReadRef(p, "Vehicle", reporter.vehicle);
                                               });
    registry.Register<VehicleRewardUI>("VehicleRewardUI", ReadRewardIcon);
    registry.Register<Clouds>("Clouds", ReadClouds);
}

}  // namespace app

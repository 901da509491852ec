/*
 * Converts behaviour lists to and from JSON through one table that ties each kind's stored name
 * and C++ type to a factory and its designer fields. Writing finds the table entry by the object's
 * dynamic type and lets the field writers add their members. Reading finds it by "$type", builds a
 * default object and lets the field readers fill it. A behaviour that fails its lookup is dropped,
 * so a list can come out shorter than it went in.
 */
#include "addons/AddonBehaviourJson.h"

#include <functional>
#include <typeindex>
#include <variant>

#include "addons/BuyMinerAboveBehaviour.h"
#include "addons/CarDropAddonChanceBehaviour.h"
#include "addons/CopyProductionBelowBehaviour.h"
#include "addons/CostReductionBehaviour.h"
#include "addons/OfflineProductionBoostBehaviour.h"
#include "addons/ProductionAdBoostBehaviour.h"
#include "addons/ProductionBoostAboveBehaviour.h"
#include "addons/ProductionBoostAllMinersBehaviour.h"
#include "addons/ProductionBoostBehaviour.h"
#include "addons/ProductionBoostBelowBehaviour.h"
#include "addons/ProductionBoostByDailyGemsBehaviour.h"
#include "addons/ProductionBoostForNextMinersBehaviour.h"
#include "addons/ProductionBoostPerMinerPurchasedBehaviour.h"
#include "addons/ProductionBoostTrophyStarsBehaviour.h"
#include "addons/ProductionBoostWhenOverloadedBehaviour.h"
#include "addons/ReduceOfflineProductionTimeBehaviour.h"
#include "addons/ReduceProductionBoostPerMinerBehaviour.h"
#include "platform/Log.h"

namespace {

using nlohmann::json;

// One designer field: how to write it from and read it into a behaviour of its kind. Reading
// returns false on a value of the wrong type or outside its range.
struct Field {
    // Both the JSON member name and, in warnings, the name shown for a malformed value.
    std::string name;
    std::function<json(const AddonBehaviour&)> write;
    std::function<bool(AddonBehaviour&, const json&)> read;
};

// The lambdas capture the member pointer and cast the behaviour to Kind without a check. That
// holds because fields are reached only through the table entry that matched the object's type or
// made the object.
template <class Kind>
Field FloatField(const char* name, float Kind::* member) {
    return {name, [member](const AddonBehaviour& b) { return json(static_cast<const Kind&>(b).*member); },
            [member](AddonBehaviour& b, const json& value) {
                // Integers pass too, so 2 reads as 2.0f, while the string "2" is refused and the
                // member keeps its value.
                if (!value.is_number()) return false;
                static_cast<Kind&>(b).*member = value.get<float>();
                return true;
            }};
}

template <class Kind>
Field IntField(const char* name, int Kind::* member) {
    return {name, [member](const AddonBehaviour& b) { return json(static_cast<const Kind&>(b).*member); },
            [member](AddonBehaviour& b, const json& value) {
                // Stricter than the float reader: 2 passes, but 2.0 is refused, because the JSON
                // library keeps it as a floating-point number.
                if (!value.is_number_integer()) return false;
                static_cast<Kind&>(b).*member = value.get<int>();
                return true;
            }};
}

// The enum is stored as its number, so renumbering VehicleID would change what already stored text
// means.
Field VehicleField() {
    return {"VehicleType",
            [](const AddonBehaviour& b) {
                return json(static_cast<int>(static_cast<const CarDropAddonChanceBehaviour&>(b).VehicleType));
            },
            [](AddonBehaviour& b, const json& value) {
                if (!value.is_number_integer()) return false;
                const int number = value.get<int>();
                // Checked before the cast, so a number below 0 or above that of Roadtrain never
                // becomes a VehicleID.
                if (number < 0 || number > static_cast<int>(VehicleID::Roadtrain)) return false;
                static_cast<CarDropAddonChanceBehaviour&>(b).VehicleType = static_cast<VehicleID>(number);
                return true;
            }};
}

struct Kind {
    std::string name;
    // A copyable, comparable handle for the type, which std::type_info itself is not; FindByType
    // compares against it.
    std::type_index type;
    std::function<std::unique_ptr<AddonBehaviour>()> make;
    std::vector<Field> fields;
};

// The type index and the factory both come from T, so they cannot disagree. The fields arrive with
// their class erased, so the compiler would not notice a member pointer of an unrelated class in
// the list; it must belong to T.
template <class T>
Kind MakeKind(const char* name, std::vector<Field> fields) {
    return {name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); }, std::move(fields)};
}

const std::vector<Kind>& Kinds() {
    // Built once, on the first call, and unchanged afterwards, so the pointers that the two Find
    // functions return stay valid. The quoted names are the storage format: after renaming one,
    // older text names an unknown kind and loses that behaviour on reading. A new kind needs an
    // entry here before it can be written or read, and a kind without designer fields still needs
    // one, with an empty field list.
    static const std::vector<Kind> kinds{
        MakeKind<ProductionBoostBehaviour>(
            "ProductionBoostBehaviour", {FloatField("ProductionMultiplier", &ProductionBoostBehaviour::ProductionMultiplier)}),
        MakeKind<ProductionAdBoostBehaviour>(
            "ProductionAdBoostBehaviour",
            {FloatField("ProductionAdMultiplier", &ProductionAdBoostBehaviour::ProductionAdMultiplier)}),
        MakeKind<ProductionBoostByDailyGemsBehaviour>(
            "ProductionBoostByDailyGemsBehaviour",
            {FloatField("ProductionBoostPerDailyCoinCollected",
                        &ProductionBoostByDailyGemsBehaviour::ProductionBoostPerDailyCoinCollected)}),
        MakeKind<ProductionBoostTrophyStarsBehaviour>(
            "ProductionBoostTrophyStarsBehaviour",
            {FloatField("ProductionBoostPerStar", &ProductionBoostTrophyStarsBehaviour::ProductionBoostPerStar)}),
        MakeKind<ProductionBoostPerMinerPurchasedBehaviour>(
            "ProductionBoostPerMinerPurchasedBehaviour",
            {FloatField("BoostPerPurchasedMiner", &ProductionBoostPerMinerPurchasedBehaviour::BoostPerPurchasedMiner)}),
        MakeKind<ProductionBoostWhenOverloadedBehaviour>(
            "ProductionBoostWhenOverloadedBehaviour",
            {FloatField("ProductionBoostOverloadedMultiplier",
                        &ProductionBoostWhenOverloadedBehaviour::ProductionBoostOverloadedMultiplier)}),
        MakeKind<ProductionBoostAboveBehaviour>(
            "ProductionBoostAboveBehaviour",
            {FloatField("ProductionBoostAboveMultiplier", &ProductionBoostAboveBehaviour::ProductionBoostAboveMultiplier)}),
        MakeKind<ProductionBoostBelowBehaviour>(
            "ProductionBoostBelowBehaviour",
            {FloatField("ProductionBoostAboveMultiplier", &ProductionBoostBelowBehaviour::ProductionBoostAboveMultiplier)}),
        MakeKind<ProductionBoostForNextMinersBehaviour>(
            "ProductionBoostForNextMinersBehaviour",
            {IntField("BoostMinersBelowNum", &ProductionBoostForNextMinersBehaviour::BoostMinersBelowNum),
             FloatField("ProductionMultiplier", &ProductionBoostForNextMinersBehaviour::ProductionMultiplier)}),
        MakeKind<ProductionBoostAllMinersBehaviour>(
            "ProductionBoostAllMinersBehaviour",
            {FloatField("ProductionBoost", &ProductionBoostAllMinersBehaviour::ProductionBoost)}),
        MakeKind<CopyProductionBelowBehaviour>("CopyProductionBelowBehaviour", {}),
        MakeKind<CostReductionBehaviour>(
            "CostReductionBehaviour",
            {FloatField("RemainingCostMultiplier", &CostReductionBehaviour::RemainingCostMultiplier)}),
        MakeKind<OfflineProductionBoostBehaviour>(
            "OfflineProductionBoostBehaviour",
            {FloatField("OfflineProductionMultiplier", &OfflineProductionBoostBehaviour::OfflineProductionMultiplier)}),
        MakeKind<ReduceOfflineProductionTimeBehaviour>(
            "ReduceOfflineProductionTimeBehaviour",
            {FloatField("OfflineTimeProductionReductionValue",
                        &ReduceOfflineProductionTimeBehaviour::OfflineTimeProductionReductionValue)}),
        MakeKind<ReduceProductionBoostPerMinerBehaviour>(
            "ReduceProductionBoostPerMinerBehaviour",
            {FloatField("ProductionBoostMultiplier", &ReduceProductionBoostPerMinerBehaviour::ProductionBoostMultiplier)}),
        MakeKind<BuyMinerAboveBehaviour>("BuyMinerAboveBehaviour", {}),
        MakeKind<CarDropAddonChanceBehaviour>("CarDropAddonChanceBehaviour", {VehicleField()}),
    };
    return kinds;
}

const Kind* FindByType(const AddonBehaviour& behaviour) {
    // Through a reference to a polymorphic class, typeid gives the object's real type. The match
    // is exact, so a class derived from a listed kind is not found under its parent.
    const std::type_index type(typeid(behaviour));
    for (const Kind& kind : Kinds()) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

const Kind* FindByName(const std::string& name) {
    for (const Kind& kind : Kinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

std::unique_ptr<AddonBehaviour> ReadOne(const json& entry, const std::string& owner) {
    // For an entry that is no object the end iterator is only a placeholder; the condition below
    // tests is_object first and never dereferences it.
    const auto type = entry.is_object() ? entry.find("$type") : entry.end();
    if (!entry.is_object() || type == entry.end() || !type->is_string()) {
        platform::Log::Warning("A behaviour of the Addon " + owner + " has no \"$type\"; it is left out.");
        return nullptr;
    }
    const Kind* kind = FindByName(type->get<std::string>());
    if (kind == nullptr) {
        platform::Log::Warning("A behaviour of the Addon " + owner + " names the unknown kind \"" +
                               type->get<std::string>() + "\"; it is left out.");
        return nullptr;
    }
    // The object starts with its default member values, and a field absent from the entry keeps
    // them.
    auto behaviour = kind->make();
    for (const Field& field : kind->fields) {
        const auto value = entry.find(field.name);
        // Absent and malformed differ: an absent field is skipped, but one bad value discards the
        // whole behaviour, even when earlier fields were read well. Members of the entry that the
        // table does not list are ignored.
        if (value != entry.end() && !field.read(*behaviour, *value)) {
            platform::Log::Warning("The member " + field.name + " of a " + kind->name + " of the Addon " + owner +
                                   " is malformed; the behaviour is left out.");
            return nullptr;
        }
    }
    return behaviour;
}

}  // namespace

nlohmann::json AddonBehaviourJson::Write(const std::vector<std::unique_ptr<AddonBehaviour>>& behaviours) {
    json values = json::array();
    for (const auto& behaviour : behaviours) {
        // Null behaviours and kinds outside the table are passed over without a log entry.
        const Kind* kind = behaviour != nullptr ? FindByType(*behaviour) : nullptr;
        if (kind == nullptr) continue;
        json entry = json::object();
        entry["$type"] = kind->name;
        for (const Field& field : kind->fields) {
            entry[field.name] = field.write(*behaviour);
        }
        values.push_back(std::move(entry));
    }
    // Each element in the outer braces is a pair that starts with a string, which the JSON library
    // turns into an object and not an array.
    return json{{"$type", ListTypeName}, {"$values", std::move(values)}};
}

std::vector<std::unique_ptr<AddonBehaviour>> AddonBehaviourJson::Read(const nlohmann::json& list,
                                                                      const std::string& owner) {
    std::vector<std::unique_ptr<AddonBehaviour>> behaviours;
    // Two shapes are accepted: the wrapper object with "$values", as Write makes it, and a bare
    // array of entries.
    const json* values = &list;
    if (list.is_object()) {
        const auto found = list.find("$values");
        values = found != list.end() ? &*found : nullptr;
    }
    if (values == nullptr || !values->is_array()) {
        platform::Log::Warning("The behaviours of the Addon " + owner + " are not a list; it has none.");
        return behaviours;
    }
    for (const json& entry : *values) {
        // The stored order is kept, which matters because Addon::GetBehaviour takes the first
        // behaviour of a kind.
        if (auto behaviour = ReadOne(entry, owner)) {
            behaviours.push_back(std::move(behaviour));
        }
    }
    return behaviours;
}

std::string AddonBehaviourJson::TypeName(const AddonBehaviour& behaviour) {
    const Kind* kind = FindByType(behaviour);
    return kind != nullptr ? kind->name : std::string();
}

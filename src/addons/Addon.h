#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "addons/AddonBehaviour.h"
#include "addons/AddonDisplaytextParser.h"

class Generator;

enum class AddonRarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

// An item the player may put on one miner; its behaviours change that miner's production,
// costs, offline share or purchases, or those of its neighbours or of all miners.
// Catalogue templates and owned copies share this type; only owned copies go on miners.
class Addon : public std::enable_shared_from_this<Addon> {
public:
    using Behaviours = std::vector<std::unique_ptr<AddonBehaviour>>;

    virtual ~Addon() = default;
    Addon(const Addon&) = delete;
    Addon& operator=(const Addon&) = delete;

    virtual const Behaviours& GetBehaviours() const = 0;
    virtual bool IsNullAddon() const { return false; }
    // A new add-on with this one's designer values and behaviour copies, on no miner.
    virtual std::shared_ptr<Addon> CopyTemplate() const = 0;

    // Puts the add-on on a miner, taking off whatever that miner held and wherever this sat.
    virtual void SetGenerator(Generator& generator);
    // Takes the add-on off its miner; nothing when it sits on none.
    void RemoveFromGenerator();

    Generator* GetGenerator() const { return generator_; }

    // Identity: two add-ons are one only when they are the same object; against "no add-on"
    // only the empty-slot placeholder counts as equal.
    bool Equals(const Addon* other) const { return other == nullptr ? IsNullAddon() : other == this; }

    // Only the first behaviour of a kind ever counts.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& behaviour : GetBehaviours()) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // The factor of a kind, 1 when the add-on does not carry it.
    template <class T>
    float GetBehaviourValue() const {
        const T* behaviour = GetBehaviour<T>();
        return behaviour == nullptr ? 1.0f : behaviour->Value();
    }

    // The additive share of a kind (value - 1, in single precision), 0 when it is absent.
    template <class T>
    float GetBehaviourValueZeroFallback() const {
        const T* behaviour = GetBehaviour<T>();
        return behaviour == nullptr ? 0.0f : behaviour->Value() - 1.0f;
    }

    const Behaviours& GetAllAddonBehaviours() const { return GetBehaviours(); }

    // Text hooks: kinds may append live values or show their figure differently.
    virtual std::string ModifyParsedDescription(const Generator* generator, const std::string& text) const;
    virtual float GetDisplayableModifier(float value) const { return (value - 1.0f) * 100.0f; }

    const std::string& DisplayName() const { return Name; }
    std::string ParsedDescription() const;
    // What the add-on would say on a miner it does not sit on yet.
    std::string GetParsedDescriptionForGenerator(const Generator* generator) const;
    std::string ParseVariablesInDescription(const Generator* generator, const std::string& text) const;
    std::string ParsedRarityName() const;

    int RecycleValue() const;
    // Off its miner, its recycle value paid in components, out of the inventory; the caller saves.
    void Recycle();
    // The add-on's entry of the save string: Id, ":", its miner's id + 1 or 0.
    std::string Serialize() const;

    std::string Id;
    std::string Name;
    std::string Description;
    // The name of the code-drawn picture of the add-on.
    std::string Icon;
    AddonRarity Rarity = AddonRarity::Common;
    bool Unique = false;

protected:
    Addon() = default;
    void CopyDesignerValuesTo(Addon& copy) const;

    virtual void AssignedToGenerator(Generator& /*generator*/) {}
    virtual void UnassignedFromGenerator() {}

private:
    friend class Generator;
    // A miner that goes away takes its add-on off without raising events on itself.
    void DetachFromDestroyedGenerator();
    const AddonDisplaytextParser& Parser() const;

    Generator* generator_ = nullptr;  // not owned
    mutable std::optional<AddonDisplaytextParser> parser_;
};

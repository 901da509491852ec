#pragma once

#include <memory>
#include <string>
#include <vector>

#include "addons/AddonBehaviour.h"

class Generator;

enum class AddonRarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

// An item the player may put on one miner; its behaviours change that miner's production,
// costs, offline share or purchases, or those of its neighbours or of all miners.
// Still to be completed: texts, icon, recycling and the save string.
class Addon : public std::enable_shared_from_this<Addon> {
public:
    using Behaviours = std::vector<std::unique_ptr<AddonBehaviour>>;

    virtual ~Addon() = default;
    Addon(const Addon&) = delete;
    Addon& operator=(const Addon&) = delete;

    virtual const Behaviours& GetBehaviours() const = 0;
    virtual bool IsNullAddon() const { return false; }

    // Puts the add-on on a miner, taking off whatever that miner held and wherever this sat.
    virtual void SetGenerator(Generator& generator);
    // Takes the add-on off its miner; nothing when it sits on none.
    void RemoveFromGenerator();

    Generator* GetGenerator() const { return generator_; }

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

    std::string Id;
    std::string Name;
    AddonRarity Rarity = AddonRarity::Common;
    bool Unique = false;

protected:
    Addon() = default;

    virtual void AssignedToGenerator(Generator& /*generator*/) {}
    virtual void UnassignedFromGenerator() {}

private:
    friend class Generator;
    // A miner that goes away takes its add-on off without raising events on itself.
    void DetachFromDestroyedGenerator();

    Generator* generator_ = nullptr;  // not owned
};

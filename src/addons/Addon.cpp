/*
 * Links an add-on and its generator from both sides: the generator's slot shares ownership of the
 * add-on, which holds only a plain pointer back. Attaching first undoes the old link of each side,
 * and detaching fills the slot with a NullAddon. Description texts go through the parser and then
 * an overridable hook.
 */
#include "addons/Addon.h"

#include "addons/AddonRarityFunctions.h"
#include "addons/AddonsHolder.h"
#include "addons/NullAddon.h"
#include "core/Generator.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

void Addon::SetGenerator(Generator& generator) {
    if (generator.HasAssignedAddon()) {
        generator.GetAddon().RemoveFromGenerator();
    }
    // Returns at once if this add-on was the one just taken out of the same slot.
    RemoveFromGenerator();

    generator_ = &generator;
    generator.addon_ = shared_from_this();
    AssignedToGenerator(generator);
    for (const auto& behaviour : GetBehaviours()) {
        behaviour->PutOnGenerator(generator);
    }
    // Raised last, so listeners find the link made and the behaviours in place.
    generator.OnAddonAssigned.Invoke(generator, *this);
}

void Addon::RemoveFromGenerator() {
    if (generator_ == nullptr) {
        return;
    }
    // The slot may hold the last reference to this add-on.
    const std::shared_ptr<Addon> keepAlive = shared_from_this();
    Generator& generator = *generator_;
    generator.addon_ = std::make_shared<NullAddon>();
    // Cleared before the event and the hooks, so a nested call to this method returns at once.
    generator_ = nullptr;
    generator.OnAddonUnassigned.Invoke(generator, *this);
    for (const auto& behaviour : GetBehaviours()) {
        behaviour->RemovedFromGenerator();
    }
    UnassignedFromGenerator();
}

// Undoes only the add-on's own side: the dying generator's slot is left alone and no unassigned
// event is raised.
void Addon::DetachFromDestroyedGenerator() {
    generator_ = nullptr;
    for (const auto& behaviour : GetBehaviours()) {
        behaviour->RemovedFromGenerator();
    }
    UnassignedFromGenerator();
}

void Addon::CopyDesignerValuesTo(Addon& copy) const {
    copy.Id = Id;
    copy.Name = Name;
    copy.Description = Description;
    copy.Icon = Icon;
    copy.Rarity = Rarity;
    copy.Unique = Unique;
}

// The default changes nothing; an override receives the text with its variables already replaced.
std::string Addon::ModifyParsedDescription(const Generator* /*generator*/, const std::string& text) const { return text; }

const AddonDisplaytextParser& Addon::Parser() const {
    if (!parser_) {
        parser_.emplace(*this);
    }
    return *parser_;
}

std::string Addon::ParsedDescription() const { return ParseVariablesInDescription(generator_, Description); }

std::string Addon::GetParsedDescriptionForGenerator(const Generator* generator) const {
    return ParseVariablesInDescription(generator, Description);
}

std::string Addon::ParseVariablesInDescription(const Generator* generator, const std::string& text) const {
    return ModifyParsedDescription(generator, Parser().ParseVariablesInDescription(text));
}

std::string Addon::ParsedRarityName() const { return Parser().GetParsedRarity(); }

int Addon::RecycleValue() const { return AddonRarityFunctions::GetRecycleValueForRarity(Rarity); }

void Addon::Recycle() {
    // The inventory may hold the last reference to this add-on.
    const std::shared_ptr<Addon> keepAlive = shared_from_this();
    // Detaching comes first, so no generator keeps an add-on that has been paid out.
    RemoveFromGenerator();
    const int components = platform::PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT);
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT, components + RecycleValue());
    AddonsHolder::RemoveAddon(*this);
}

// Zero means unattached, so generator ids are stored one higher: an add-on with Id X gives X:1 on
// generator 0 and X:0 on none.
std::string Addon::Serialize() const {
    return Id + ":" + std::to_string(generator_ != nullptr ? generator_->id + 1 : 0);
}

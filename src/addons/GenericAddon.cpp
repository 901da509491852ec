/*
 * Owns a list of behaviours, copies it for new add-ons and converts it to and from JSON text.
 */
#include "addons/GenericAddon.h"

#include <algorithm>
#include <utility>

#include "addons/AddonBehaviourJson.h"
#include "platform/Log.h"

std::shared_ptr<Addon> GenericAddon::CopyTemplate() const {
    auto copy = std::make_shared<GenericAddon>();
    CopyDesignerValuesTo(*copy);
    // Each behaviour is cloned because the list owns its entries; null entries are left out.
    for (const auto& behaviour : Behaviours_) {
        if (behaviour != nullptr) {
            copy->AddBehaviour(behaviour->Clone());
        }
    }
    return copy;
}

AddonBehaviour& GenericAddon::AddBehaviour(std::unique_ptr<AddonBehaviour> behaviour) {
    Behaviours_.push_back(std::move(behaviour));
    // The pointer must not be null. The returned reference survives growth of the list, but ends
    // when RemoveBehaviour or a successful OnAfterDeserialize destroys the behaviour.
    return *Behaviours_.back();
}

void GenericAddon::RemoveBehaviour(const AddonBehaviour& behaviour) {
    std::erase_if(Behaviours_, [&behaviour](const auto& entry) { return entry.get() == &behaviour; });
}

void GenericAddon::OnBeforeSerialize() { jsonSerializedBehaviours = AddonBehaviourJson::Write(Behaviours_).dump(); }

void GenericAddon::OnAfterDeserialize() {
    if (jsonSerializedBehaviours.empty()) {
        return;
    }
    // With exceptions turned off, bad text yields a discarded value instead of a throw.
    const nlohmann::json list = nlohmann::json::parse(jsonSerializedBehaviours, nullptr, false);
    if (list.is_discarded()) {
        platform::Log::Warning("The behaviours of the Addon " + Name + " are not JSON; they stay as they were.");
        return;
    }
    Behaviours_ = AddonBehaviourJson::Read(list, Name);
}

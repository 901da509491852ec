#pragma once

#include <memory>
#include <string>

#include "addons/Addon.h"

// An add-on whose behaviours are a designer-edited list, stored as JSON text in its template.
class GenericAddon : public Addon {
public:
    GenericAddon() = default;

    const Behaviours& GetBehaviours() const override { return Behaviours_; }
    std::shared_ptr<Addon> CopyTemplate() const override;
    AddonBehaviour& AddBehaviour(std::unique_ptr<AddonBehaviour> behaviour);
    void RemoveBehaviour(const AddonBehaviour& behaviour);

    // Between the list and its stored text (see AddonBehaviourJson).
    virtual void OnBeforeSerialize();
    // An empty text keeps the current list; text that is no JSON is logged and keeps it too.
    virtual void OnAfterDeserialize();

    std::string jsonSerializedBehaviours;

private:
    Behaviours Behaviours_;
};

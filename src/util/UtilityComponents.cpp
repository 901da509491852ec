/*
 * Maps scene data onto the utility components. RegisterUtilityComponents gives the registry a name
 * for each type and, where the data can set fields, a reader that copies properties into an
 * instance. Readers use Read for plain values and ReadHandle or ReadObjectHandle for references to
 * scene objects. RegisterHandler calls expose single methods, such as PlaySound and InvokeEvent,
 * under a component and action name. The key strings are the contract with the data: change one
 * and existing data no longer matches it, so the field keeps its default.
 */
#include "util/UtilityComponents.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "util/AnimationRandomStart.h"
#include "util/AnimationSoundHandler.h"
#include "util/ButtonTextFader.h"
#include "util/DeviceOrientation.h"
#include "util/EngineEventForwarder.h"
#include "util/ForcePosition.h"
#include "util/HapticFeedbackController.h"
#include "util/IPhoneXAdapters.h"
#include "util/IPhoneXResize.h"
#include "util/OnButtonDown.h"
#include "util/ParticleCamera.h"
#include "util/PopupAnimations.h"
#include "util/RaycastDisabler.h"
#include "util/SceneObjectMultiPool.h"
#include "util/ScrollScript.h"
#include "util/SimpleProgressBar.h"
#include "util/SingletonSceneObject.h"
#include "util/TouchInput.h"

namespace {

using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadHandle;

// Picks the typed getter from the field's own type at compile time. The getters return optionals,
// so value_or(field) writes the field's present value back when there is nothing to read, and the
// class's initial values act as the defaults. A field type that matches no branch compiles to an
// empty function and reads nothing.
template <typename T>
void Read(const Properties& p, const char* key, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        field = p.Bool(key).value_or(field);
    } else if constexpr (std::is_same_v<T, int>) {
        field = p.Int(key).value_or(field);
    } else if constexpr (std::is_same_v<T, float>) {
        field = p.Float(key).value_or(field);
    } else if constexpr (std::is_same_v<T, std::string>) {
        field = p.String(key).value_or(field);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        field = p.ColorOf(key).value_or(field);
    }
}

// Keeps the field as it was when the key is absent or names no object. The field is a weak
// pointer, so the component does not keep the referenced object alive.
void ReadObjectHandle(const Properties& p, const char* key, std::weak_ptr<engine::GameObject>& field) {
    if (!p.Has(key)) return;
    if (engine::GameObject* found = p.Object(key)) field = found->Handle();
}

// Names (or numbers) of the sounds an animation may ask for; anything else plays nothing.
AnimationSoundHandler::SoundID SoundNamed(const std::string& name) {
    // The position in this table is the SoundID value, so its order has to follow the enum and its
    // length the loop bound. Both "minerUnlock" and "2" give 2, while "02" matches nothing and
    // gives -1.
    static const char* const kNames[] = {"newItem", "newCoinUnlock", "minerUnlock", "cardFlip", "cardDrop"};
    for (int i = 0; i < 5; ++i) {
        if (name == kNames[i] || name == std::to_string(i)) return static_cast<AnimationSoundHandler::SoundID>(i);
    }
    return static_cast<AnimationSoundHandler::SoundID>(-1);
}

// A named function rather than a lambda, passed to Register as the reader of ButtonTextFader.
void ReadFader(ButtonTextFader& fader, const Properties& p) {
    ReadHandle(p, "buttonText", fader.buttonText);
    Read(p, "activeColor", fader.activeColor);
    Read(p, "inactiveColor", fader.inactiveColor);
    Read(p, "fadeDuration", fader.fadeDuration);
}

// x, y and z are read separately from xPos, yPos and zPos, so data may give one set without the
// other.
void ReadForcePosition(ForcePosition& force, const Properties& p) {
    Read(p, "x", force.x);
    Read(p, "y", force.y);
    Read(p, "z", force.z);
    Read(p, "xPos", force.xPos);
    Read(p, "yPos", force.yPos);
    Read(p, "zPos", force.zPos);
    Read(p, "LocalPosition", force.LocalPosition);
}

// Fills the pool from a list of templates. A bad item is reported and skipped while the others
// still load, so the pool can end up with fewer entries than the list, or none. Entries are
// appended to whatever objectsToPool already holds.
void ReadMultiPool(SceneObjectMultiPool& pool, const Properties& p) {
    Read(p, "amount", pool.amount);
    Read(p, "willGrow", pool.willGrow);
    ReadObjectHandle(p, "holderObject", pool.holderObject);
    // A missing list is allowed and raises no error; a value that is present but not a list is
    // reported below.
    if (!p.Has("objectsToPool")) return;
    const nlohmann::json& list = p.Data()["objectsToPool"];
    if (!list.is_array()) {
        p.Error("objectsToPool", "\"objectsToPool\" should be a list of {\"sceneObject\": path, \"propabilityRatio\": n}");
        return;
    }
    for (const auto& item : list) {
        const auto path = item.is_object() ? item.find("sceneObject") : item.end();
        // The order of these tests matters: path may be dereferenced only once it is known not to
        // be the end iterator.
        if (!item.is_object() || path == item.end() || !path->is_string()) {
            p.ErrorIn(item, "a pooled template needs \"sceneObject\": path");
            continue;
        }
        // An unknown key is reported but does not drop the item. This catches a misspelt ratio,
        // which would otherwise just leave the default in place.
        for (const auto& [key, value] : item.items()) {
            if (key != "sceneObject" && key != "propabilityRatio") p.ErrorIn(value, "unknown field \"" + key + "\" of a pooled template");
        }
        // The path is resolved once, here. A template that cannot be found at this point is
        // reported and left out; this function does not try again.
        engine::GameObject* templ = engine::scene::ResolvePath(path->get<std::string>(), &p.Self());
        if (templ == nullptr) {
            p.ErrorIn(*path, "\"sceneObject\" names no object: " + path->get<std::string>());
            continue;
        }
        SceneObjectPoolPropability entry;
        entry.sceneObject = templ->Handle();
        if (const auto ratio = item.find("propabilityRatio"); ratio != item.end()) {
            // 0 and 3 are accepted; -1, 2.5 and "3" are reported. After a bad or missing ratio the
            // template is still pooled, with the ratio a new entry starts with.
            if (ratio->is_number_integer() && ratio->get<int>() >= 0) {
                entry.propabilityRatio = ratio->get<int>();
            } else {
                p.ErrorIn(*ratio, "\"propabilityRatio\" should be a whole number from 0");
            }
        }
        pool.objectsToPool.push_back(std::move(entry));
    }
}

// Joins all the handlers listed under "Callback" into the one function the component can hold.
void ReadButtonDown(OnButtonDown& press, const Properties& p) {
    std::vector<engine::scene::BoundHandler> handlers = p.Handlers("Callback");
    // With nothing bound, Callback stays as it was instead of becoming a function that does
    // nothing.
    if (handlers.empty()) return;
    // The handlers are moved into the closure because the local vector ends with this function,
    // long before a press. They run in list order on each call.
    press.Callback = [handlers = std::move(handlers)] {
        for (const auto& handler : handlers) handler();
    };
}

void RegisterAnimationHelpers(ComponentRegistry& registry) {
    registry.Register<AnimationRandomStart>("AnimationRandomStart",
                                            [](AnimationRandomStart& start, const Properties& p) { Read(p, "animName", start.animName); });
    registry.Register<AnimationSoundHandler>("AnimationSoundHandler");
    // The data supplies the sound as text, and SoundNamed turns it into the id PlaySound expects,
    // so an unknown name arrives there as -1.
    registry.RegisterHandler<AnimationSoundHandler>(
        "AnimationSoundHandler", "PlaySound",
        [](AnimationSoundHandler& handler, const std::string& sound) { handler.PlaySound(SoundNamed(sound)); });
    registry.Register<ButtonTextFader>("ButtonTextFader", ReadFader);
    registry.Register<PopupAnimations>("PopupAnimations");
}

// The names repeat the class spelling exactly, including its mixed case: IPhoneXLayoutGroup, but
// iPhoneXLayoutGroupPadding and iPhoneXSetActive.
void RegisterTallScreenAdapters(ComponentRegistry& registry) {
    registry.Register<IPhoneXResize>("IPhoneXResize", [](IPhoneXResize& a, const Properties& p) {
        Read(p, "scaleX", a.scaleX);
        Read(p, "scaleY", a.scaleY);
    });
    registry.Register<IPhoneXCanvas>("IPhoneXCanvas", [](IPhoneXCanvas& a, const Properties& p) {
        Read(p, "matchWidthOrHeight", a.matchWidthOrHeight);
        // The flag and the value it belongs to are read independently, so data may give
        // androidOverwrite without switching overwriteForAndroid on.
        Read(p, "overwriteForAndroid", a.overwriteForAndroid);
        Read(p, "androidOverwrite", a.androidOverwrite);
    });
    registry.Register<IPhoneXLayoutGroup>("IPhoneXLayoutGroup", [](IPhoneXLayoutGroup& a, const Properties& p) {
        Read(p, "offsetLeft", a.offsetLeft);
        Read(p, "offsetRight", a.offsetRight);
        Read(p, "offsetTop", a.offsetTop);
        Read(p, "offsetBottom", a.offsetBottom);
        Read(p, "translate", a.translate);
    });
    registry.Register<iPhoneXLayoutGroupPadding>("iPhoneXLayoutGroupPadding", [](iPhoneXLayoutGroupPadding& a, const Properties& p) {
        Read(p, "left", a.left);
        Read(p, "right", a.right);
        Read(p, "top", a.top);
        Read(p, "bottom", a.bottom);
        Read(p, "translate", a.translate);
    });
    registry.Register<IPhoneXPosition>("IPhoneXPosition", [](IPhoneXPosition& a, const Properties& p) {
        Read(p, "posX", a.posX);
        Read(p, "posY", a.posY);
        Read(p, "translate", a.translate);
    });
    registry.Register<IPhoneXRectSize>("IPhoneXRectSize", [](IPhoneXRectSize& a, const Properties& p) {
        Read(p, "sizeX", a.sizeX);
        Read(p, "sizeY", a.sizeY);
        Read(p, "translate", a.translate);
        Read(p, "stretched", a.stretched);
    });
    registry.Register<iPhoneXSetActive>("iPhoneXSetActive",
                                        [](iPhoneXSetActive& a, const Properties& p) { Read(p, "WillSetActive", a.WillSetActive); });
}

void RegisterInputHelpers(ComponentRegistry& registry) {
    registry.Register<ScrollScript>("ScrollScript", [](ScrollScript& scroll, const Properties& p) {
        // Both are references to other scene objects' parts, hence ReadHandle instead of Read,
        // which has no branch for handles.
        ReadHandle(p, "scrollRect", scroll.scrollRect);
        ReadHandle(p, "contentPanel", scroll.contentPanel);
    });
    registry.Register<OnButtonDown>("OnButtonDown", ReadButtonDown);
    // Registered by name alone: with no reader, none of its properties are copied here, and the
    // same goes for the other one-argument registrations.
    registry.Register<RaycastDisabler>("RaycastDisabler");
    registry.Register<RaycastDisablerCanvas>("RaycastDisablerCanvas");
    registry.Register<ForcePosition>("ForcePosition", ReadForcePosition);
    registry.Register<TouchInput>("TouchInput");
    registry.Register<DeviceOrientation>("DeviceOrientation");
    registry.Register<EngineEventForwarder>("EngineEventForwarder");
    // Takes no text argument, unlike the PlaySound handler, so data only names the action.
    registry.RegisterHandler<EngineEventForwarder>("EngineEventForwarder", "InvokeEvent",
                                                   [](EngineEventForwarder& forwarder) { forwarder.InvokeEvent(); });
    registry.Register<HapticFeedbackController>("HapticFeedbackController");
}

}  // namespace

// The single entry point: the helpers above are local to this file, so a new utility type has to
// be registered here or in one of the three groups to be known by name.
void RegisterUtilityComponents(ComponentRegistry& registry) {
    RegisterAnimationHelpers(registry);
    RegisterTallScreenAdapters(registry);
    RegisterInputHelpers(registry);
    registry.Register<SimpleProgressBar>("SimpleProgressBar", [](SimpleProgressBar& bar, const Properties& p) {
        Read(p, "useScaleInsteadOfWidth", bar.useScaleInsteadOfWidth);
    });
    registry.Register<ParticleCamera>("ParticleCamera");
    registry.Register<ParticleTextureCamera>("ParticleTextureCamera");
    registry.Register<SceneObjectMultiPool>("SceneObjectMultiPool", ReadMultiPool);
    registry.Register<SingletonSceneObject>("SingletonSceneObject");
}

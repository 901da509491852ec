#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// Scenes as designer data: JSON files describe objects (name, active flag, rectangle,
// transform, children) and their components by type name with properties. A registry maps the
// type names to factories and property setters; game code registers its own components the
// same way as the engine's widgets. The file format is documented in assets/README.md.
namespace engine::ui {
struct AnimatorController;
}

namespace engine::scene {

class Loader;

// A handler bound from data ("onClick"): safe to call after its target was destroyed (then it
// does nothing).
using BoundHandler = std::function<void()>;

// The properties of one component entry, with references resolved against the loaded scene.
// Every read is optional: a missing property leaves the component's default. A property of the
// wrong shape, or a reference that names nothing, is reported as a load error at the file and
// line of the property; a property the component's setter never looked at is reported as an
// unknown field.
class Properties {
public:
    Properties(const nlohmann::json& data, GameObject& self, Loader& loader) : data_(data), self_(self), loader_(loader) {}

    const nlohmann::json& Data() const { return data_; }
    GameObject& Self() const { return self_; }
    bool Has(std::string_view key) const;

    std::optional<bool> Bool(std::string_view key) const;
    std::optional<int> Int(std::string_view key) const;
    std::optional<float> Float(std::string_view key) const;
    std::optional<double> Double(std::string_view key) const;
    std::optional<std::string> String(std::string_view key) const;
    std::vector<std::string> Strings(std::string_view key) const;
    std::vector<float> Floats(std::string_view key) const;
    std::optional<Vector2> Vec2(std::string_view key) const;
    std::optional<Vector3> Vec3(std::string_view key) const;
    std::optional<Color> ColorOf(std::string_view key) const;
    // One of the names, by its index in the list; an unknown name is an error.
    std::optional<int> Enum(std::string_view key, const std::vector<std::string_view>& names) const;

    // An object named by path (see ResolvePath); nullptr (and an error) when it names nothing.
    GameObject* Object(std::string_view key) const;
    std::vector<GameObject*> Objects(std::string_view key) const;
    // The component of type T on the referenced object.
    template <typename T>
    T* ComponentRef(std::string_view key) const {
        GameObject* object = Object(key);
        if (object == nullptr) return nullptr;
        T* found = object->GetComponent<T>();
        if (found == nullptr) MissingComponent(key, object->Name());
        return found;
    }
    template <typename T>
    std::vector<T*> ComponentRefs(std::string_view key) const {
        std::vector<T*> found;
        for (GameObject* object : Objects(key)) {
            T* component = object->GetComponent<T>();
            if (component == nullptr) {
                MissingComponent(key, object->Name());
                continue;
            }
            found.push_back(component);
        }
        return found;
    }
    // The handlers of a binding or a list of bindings: {"target": path, "method": "Type.Method",
    // "argument": text}.
    std::vector<BoundHandler> Handlers(std::string_view key) const;

    // An animator controller defined under a file's "controllers" by that name, made once per
    // load from its data by make, so that every animator naming it shares one; nullptr (and an
    // error at key) when no file of the load defines it.
    std::shared_ptr<const ui::AnimatorController> NamedController(
        std::string_view key, const std::string& name,
        const std::function<std::shared_ptr<const ui::AnimatorController>(const nlohmann::json&)>& make) const;

    // A mistake in the entry as a whole (reported at the entry's line), or in one property.
    void Error(const std::string& message) const;
    void Error(std::string_view key, const std::string& message) const;
    // A mistake in a nested value of the entry (an element of a list, a field of an object).
    void ErrorIn(const nlohmann::json& value, const std::string& message) const;

    // The keys of the entry no read (nor Has) asked for, "type" and the skipped keys aside.
    std::vector<std::string> UnreadKeys(const std::set<std::string, std::less<>>& skipped) const;

private:
    const nlohmann::json* Find(std::string_view key) const;
    void MissingComponent(std::string_view key, const std::string& objectName) const;

    const nlohmann::json& data_;
    GameObject& self_;
    Loader& loader_;
    mutable std::set<std::string, std::less<>> read_;
};

// Reads a reference property into a field only when the data names it, so that several entries
// (a component and later "configure" entries of other files) may each set part of the fields.
template <typename T>
void ReadRef(const Properties& properties, std::string_view key, T*& field) {
    if (properties.Has(key)) field = properties.ComponentRef<T>(key);
}
inline void ReadObject(const Properties& properties, std::string_view key, GameObject*& field) {
    if (properties.Has(key)) field = properties.Object(key);
}
// The same into a weak handle, which reads empty once the target is gone. The component type
// is the field's, or T when the field holds an interface the component implements.
template <typename T = void, typename Field>
void ReadHandle(const Properties& properties, std::string_view key, std::weak_ptr<Field>& field) {
    using Target = std::conditional_t<std::is_void_v<T>, Field, T>;
    if (!properties.Has(key)) return;
    if (Target* found = properties.ComponentRef<Target>(key)) field = found->template WeakSelf<Target>();
}
// The same into checked references, the form of a field kept across frames.
template <typename T>
void ReadRef(const Properties& properties, std::string_view key, Ref<T>& field) {
    if (properties.Has(key)) field = properties.ComponentRef<T>(key);
}
inline void ReadObject(const Properties& properties, std::string_view key, Ref<GameObject>& field) {
    if (properties.Has(key)) field = properties.Object(key);
}

// Component types by name, and the handler methods that buttons may be bound to.
class ComponentRegistry {
public:
    using Setter = std::function<void(Component&, const Properties&)>;
    using Handler = std::function<void(Component&, const std::string& argument)>;

    // The registry the application uses; it starts with the engine's widgets.
    static ComponentRegistry& Shared();
    // An empty registry (tests); RegisterEngineComponents adds the widgets.
    ComponentRegistry() = default;

    // setter reads the component's properties; it runs once every object of the load exists.
    template <typename T>
    void Register(const std::string& type, std::function<void(T&, const Properties&)> setter = {}) {
        Entry entry;
        entry.add = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
        entry.find = [](const GameObject& object) -> Component* { return object.GetComponent<T>(); };
        if (setter) {
            entry.setter = [setter](Component& component, const Properties& properties) {
                setter(static_cast<T&>(component), properties);
            };
        }
        types_[type] = std::move(entry);
    }

    // "Type.Method" with the binding's argument (empty when the data gives none).
    template <typename T>
    void RegisterHandler(const std::string& type, const std::string& method,
                         std::function<void(T&, const std::string& argument)> handler) {
        handlers_[type + "." + method] = [handler](Component& component, const std::string& argument) {
            handler(static_cast<T&>(component), argument);
        };
    }
    template <typename T>
    void RegisterHandler(const std::string& type, const std::string& method, std::function<void(T&)> handler) {
        handlers_[type + "." + method] = [handler](Component& component, const std::string&) {
            handler(static_cast<T&>(component));
        };
    }

    bool Knows(const std::string& type) const { return types_.count(type) != 0; }
    // Every registered type name, in name order.
    std::vector<std::string> TypeNames() const;
    // The component of that registered type on the object, else nullptr.
    Component* FindOn(const std::string& type, const GameObject& object) const;
    bool KnowsHandler(const std::string& qualifiedMethod) const { return handlers_.count(qualifiedMethod) != 0; }

private:
    friend class Loader;
    friend class Properties;

    struct Entry {
        std::function<Component&(GameObject&)> add;
        std::function<Component*(const GameObject&)> find;
        Setter setter;
    };

    const Entry* FindType(const std::string& type) const;
    const Handler* FindHandler(const std::string& qualifiedMethod) const;

    std::map<std::string, Entry> types_;
    std::map<std::string, Handler> handlers_;
};

// Registers the engine's components (Image, Text, Button, Canvas, CanvasScaler, CanvasGroup, Mask,
// ScrollRect, the layout groups, LayoutElement, ContentSizeFitter, Camera, Animator, the 2D
// colliders, TweenRunner).
void RegisterEngineComponents(ComponentRegistry& registry);

// What a load made and what went wrong; errors are logged too. Each error starts with the file
// and line it is about ("home.json:42: ..."), or "scene data" for data given already parsed.
struct LoadReport {
    std::vector<GameObject*> roots;  // the top-level objects the load created
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

// Loads a scene file (and the part files it lists) into the active scene. Every object of the
// load is created first, then the properties are set (so references may point forward), and
// only then do the top-level objects become active: components awake with their fields set.
LoadReport LoadSceneFile(const std::filesystem::path& file, ComponentRegistry& registry = ComponentRegistry::Shared());
// The same from parsed data; part files are looked up in baseDirectory.
LoadReport LoadSceneData(const nlohmann::json& data, const std::filesystem::path& baseDirectory,
                         ComponentRegistry& registry = ComponentRegistry::Shared());

// Finds an object by path: "Root/Child/Grandchild" from a root of the loaded scenes; relative to
// `from` with "." (itself), "./Child" or "../Sibling". Inactive objects are found too.
GameObject* ResolvePath(std::string_view path, const GameObject* from = nullptr);
// The path of an object from its root ("Canvas/Home/Coin").
std::string PathOf(const GameObject& object);

// The folder of the designer data: set explicitly, else the first "assets" folder found in the
// executable's folder or one of its parents, else "assets" in the working directory.
std::filesystem::path AssetsDirectory();
void SetAssetsDirectory(std::filesystem::path directory);

}  // namespace engine::scene

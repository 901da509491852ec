/*
 * Builds game objects from JSON designer files in two phases. The loading phase walks a document
 * and the part files it lists, creating objects and bare components while queueing pointers to
 * their JSON. Finish then runs the queued work in a fixed order: component fields, "configure"
 * entries, root canvas sizes, rectangles and transforms, and last the activation of top-level
 * objects. The delay lets a field name an object from another file, since by then the objects of
 * all loaded files exist. Component setters read their entry through Properties, which notes the
 * keys asked for so that the leftovers can be reported as unknown. Mistakes are collected in the
 * LoadReport with their place, and loading carries on with what remains.
 */
#include "engine/scene/SceneData.h"

#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <tuple>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/scene/JsonLines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObject.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace engine::scene {

// One load: the documents it read (kept alive while their component data waits), the
// components whose properties are still to be set, and the top-level objects to activate.
class Loader {
public:
    // Both references are kept, so the registry and the report must outlive the loader.
    Loader(ComponentRegistry& registry, LoadReport& report) : registry_(registry), report_(report) {}

    // Creates the document's objects at once but only queues their fields and placement. The JSON
    // is held by pointer until Finish has run, so the document must stay alive and unchanged up to
    // then.
    void LoadDocument(const nlohmann::json& document, const std::filesystem::path& baseDirectory, const std::string& origin);
    // listedAt: where a part file was listed ("scene.json:3"), empty for the first file.
    void LoadFile(const std::filesystem::path& file, const std::string& listedAt = "");
    // Call once, after the last document is loaded. Until then components have no fields set and
    // the top-level objects are inactive.
    void Finish();

    // Nothing is thrown: the caller drops the broken piece and goes on, so one load can report
    // several mistakes. The prefix goes to the log only; the report holds the bare message.
    void Error(const std::string& message) {
        platform::Log::Error("Scene data: " + message);
        report_.errors.push_back(message);
    }
    // Returns an empty handler after reporting an error, so callers have to test the result before
    // keeping it.
    BoundHandler Bind(const nlohmann::json& binding, const std::string& path);
    // "file:line" of a value of a file this load read, else the fallback.
    std::string Locate(const nlohmann::json& value, const std::string& fallback) const;

    // Animator controllers defined by name in the documents' "controllers".
    struct NamedController {
        // Points into the document that defined the controller; not owned.
        const nlohmann::json* data = nullptr;
        std::shared_ptr<const ui::AnimatorController> made;
        // Set once building was attempted, which tells a failed build (made is null) from one not
        // yet asked for.
        bool tried = false;
    };
    // Null when the name is unknown. The returned pointer stays valid while other controllers are
    // added, because a std::map does not move its elements.
    NamedController* FindController(const std::string& name) {
        const auto it = controllers_.find(name);
        return it == controllers_.end() ? nullptr : &it->second;
    }

private:
    // A component that exists but whose fields are not set yet. It is held weakly, so one that is
    // gone by the time Finish gets to it is skipped instead of being kept alive by the queue.
    struct Pending {
        std::weak_ptr<Component> component;
        const ComponentRegistry::Entry* entry = nullptr;
        const nlohmann::json* data = nullptr;
        GameObject* object = nullptr;
        std::string type;
    };
    // The name is the file name without its directory, as shown in messages. Lines are found by
    // the addresses of the parsed values, so an instance must not be moved after Index() has run.
    struct LoadedFile {
        std::string name;
        JsonLines parsed;
    };

    // Runs the type's setter on the entry, then reports the entry's keys it did not read.
    void ApplyEntry(const ComponentRegistry::Entry& entry, Component& component, const nlohmann::json& data,
                    GameObject& object, const std::string& type, const std::set<std::string, std::less<>>& skipped);
    // Reports the keys of holder that are none of the known ones.
    void CheckKeys(const nlohmann::json& holder, const std::set<std::string, std::less<>>& known, const std::string& what,
                   const std::string& fallback);

    GameObject& CreateObject(const nlohmann::json& data, GameObject* parent, bool topLevel, const std::string& origin);
    void ApplyRect(const nlohmann::json& data, GameObject& object, const std::string& where);
    void ApplyTransform(const nlohmann::json& data, GameObject& object, const std::string& where);
    void AddComponents(const nlohmann::json& list, GameObject& object, const std::string& where);

    ComponentRegistry& registry_;
    LoadReport& report_;
    // Held by unique_ptr so that growing the vector during nested part files leaves the earlier
    // documents, and all pointers into them, where they are.
    std::vector<std::unique_ptr<LoadedFile>> documents_;
    std::vector<Pending> pending_;
    // "configure" entries, each with the origin used in messages when the entry has no known line.
    std::vector<std::pair<const nlohmann::json*, std::string>> configure_;
    // Object, its JSON and the message prefix. The order is that of creation, with a parent ahead
    // of its children, and Finish relies on it.
    std::vector<std::tuple<GameObject*, const nlohmann::json*, std::string>> placements_;
    // The flag is the "active" value the designer asked for; the object itself is kept inactive
    // until the end of Finish.
    std::vector<std::pair<GameObject*, bool>> topLevel_;
    // Paths are not taken out again when a file is done, so this covers the whole load: it stops a
    // file including itself and also one listed in two places.
    std::set<std::filesystem::path> open_;
    // One name space for all documents of a load, so a file can use a controller that another one
    // defines.
    std::map<std::string, NamedController> controllers_;
};

namespace {

std::optional<float> AsFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<float>();
}

std::optional<Vector2> AsVec2(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
    return Vector2{value[0].get<float>(), value[1].get<float>()};
}

// Two numbers are accepted with z = 0, which suits positions. A scale needs another default, see
// ApplyTransform.
std::optional<Vector3> AsVec3(const nlohmann::json& value) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return std::nullopt;
    for (const auto& part : value) {
        if (!part.is_number()) return std::nullopt;
    }
    return Vector3{value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.0f};
}

// Value 0 to 15 of a hexadecimal digit in either case, -1 for any other character. For example 'b'
// gives 1 + 10 = 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes "#RRGGBB" or "#RRGGBBAA"; the leading # is required. "#FF8000" gives 255/255 = 1, 128/255
// = about 0.5 and 0, and alpha keeps its preset 1 because only three pairs are read.
std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const int high = HexDigit(text[i * 2]);
        const int low = HexDigit(text[i * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A text is read as a hex colour. A list is taken as it stands, neither scaled nor clamped, so its
// channels are on the 0 to 1 scale the hex form produces; without a fourth number alpha is 1.
std::optional<Color> AsColor(const nlohmann::json& value) {
    if (value.is_string()) return ParseHexColor(value.get<std::string>());
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return std::nullopt;
    for (const auto& part : value) {
        if (!part.is_number()) return std::nullopt;
    }
    return Color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                 value.size() == 4 ? value[3].get<float>() : 1.0f};
}

// Looks at direct children only. Among equal names the first one not destroyed wins, and inactive
// children are found too, which matters because bindings are resolved before objects are
// activated.
GameObject* ChildNamed(const GameObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        GameObject& child = parent.Child(i);
        if (child.Name() == name && !child.IsDestroyed()) return &child;
    }
    return nullptr;
}

// The active scene is searched before the persistent one, so a name present in both resolves to
// the active scene's object.
GameObject* RootNamed(std::string_view name) {
    Engine& world = Engine::Current();
    for (Scene* scene : {&world.ActiveScene(), &world.PersistentScene()}) {
        for (GameObject* root : scene->RootObjects()) {
            if (root->Name() == name && !root->IsDestroyed()) return root;
        }
    }
    return nullptr;
}

// The parts are views into path, which must outlive them. "HUD//Bar" gives "HUD", "" and "Bar",
// while a trailing slash adds nothing: "HUD/" gives just "HUD". An empty path gives no parts.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Nothing is returned when the file cannot be opened. An empty file gives an empty text, which the
// JSON parser then rejects with its own message.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Holds the directory given to SetAssetsDirectory; empty means none was set. Being a local static,
// it exists from the first call on, whatever the order in which other globals are initialised.
std::filesystem::path& ExplicitAssetsDirectory() {
    static std::filesystem::path directory;
    return directory;
}

// Relies on Linux's /proc. When the link cannot be read the path is empty, and AssetsDirectory
// then goes straight to the working directory.
std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

// ---- Properties ---------------------------------------------------------------------------

const nlohmann::json* Properties::Find(std::string_view key) const {
    if (!data_.is_object()) return nullptr;
    // Noted before the lookup, so a key the setter asks for counts as known even when this entry
    // lacks it or its value has the wrong type. Setters must therefore ask for each key they
    // support, or it is reported as unknown.
    read_.emplace(key);
    const auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

bool Properties::Has(std::string_view key) const { return Find(key) != nullptr; }

void Properties::Error(const std::string& message) const { ErrorIn(data_, message); }

void Properties::Error(std::string_view key, const std::string& message) const {
    // The const operator[] requires the key to exist, hence the check first. With the key missing
    // the error points at the whole entry.
    const nlohmann::json* value = data_.is_object() && data_.contains(key) ? &data_[std::string(key)] : &data_;
    ErrorIn(*value, message);
}

void Properties::ErrorIn(const nlohmann::json& value, const std::string& message) const {
    // Takes the most exact place available: the value's own line, else the line of the entry, else
    // the words "scene data", as for JSON that was passed in directly and not read from a file.
    loader_.Error(loader_.Locate(value, loader_.Locate(data_, "scene data")) + ": " + PathOf(self_) + ": " + message);
}

// Builds a controller on the first request for it and hands the same shared one to later requests.
// The result is null for an unknown name or a definition that make could not turn into a
// controller.
std::shared_ptr<const ui::AnimatorController> Properties::NamedController(
    std::string_view key, const std::string& name,
    const std::function<std::shared_ptr<const ui::AnimatorController>(const nlohmann::json&)>& make) const {
    Loader::NamedController* named = loader_.FindController(name);
    if (named == nullptr) {
        Error(key, "\"" + std::string(key) + "\" names no controller of the \"controllers\": " + name);
        return nullptr;
    }
    // A broken definition is reported once, where it is, not at every animator naming it.
    if (!named->tried) {
        // Set before make runs, so a null result is remembered as well, and a nested request for
        // the same name gets null instead of starting a second build.
        named->tried = true;
        named->made = make(*named->data);
    }
    return named->made;
}

// Only meaningful after the setter has run, since it lists the keys Find has not been asked for.
// "type" is exempt because the loader reads it itself; skipped holds further keys that the caller
// handles.
std::vector<std::string> Properties::UnreadKeys(const std::set<std::string, std::less<>>& skipped) const {
    std::vector<std::string> unread;
    if (!data_.is_object()) return unread;
    for (const auto& [key, value] : data_.items()) {
        if (key != "type" && read_.count(key) == 0 && skipped.count(key) == 0) unread.push_back(key);
    }
    return unread;
}

void Properties::MissingComponent(std::string_view key, const std::string& objectName) const {
    Error(key, "\"" + std::string(key) + "\" names " + objectName + ", which lacks the component it needs");
}

// The typed readers share one rule: an absent key gives nothing silently, so the setter can keep
// its default, and a value of the wrong type gives nothing but is reported at its line.
std::optional<bool> Properties::Bool(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_boolean()) {
        Error(key, "\"" + std::string(key) + "\" should be true or false");
        return std::nullopt;
    }
    return value->get<bool>();
}

std::optional<int> Properties::Int(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    // A number written with a fraction part is refused even when it is whole: 5 passes, 5.0 does
    // not.
    if (!value->is_number_integer()) {
        Error(key, "\"" + std::string(key) + "\" should be a whole number");
        return std::nullopt;
    }
    return value->get<int>();
}

std::optional<float> Properties::Float(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    const auto number = AsFloat(*value);
    if (!number) Error(key, "\"" + std::string(key) + "\" should be a number");
    return number;
}

std::optional<double> Properties::Double(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_number()) {
        Error(key, "\"" + std::string(key) + "\" should be a number");
        return std::nullopt;
    }
    return value->get<double>();
}

std::optional<std::string> Properties::String(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_string()) {
        Error(key, "\"" + std::string(key) + "\" should be a text");
        return std::nullopt;
    }
    return value->get<std::string>();
}

// An absent key and an empty list both give an empty result. Items of the wrong type are reported
// and left out, so positions in the result can differ from those in the file.
std::vector<std::string> Properties::Strings(std::string_view key) const {
    std::vector<std::string> out;
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return out;
    if (!value->is_array()) {
        Error(key, "\"" + std::string(key) + "\" should be a list of texts");
        return out;
    }
    for (const auto& item : *value) {
        if (item.is_string()) {
            out.push_back(item.get<std::string>());
        } else {
            Error(key, "\"" + std::string(key) + "\" should hold only texts");
        }
    }
    return out;
}

std::vector<float> Properties::Floats(std::string_view key) const {
    std::vector<float> out;
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return out;
    if (!value->is_array()) {
        Error(key, "\"" + std::string(key) + "\" should be a list of numbers");
        return out;
    }
    for (const auto& item : *value) {
        if (const auto number = AsFloat(item)) {
            out.push_back(*number);
        } else {
            Error(key, "\"" + std::string(key) + "\" should hold only numbers");
        }
    }
    return out;
}

std::optional<Vector2> Properties::Vec2(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    const auto vector = AsVec2(*value);
    if (!vector) Error(key, "\"" + std::string(key) + "\" should be [x, y]");
    return vector;
}

std::optional<Vector3> Properties::Vec3(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    const auto vector = AsVec3(*value);
    if (!vector) Error(key, "\"" + std::string(key) + "\" should be [x, y] or [x, y, z]");
    return vector;
}

std::optional<Color> Properties::ColorOf(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    const auto color = AsColor(*value);
    if (!color) Error(key, "\"" + std::string(key) + "\" should be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    return color;
}

// Returns the index of the matching name, so the order of names must agree with the values the
// caller converts it to. With {"left", "center", "right"}, "center" gives 1. The match is exact,
// including upper and lower case.
std::optional<int> Properties::Enum(std::string_view key, const std::vector<std::string_view>& names) const {
    const auto text = String(key);
    if (!text) return std::nullopt;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == *text) return static_cast<int>(i);
    }
    Error(key, "\"" + std::string(key) + "\" has the unknown value \"" + *text + "\"");
    return std::nullopt;
}

// Resolves against the object that owns the entry, so "." and ".." work here. Null covers both an
// absent key, which is silent, and a path that leads nowhere, which is reported.
GameObject* Properties::Object(std::string_view key) const {
    const auto path = String(key);
    if (!path) return nullptr;
    GameObject* object = ResolvePath(*path, &self_);
    if (object == nullptr) Error(key, "\"" + std::string(key) + "\" names no object: " + *path);
    return object;
}

std::vector<GameObject*> Properties::Objects(std::string_view key) const {
    std::vector<GameObject*> out;
    for (const std::string& path : Strings(key)) {
        GameObject* object = ResolvePath(path, &self_);
        if (object == nullptr) {
            Error(key, "\"" + std::string(key) + "\" names no object: " + path);
            continue;
        }
        out.push_back(object);
    }
    return out;
}

// Accepts a single binding or a list of them. Bindings that fail are reported by Bind and left
// out, so the handlers returned can all be called.
std::vector<BoundHandler> Properties::Handlers(std::string_view key) const {
    std::vector<BoundHandler> out;
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return out;
    const std::string where = PathOf(self_) + " \"" + std::string(key) + "\"";
    if (value->is_object()) {
        if (auto handler = loader_.Bind(*value, where)) out.push_back(std::move(handler));
        return out;
    }
    if (!value->is_array()) {
        Error(key, "\"" + std::string(key) + "\" should be a binding or a list of bindings");
        return out;
    }
    for (const auto& binding : *value) {
        if (auto handler = loader_.Bind(binding, where)) out.push_back(std::move(handler));
    }
    return out;
}

// ---- Registry -----------------------------------------------------------------------------

ComponentRegistry& ComponentRegistry::Shared() {
    // Filled on the first call and only then, which avoids depending on the initialisation order
    // of globals. C++ guarantees that concurrent first calls run the initialiser once.
    static ComponentRegistry registry = [] {
        ComponentRegistry made;
        RegisterEngineComponents(made);
        return made;
    }();
    return registry;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : types_) names.push_back(name);
    return names;
}

// Null both for an unregistered type and for an object without such a component; use FindType to
// tell them apart.
Component* ComponentRegistry::FindOn(const std::string& type, const GameObject& object) const {
    const Entry* entry = FindType(type);
    return entry != nullptr ? entry->find(object) : nullptr;
}

const ComponentRegistry::Entry* ComponentRegistry::FindType(const std::string& type) const {
    const auto it = types_.find(type);
    return it == types_.end() ? nullptr : &it->second;
}

const ComponentRegistry::Handler* ComponentRegistry::FindHandler(const std::string& qualifiedMethod) const {
    const auto it = handlers_.find(qualifiedMethod);
    return it == handlers_.end() ? nullptr : &it->second;
}

// ---- Loader -------------------------------------------------------------------------------

std::string Loader::Locate(const nlohmann::json& value, const std::string& fallback) const {
    for (const auto& file : documents_) {
        if (const int line = file->parsed.LineOf(value); line > 0) return file->name + ":" + std::to_string(line);
    }
    return fallback;
}

void Loader::CheckKeys(const nlohmann::json& holder, const std::set<std::string, std::less<>>& known, const std::string& what,
                       const std::string& fallback) {
    // A holder of the wrong shape is passed over here, because the callers that need an object
    // report that themselves.
    if (!holder.is_object()) return;
    for (const auto& [key, value] : holder.items()) {
        if (known.count(key) == 0) Error(Locate(value, fallback) + ": " + what + ": unknown field \"" + key + "\"");
    }
}

void Loader::ApplyEntry(const ComponentRegistry::Entry& entry, Component& component, const nlohmann::json& data,
                        GameObject& object, const std::string& type, const std::set<std::string, std::less<>>& skipped) {
    // The object is new for each entry, so the keys one entry reads do not hide unknown keys in
    // the next.
    const Properties properties(data, object, *this);
    // A type may be registered without a setter. Nothing is read then, so all keys but "type" and
    // the skipped ones are reported as unknown.
    if (entry.setter) entry.setter(component, properties);
    for (const std::string& key : properties.UnreadKeys(skipped)) {
        Error(Locate(data[key], Locate(data, "scene data")) + ": " + PathOf(object) + ": unknown field \"" + key + "\" of " + type);
    }
}

// Resolves the target, the handler and the component right away, so a wrong binding shows up at
// load time and not when it is first triggered. On failure it reports the error and returns an
// empty handler.
BoundHandler Loader::Bind(const nlohmann::json& binding, const std::string& path) {
    const std::string where = Locate(binding, "scene data") + ": " + path;
    CheckKeys(binding, {"target", "method", "argument"}, path, Locate(binding, "scene data"));
    if (!binding.is_object()) {
        Error(where + ": a binding should be {\"target\": path, \"method\": \"Type.Method\"}");
        return {};
    }
    const std::string targetPath = platform::Json::GetOr<std::string>(binding, "target", "");
    const std::string method = platform::Json::GetOr<std::string>(binding, "method", "");
    const std::string argument = platform::Json::GetOr<std::string>(binding, "argument", "");
    if (targetPath.empty() || method.empty()) {
        Error(where + ": a binding needs a \"target\" path and a \"method\" (Type.Method, or Method of a component on the target)");
        return {};
    }
    // There is no starting object, so a binding's target has to begin at a root; "." and ".." as
    // first part find nothing.
    GameObject* target = ResolvePath(targetPath, nullptr);
    if (target == nullptr) {
        Error(where + ": " + method + " has no target at " + targetPath);
        return {};
    }
    // A bare method name is looked up among the handlers of the components on the target.
    std::string qualified = method;
    // For a method "Close", a registered "Panel.Close" matches after the dot, and it is taken if
    // the target carries a Panel. The first such handler wins; write the full name where several
    // components on the target offer the same method. Without a match the name stays bare and is
    // reported below.
    if (method.find('.') == std::string::npos) {
        for (const auto& [name, unused] : registry_.handlers_) {
            const auto dot = name.rfind('.');
            if (name.substr(dot + 1) != method) continue;
            const ComponentRegistry::Entry* type = registry_.FindType(name.substr(0, dot));
            if (type != nullptr && type->find(*target) != nullptr) {
                qualified = name;
                break;
            }
        }
    }
    const auto dot = qualified.find('.');
    const ComponentRegistry::Handler* handler = dot == std::string::npos ? nullptr : registry_.FindHandler(qualified);
    if (handler == nullptr) {
        Error(where + ": no handler is registered as " + method + " for " + targetPath);
        return {};
    }
    const ComponentRegistry::Entry* type = registry_.FindType(qualified.substr(0, dot));
    Component* component = type != nullptr ? type->find(*target) : nullptr;
    if (component == nullptr) {
        Error(where + ": " + targetPath + " has no " + qualified.substr(0, dot));
        return {};
    }
    // The handler may be kept longer than the component lives, so it holds a weak reference and
    // does nothing once the component is gone or destroyed.
    std::weak_ptr<Component> weak = component->WeakSelf<Component>();
    // Copied into the closure along with the argument, so a handler needs neither the registry nor
    // the loaded document afterwards.
    const ComponentRegistry::Handler call = *handler;
    return [weak, call, argument] {
        if (const auto live = weak.lock(); live && !live->IsDestroyed()) call(*live, argument);
    };
}

// Creates the object, adds its components without their fields, and recurses into the children. A
// nameless object is reported but still created as "GameObject", so that its children and
// components are checked too.
GameObject& Loader::CreateObject(const nlohmann::json& data, GameObject* parent, bool topLevel, const std::string& origin) {
    const std::string at = Locate(data, origin);
    std::string name = platform::Json::GetOr<std::string>(data, "name", "");
    if (name.empty()) {
        Error(at + ": an object without a \"name\"");
        name = "GameObject";
    }
    const bool active = platform::Json::GetOr<bool>(data, "active", true);
    GameObject& object = GameObject::Create(name, parent);
    // Inactive before any component exists, so that nothing awakes before its fields are set.
    if (topLevel) {
        // The wish is stored and carried out at the end of Finish. Children need no such entry: an
        // inactive child is switched off for good below, and the others wait for their inactive
        // top-level ancestor.
        object.SetActive(false);
        topLevel_.emplace_back(&object, active);
        if (parent == nullptr) report_.roots.push_back(&object);
    } else if (!active) {
        object.SetActive(false);
    }
    const std::string where = at + ": " + PathOf(object);
    CheckKeys(data, {"name", "active", "rect", "transform", "components", "children"}, PathOf(object), at);
    ui::RectOf(object);
    // Queued before the recursion into the children, which is what puts parents ahead of their
    // children when Finish places them.
    placements_.emplace_back(&object, &data, where);
    if (const nlohmann::json* components = platform::Json::Find(data, "components")) {
        AddComponents(*components, object, where);
    }
    if (const nlohmann::json* children = platform::Json::Find(data, "children")) {
        if (!children->is_array()) {
            Error(where + ": \"children\" should be a list");
        } else {
            for (const auto& child : *children) CreateObject(child, &object, false, origin);
        }
    }
    return object;
}

// The order of the steps lets a specific field override a general one. With "anchor" [0.5, 1] and
// "pivot" [0.5, 0.5], both anchors and the pivot first become (0.5, 1), then the pivot alone
// changes to (0.5, 0.5). An object without "rect" is left untouched.
void Loader::ApplyRect(const nlohmann::json& data, GameObject& object, const std::string& where) {
    RectTransform& rect = ui::RectOf(object);
    auto vec2 = [&](const nlohmann::json& holder, const char* key) -> std::optional<Vector2> {
        const nlohmann::json* value = platform::Json::Find(holder, key);
        if (value == nullptr) return std::nullopt;
        const auto vector = AsVec2(*value);
        if (!vector) Error(where + ": \"" + key + "\" should be [x, y]");
        return vector;
    };
    const nlohmann::json* rectData = platform::Json::Find(data, "rect");
    if (rectData == nullptr) return;
    if (!rectData->is_object()) {
        Error(where + ": \"rect\" should be an object");
        return;
    }
    CheckKeys(*rectData, {"anchor", "anchorMin", "anchorMax", "pivot", "stretch", "size", "sizeDelta", "pos"},
              PathOf(object) + " \"rect\"", where);
    // A rectangle without "pos" sits at its anchors, whatever its parent's pivot.
    rect.SetAnchoredPosition(Vector2::Zero());
    if (const nlohmann::json* stretch = platform::Json::Find(*rectData, "stretch")) {
        if (stretch->is_boolean() && stretch->get<bool>()) {
            ui::Stretch(rect);
        } else if (stretch->is_array() && stretch->size() == 4) {
            // The file order is left, right, top, bottom. An entry that is not a number counts as
            // 0 without a report.
            const float l = AsFloat((*stretch)[0]).value_or(0), r = AsFloat((*stretch)[1]).value_or(0);
            const float t = AsFloat((*stretch)[2]).value_or(0), b = AsFloat((*stretch)[3]).value_or(0);
            ui::Stretch(rect, l, r, t, b);
        } else if (!stretch->is_boolean()) {
            // Reached for anything but true, false or a list of four; false is accepted and means
            // no stretching.
            Error(where + ": \"stretch\" should be true or [left, right, top, bottom]");
        }
    }
    if (const auto anchor = vec2(*rectData, "anchor")) {
        rect.SetAnchors(*anchor, *anchor);
        rect.SetPivot(*anchor);
    }
    if (const auto min = vec2(*rectData, "anchorMin")) rect.SetAnchorMin(*min);
    if (const auto max = vec2(*rectData, "anchorMax")) rect.SetAnchorMax(*max);
    if (const auto pivot = vec2(*rectData, "pivot")) rect.SetPivot(*pivot);
    if (const auto sizeDelta = vec2(*rectData, "sizeDelta")) rect.SetSizeDelta(*sizeDelta);
    if (const auto size = vec2(*rectData, "size")) rect.SetSize(*size);
    if (const auto pos = vec2(*rectData, "pos")) rect.SetAnchoredPosition(*pos);
}

// Runs after ApplyRect for the same object, so a "localPosition" given here has the last word over
// the position from "rect".
void Loader::ApplyTransform(const nlohmann::json& data, GameObject& object, const std::string& where) {
    const nlohmann::json* transform = platform::Json::Find(data, "transform");
    if (transform == nullptr) return;
    if (!transform->is_object()) {
        Error(where + ": \"transform\" should be an object");
        return;
    }
    CheckKeys(*transform, {"scale", "rotation", "localPosition"}, PathOf(object) + " \"transform\"", where);
    auto vec3 = [&](const char* key) -> std::optional<Vector3> {
        const nlohmann::json* value = platform::Json::Find(*transform, key);
        if (value == nullptr) return std::nullopt;
        const auto vector = AsVec3(*value);
        if (!vector) Error(where + ": \"" + key + "\" should be [x, y] or [x, y, z]");
        return vector;
    };
    if (const auto position = vec3("localPosition")) object.transform().SetLocalPosition(*position);
    if (const auto scale = vec3("scale")) {
        // AsVec3 fills a missing z with 0, which as a scale would collapse the depth. So [2, 3] is
        // applied as (2, 3, 1), while an explicit third number is kept.
        const bool flat = platform::Json::Find(*transform, "scale")->size() == 2;
        object.transform().SetLocalScale({scale->x, scale->y, flat ? 1.0f : scale->z});
    }
    if (const nlohmann::json* rotation = platform::Json::Find(*transform, "rotation")) {
        if (const auto degrees = AsFloat(*rotation)) {
            // One number only: the rotation is about the z axis, and x and y are set to 0.
            object.transform().SetLocalEulerAngles({0.0f, 0.0f, *degrees});
        } else {
            Error(where + ": \"rotation\" should be a number of degrees");
        }
    }
}

// Adds the components in file order but sets none of their fields, so a setter can later find any
// component of the load. An unknown type is reported and skipped; the rest of the list is still
// added.
void Loader::AddComponents(const nlohmann::json& list, GameObject& object, const std::string& where) {
    if (!list.is_array()) {
        Error(where + ": \"components\" should be a list");
        return;
    }
    for (const auto& data : list) {
        const std::string type = platform::Json::GetOr<std::string>(data, "type", "");
        const ComponentRegistry::Entry* entry = registry_.FindType(type);
        if (entry == nullptr) {
            Error(Locate(data, where) + ": " + PathOf(object) + ": unknown component type \"" + type + "\"");
            continue;
        }
        Component& component = entry->add(object);
        // The addresses of data and object are kept until Finish, which is why the document must
        // not change in between.
        pending_.push_back({component.WeakSelf<Component>(), entry, &data, &object, type});
    }
}

void Loader::LoadFile(const std::filesystem::path& file, const std::string& listedAt) {
    const std::string at = listedAt.empty() ? "" : listedAt + ": ";
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
    // The resolved path is compared, so "a.json" and "sub/../a.json" count as the same file. The
    // insertion comes before the parts are read, which ends a cycle at its second visit.
    if (!open_.insert(canonical).second) {
        Error(at + file.string() + " is listed twice or includes itself");
        return;
    }
    const auto text = ReadTextFile(file);
    if (!text) {
        Error(at + "cannot read " + file.string());
        return;
    }
    JsonLines::Failure failure;
    auto parsed = JsonLines::Parse(*text, failure);
    if (!parsed) {
        Error(file.filename().string() + ":" + std::to_string(failure.line) + ": not valid JSON: " + failure.message);
        return;
    }
    documents_.push_back(std::make_unique<LoadedFile>(LoadedFile{file.filename().string(), std::move(*parsed)}));
    LoadedFile& loaded = *documents_.back();
    // Indexed where it stays: the lines are found by the values' addresses.
    loaded.parsed.Index();
    // The reference stays valid while nested files extend documents_, since each element has its
    // own allocation. The file's directory becomes the base for its parts.
    LoadDocument(loaded.parsed.Document(), file.parent_path(), loaded.name);
}

void Loader::LoadDocument(const nlohmann::json& document, const std::filesystem::path& baseDirectory,
                          const std::string& origin) {
    if (!document.is_object()) {
        Error(origin + ": the document should be an object");
        return;
    }
    CheckKeys(document, {"parent", "objects", "configure", "parts", "controllers"}, "the document", origin);
    if (const nlohmann::json* controllers = platform::Json::Find(document, "controllers")) {
        if (!controllers->is_object()) {
            Error(Locate(*controllers, origin) + ": \"controllers\" should be an object of named animator controllers");
        } else {
            // Only the definitions' addresses are collected here; a controller is built when a
            // component first asks for it. When a name is defined twice, the first definition
            // stays and the second is reported.
            for (const auto& [name, data] : controllers->items()) {
                if (!controllers_.emplace(name, NamedController{&data, nullptr, false}).second) {
                    Error(Locate(data, origin) + ": the animator controller " + name + " is defined twice");
                }
            }
        }
    }
    GameObject* parent = nullptr;
    if (const auto parentPath = platform::Json::Get<std::string>(document, "parent")) {
        // Looked up immediately, so the parent must already exist, either in the running scenes or
        // from something loaded earlier. A part file can name an object of the file listing it,
        // because parts are loaded after that file's own objects.
        parent = ResolvePath(*parentPath, nullptr);
        if (parent == nullptr) {
            Error(Locate(document["parent"], origin) + ": the parent " + *parentPath + " does not exist");
            // Leaves out the document's objects, "configure" entries and parts, since they would
            // have no place to go. Its controllers are already collected and remain usable.
            return;
        }
    }
    if (const nlohmann::json* objects = platform::Json::Find(document, "objects")) {
        if (!objects->is_array()) {
            Error(origin + ": \"objects\" should be a list");
        } else {
            for (const auto& data : *objects) CreateObject(data, parent, true, origin);
        }
    }
    if (const nlohmann::json* configure = platform::Json::Find(document, "configure")) {
        if (!configure->is_array()) {
            Error(origin + ": \"configure\" should be a list");
        } else {
            // Only queued, so an entry can target an object from a part file that is loaded later.
            for (const auto& entry : *configure) configure_.emplace_back(&entry, origin);
        }
    }
    if (const nlohmann::json* parts = platform::Json::Find(document, "parts")) {
        if (!parts->is_array()) {
            Error(origin + ": \"parts\" should be a list of file names");
            return;
        }
        for (const auto& part : *parts) {
            if (!part.is_string()) {
                Error(Locate(part, origin) + ": \"parts\" should hold only file names");
                continue;
            }
            // Relative to the listing file, not to the first one: "bars/hp.json" listed in
            // "ui/hud.json" is read from "ui/bars/hp.json", and its own parts are looked for in
            // "ui/bars".
            LoadFile(baseDirectory / part.get<std::string>(), Locate(part, origin));
        }
    }
}

void Loader::Finish() {
    for (const Pending& pending : pending_) {
        const auto component = pending.component.lock();
        if (!component) continue;
        // No extra keys are skipped here, so a "target" in a component's own entry is reported
        // unless its setter reads it. In "configure" entries the loader uses that key itself.
        ApplyEntry(*pending.entry, *component, *pending.data, *pending.object, pending.type, {});
    }
    pending_.clear();
    // Entries of one file that set fields of a component another file made.
    for (const auto& [data, origin] : configure_) {
        const std::string targetPath = platform::Json::GetOr<std::string>(*data, "target", "");
        const std::string type = platform::Json::GetOr<std::string>(*data, "type", "");
        const ComponentRegistry::Entry* entry = registry_.FindType(type);
        GameObject* target = ResolvePath(targetPath, nullptr);
        Component* component = entry != nullptr && target != nullptr ? entry->find(*target) : nullptr;
        if (component == nullptr) {
            Error(Locate(*data, origin) + ": \"configure\" finds no " + type + " at " + targetPath);
            continue;
        }
        ApplyEntry(*entry, *component, *data, *target, type, {"target"});
    }
    configure_.clear();
    // Rectangles last, parents first: an anchored position is kept as a local position, so the
    // root canvases take the screen's size before anything is placed in them.
    for (auto& [object, active] : topLevel_) {
        if (auto* canvas = object->GetComponent<ui::Canvas>(); canvas != nullptr && object->Parent() == nullptr) {
            canvas->Refresh(true);
        }
    }
    for (const auto& [object, data, where] : placements_) {
        ApplyRect(*data, *object, where);
        ApplyTransform(*data, *object, where);
    }
    placements_.clear();
    // Comes last so that components wake with their fields, bindings and placement complete.
    // Objects the designer marked inactive stay so, and ones destroyed meanwhile are skipped.
    for (auto& [object, active] : topLevel_) {
        if (active && !object->IsDestroyed()) object->SetActive(true);
    }
}

// ---- Entry points -------------------------------------------------------------------------

LoadReport LoadSceneFile(const std::filesystem::path& file, ComponentRegistry& registry) {
    LoadReport report;
    // The loader and its documents are gone when this returns, so a setter must copy what it wants
    // to keep of the JSON. Finish runs even if some files failed, so whatever could be loaded is
    // still set up and activated.
    Loader loader(registry, report);
    loader.LoadFile(file);
    loader.Finish();
    return report;
}

// For JSON already in memory. Its values have no known lines, so messages about them say "scene
// data"; part files it lists are read from baseDirectory and do get file and line.
LoadReport LoadSceneData(const nlohmann::json& data, const std::filesystem::path& baseDirectory, ComponentRegistry& registry) {
    LoadReport report;
    Loader loader(registry, report);
    loader.LoadDocument(data, baseDirectory, "scene data");
    loader.Finish();
    return report;
}

// A path starts at a root object, or at from when its first part is "." or "..". From HUD/Score,
// "../Title" steps up to HUD and then down to its child Title. The result is null when a part is
// not found, when ".." climbs above a root, or when a relative path comes without from.
GameObject* ResolvePath(std::string_view path, const GameObject* from) {
    const std::vector<std::string_view> parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    GameObject* current = nullptr;
    std::size_t index = 0;
    if (parts[0] == "." || parts[0] == "..") {
        if (from == nullptr) return nullptr;
        current = const_cast<GameObject*>(from);
    } else {
        current = RootNamed(parts[0]);
        // The root used up the first part. A relative path keeps index 0, so that the loop carries
        // out its leading "..".
        index = 1;
    }
    for (; current != nullptr && index < parts.size(); ++index) {
        const std::string_view part = parts[index];
        if (part == "." || part.empty()) continue;
        current = part == ".." ? current->Parent() : ChildNamed(*current, part);
    }
    return current;
}

// Builds the path from the object upwards by putting each parent's name in front. Sibling names
// need not be unique, so ResolvePath may lead to another object of the same path.
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

// A directory that was set wins. Otherwise the search climbs from the executable: for
// /opt/game/bin it tries /opt/game/bin/assets, then /opt/game/assets, and so on up. The last
// resort is "assets" in the working directory, returned without checking that it exists.
std::filesystem::path AssetsDirectory() {
    if (!ExplicitAssetsDirectory().empty()) return ExplicitAssetsDirectory();
    std::error_code error;
    for (std::filesystem::path dir = ExecutableDirectory(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "assets", error)) return dir / "assets";
        // The root directory is its own parent, so without this the loop would not end.
        if (dir == dir.parent_path()) break;
    }
    return std::filesystem::current_path(error) / "assets";
}

// Setting an empty path brings back the search from the executable.
void SetAssetsDirectory(std::filesystem::path directory) { ExplicitAssetsDirectory() = std::move(directory); }

}  // namespace engine::scene

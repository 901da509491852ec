#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name and its root objects, which it owns. Two are loaded at any time:
// the active scene (rebuilt by every load) and the persistent scene of the objects that were
// marked to survive loads.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    std::size_t RootCount() const { return roots_.size(); }
    std::vector<GameObject*> RootObjects() const;
    // Every object of the scene, parents before children, in child order.
    std::vector<GameObject*> AllObjects() const;

private:
    friend class Engine;
    friend class GameObject;

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

// Builds a scene's objects; registered by name and run on every load of that name.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/CoroutineScheduler.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ScreenSize.h"
#include "engine/Time.h"
#include "engine/UpdateList.h"

namespace engine {

class Component;
class CopyMap;
class GameObject;
class IRandomSource;

namespace detail {
struct StaticSlot;  // one engine-owned value of a static (EngineStatic.h)
}  // namespace detail

// The running world: the loaded scenes and their objects, the life-cycle calls, time, input,
// deferred steps and pending destructions. Constructing one makes it the current engine that
// the static faces (GameObject::Create, SceneManager, Time, Input...) use; destroying it
// destroys its objects (their OnDisable and OnDestroy run), then the values of the game's
// statics it holds (EngineStatic.h), and restores the previous one.
// Tests make one per test; the application makes one for the process. The screen's size and
// the random source are the engine's too, so a test that changes them changes only its own engine.
class Engine {
public:
    explicit Engine(ScreenSize screen = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The innermost live Engine. Calling it while no engine exists is a programming error: it
    // reports that and aborts rather than handing out a hidden engine.
    static Engine& Current();
    static bool Exists();
    // The copy GameObject::Instantiate is building, if one is under way (checked references
    // copied meanwhile note themselves there).
    static CopyMap* CopyInProgress();

    // The engine's values of the game's statics, by the static's address.
    detail::StaticSlot* FindStatic(const void* key) const;
    detail::StaticSlot& AddStatic(const void* key, std::unique_ptr<detail::StaticSlot> slot);
    // Changes whenever a slot may have gone; never the same for two engines of the process.
    std::uint64_t StaticsGeneration() const { return staticsGeneration_; }

    // One frame: main-thread tasks, application events, time, input and pointer routing,
    // Start of new components, Update, deferred steps, LateUpdate, present, end-of-frame steps,
    // due destructions and a requested scene load.
    void RunFrame(float realDeltaSeconds, const RawInput& input = {}, const std::function<void()>& present = {});
    bool InFrame() const { return inFrame_; }
    bool InEndOfFramePhase() const { return inEndOfFrame_; }

    // Delivered to every awake component of an active object.
    void DeliverApplicationPause(bool paused);
    void DeliverApplicationFocus(bool focused);
    void DeliverApplicationQuit();

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool LoadScene(const std::string& name);
    Scene& ActiveScene() { return *activeScene_; }
    Scene& PersistentScene() { return *persistentScene_; }
    std::vector<GameObject*> AllObjects() const;
    // Destroys every object of both scenes now.
    void DestroyAll();

    TimeState& TimeData() { return time_; }
    InputState& InputData() { return input_; }
    EventSystem& Events() { return events_; }
    CoroutineScheduler& Coroutines() { return coroutines_; }

    // Moves on with every change a canvas layout reads (rectangles, the hierarchy, active and
    // enabled flags, layout settings, texts): a canvas lays out again only once it moved.
    void MarkLayoutChanged() { ++layoutVersion_; }
    std::uint64_t LayoutVersion() const { return layoutVersion_; }
    // Moves on with every change of which objects and components there are and which take part
    // (created, destroyed, moved in the hierarchy, activated, enabled) and with the settings of
    // canvases and cameras that choose what is drawn; lookups over the whole hierarchy (the
    // canvases to draw, the main camera) keep their answer until it moves. It moves the layout on too.
    void MarkHierarchyChanged() {
        ++hierarchyVersion_;
        ++layoutVersion_;
    }
    std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }

    ScreenSize GetScreenSize() const { return screen_; }
    // Sides below one pixel are raised to one, so that scale factors never divide by zero.
    void SetScreenSize(ScreenSize size);

    // Seeded from the system's entropy until one is installed; null installs that again.
    IRandomSource& RandomSource();
    void SetRandomSource(std::shared_ptr<IRandomSource> source) { random_ = std::move(source); }

    // Objects and components alive in the registry (destroyed ones leave at the frame's end).
    std::size_t ComponentCount() const { return registry_.size(); }

private:
    friend class GameObject;
    friend class Component;

    struct PendingDestroy {
        std::weak_ptr<GameObject> object;
        std::weak_ptr<Component> component;
        double dueGameTime = 0.0;
    };

    // Hierarchy and life cycle (called by GameObject and Component).
    void AddRoot(Scene& scene, std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> Detach(GameObject& object);
    void OnAttached(const std::shared_ptr<Component>& component);
    void RefreshActive(GameObject& object);
    void OnEnabledChanged(Component& component);
    void Awaken(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ScheduleDestroy(GameObject& object, float delaySeconds);
    void ScheduleDestroy(Component& component);
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    void MoveToPersistent(GameObject& object);

    void RunStartPhase();
    void RunUpdatePhase(bool late);
    // Keeps the component's membership of the per-frame passes in step with its state.
    void JoinUpdates(Component& component);
    void LeaveUpdates(Component& component);
    void ProcessPendingDestroys();
    void CompactRegistry();
    bool LoadSceneNow(const std::string& name);

    // Calls the hook on every awake component of an active object among listeners, then drops
    // the listeners that turned out to have no such hook (their flag went false) or are gone.
    template <typename Call>
    void DeliverHook(std::vector<std::weak_ptr<Component>>& listeners, bool Component::*listens, Call&& call);

    TimeState time_;
    InputState input_;
    EventSystem events_;
    CoroutineScheduler coroutines_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::weak_ptr<Component>> registry_;
    // The components that may have each application hook, in the order they were attached, so
    // that a pause reaches the few that listen instead of walking the whole registry.
    std::vector<std::weak_ptr<Component>> pauseListeners_;
    std::vector<std::weak_ptr<Component>> focusListeners_;
    std::vector<std::weak_ptr<Component>> quitListeners_;
    UpdateList updaters_;      // started, enabled on an active object, with an Update
    UpdateList lateUpdaters_;  // the same, with a LateUpdate
    std::uint64_t nextOrder_ = 0;
    std::uint64_t layoutVersion_ = 0;
    std::uint64_t hierarchyVersion_ = 1;  // a lookup that never ran remembers 0
    std::vector<std::weak_ptr<Component>> pendingStart_;
    bool startPassDue_ = false;  // a component became active and enabled before it started
    std::vector<std::weak_ptr<Component>> batchAwake_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::string pendingScene_;
    int batchDepth_ = 0;
    bool inFrame_ = false;
    bool inEndOfFrame_ = false;
    bool registryDirty_ = false;  // something was destroyed since the last compaction
    CopyMap* copying_ = nullptr;
    std::map<const void*, std::unique_ptr<detail::StaticSlot>> statics_;
    std::uint64_t staticsGeneration_ = 0;
    ScreenSize screen_;
    std::shared_ptr<IRandomSource> random_;
    Engine* previous_ = nullptr;
};

}  // namespace engine

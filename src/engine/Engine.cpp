/*
 * Runs the game world one frame at a time and takes its components from attachment to destruction.
 * RunFrame fixes the order of the phases, while Awaken, Enable, Disable and the two destroy
 * methods move components through flags that the phases read again before each call. Game hooks go
 * through Guarded and may add, disable or destroy objects, so loops around them walk copies or go
 * by index and hold shared pointers. Scene loads requested during a frame and scheduled
 * destructions wait for the frame's end. Batches hold Awake back until a group of objects is
 * complete.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace engine {
namespace {

// Not owned. Each engine keeps the value it found here in previous_ and puts it back when
// destroyed, so nested engines must be destroyed in reverse order of their construction.
Engine* g_current = nullptr;
// Every engine and every teardown step of an engine's statics takes a fresh number, so a
// static's remembered slot is never taken for one of another engine (Engine::StaticsGeneration).
std::uint64_t g_lastStaticsGeneration = 0;

// One component's fault is logged and the frame goes on, as the engine the game was written
// for does: a throwing Update must not stop every other object.
template <typename Call>
void Guarded(const char* hook, const Component& component, Call&& call) {
    // The call returns normally after a fault, so the caller's next step still runs: a component
    // whose Awake threw is enabled all the same.
    try {
        call();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Exception in ") + hook + " of '" + component.gameObject().Name() +
                             "': " + error.what());
    } catch (...) {
        platform::Log::Error(std::string("Exception in ") + hook + " of '" + component.gameObject().Name() + "'");
    }
}

// Parents come before their children in out, and the shared pointers keep every collected object
// alive while hooks run on the list.
void CollectSubtree(GameObject& object, std::vector<std::shared_ptr<GameObject>>& out) {
    out.push_back(object.shared_from_this());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectSubtree(object.Child(i), out);
    }
}

// Returned by value on purpose: a hook may add or remove components of the object while the caller
// is still looping over them.
std::vector<std::shared_ptr<Component>> ComponentsOf(const GameObject& object) { return object.Components(); }

}  // namespace

// previous_ takes the old g_current before the body overwrites it. The generation is raised before
// use, so the first engine gets 1 and 0 is never the number of a live engine.
Engine::Engine(ScreenSize screen)
    : activeScene_(std::make_unique<Scene>("")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      staticsGeneration_(++g_lastStaticsGeneration),
      previous_(g_current) {
    g_current = this;
    SetScreenSize(screen);
}

void Engine::SetScreenSize(ScreenSize size) {
    const ScreenSize raised{std::max(1, size.width), std::max(1, size.height)};
    // Compared after raising, so asking for 0x600 twice sets 1x600 once and the second call leaves
    // the layout version alone.
    if (raised == screen_) return;
    screen_ = raised;
    MarkLayoutChanged();
}

IRandomSource& Engine::RandomSource() {
    // Created at first use, and again after a null source was installed. The returned reference
    // holds only until the source is replaced.
    if (!random_) random_ = std::make_shared<SeededRandom>(std::random_device{}());
    return *random_;
}

Engine::~Engine() {
    // Cleared before the objects go so that no deferred step outlives its owner, and again below
    // because OnDisable and OnDestroy can start new ones.
    coroutines_.Clear();
    DestroyAll();
    coroutines_.Clear();
    // The statics' values go after the objects, whose OnDestroy may still use them; a value's
    // own destruction (listeners holding state) still sees this engine as current.
    while (!statics_.empty()) {
        // The slot leaves the map before its value is destroyed, and the generation moves in
        // between. A static read from that destruction therefore drops its remembered slot, finds
        // none and adds a fresh one, which a later turn of this loop removes.
        auto first = statics_.extract(statics_.begin());
        staticsGeneration_ = ++g_lastStaticsGeneration;
        first.mapped().reset();
    }
    g_current = previous_;
}

Engine& Engine::Current() {
    if (g_current != nullptr) return *g_current;
    std::fputs("engine::Engine::Current() was called while no engine exists; make an engine first\n", stderr);
    platform::Log::Error("engine::Engine::Current() was called while no engine exists");
    std::abort();
}

bool Engine::Exists() { return g_current != nullptr; }

CopyMap* Engine::CopyInProgress() { return g_current != nullptr ? g_current->copying_ : nullptr; }

// The key is only compared as an address. A null result tells EngineStatic to add its slot.
detail::StaticSlot* Engine::FindStatic(const void* key) const {
    const auto found = statics_.find(key);
    return found != statics_.end() ? found->second.get() : nullptr;
}

// The slot lives on the heap, so the returned reference stays valid while other statics are added.
// A slot already held under the key would be destroyed and replaced.
detail::StaticSlot& Engine::AddStatic(const void* key, std::unique_ptr<detail::StaticSlot> slot) {
    auto& entry = statics_[key];
    entry = std::move(slot);
    return *entry;
}

void Engine::RunFrame(float realDeltaSeconds, const RawInput& input, const std::function<void()>& present) {
    // While this is set, LoadScene only notes the name, so no scene is torn down beneath a running
    // phase.
    inFrame_ = true;
    platform::MainThreadQueue::DrainPending();
    for (const ApplicationEvent event : input.application) {
        switch (event) {
            case ApplicationEvent::Pause: DeliverApplicationPause(true); break;
            case ApplicationEvent::Resume: DeliverApplicationPause(false); break;
            case ApplicationEvent::FocusLost: DeliverApplicationFocus(false); break;
            case ApplicationEvent::FocusGained: DeliverApplicationFocus(true); break;
        }
    }
    // Main-thread tasks and application hooks have already run at this point, so they still see
    // the time and input of the previous frame.
    time_.BeginFrame(realDeltaSeconds);
    input_.BeginFrame(input);
    events_.Dispatch(input.pointers);
    RunStartPhase();
    RunUpdatePhase(false);
    coroutines_.RunFramePhase(time_.frameCount, time_.gameTime, time_.unscaledTime);
    RunUpdatePhase(true);
    if (present) present();
    inEndOfFrame_ = true;
    coroutines_.RunEndOfFramePhase(time_.frameCount);
    inEndOfFrame_ = false;
    // Objects destroyed without a delay during the frame stay usable up to here, end-of-frame
    // steps included.
    ProcessPendingDestroys();
    if (!pendingScene_.empty()) {
        // The name is taken out before loading. inFrame_ is still set, so a LoadScene call made by
        // the builder or a hook is kept for the end of the next frame instead of being wiped.
        const std::string name = std::exchange(pendingScene_, {});
        LoadSceneNow(name);
    }
    // Comes after the scene load so that the components it destroyed leave the registry in the
    // same frame.
    CompactRegistry();
    inFrame_ = false;
}

template <typename Call>
void Engine::DeliverHook(std::vector<std::weak_ptr<Component>>& listeners, bool Component::*listens, Call&& call) {
    // By index: a hook may add components, which join the end of the list.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        // The lock keeps the component alive through its own hook, even if that hook destroys it.
        // One that isn't awake yet is skipped but stays listed while its flag holds.
        const std::shared_ptr<Component> component = listeners[i].lock();
        if (!component || component->destroyed_ || !component->awoken_) continue;
        if (!component->owner_->ActiveInHierarchy()) continue;
        call(*component);
    }
    std::erase_if(listeners, [listens](const std::weak_ptr<Component>& weak) {
        const auto component = weak.lock();
        return !component || component->destroyed_ || !((*component).*listens);
    });
}

void Engine::DeliverApplicationPause(bool paused) {
    DeliverHook(pauseListeners_, &Component::pauses_,
                [paused](Component& c) { Guarded("OnApplicationPause", c, [&] { c.OnApplicationPause(paused); }); });
}

void Engine::DeliverApplicationFocus(bool focused) {
    DeliverHook(focusListeners_, &Component::focuses_,
                [focused](Component& c) { Guarded("OnApplicationFocus", c, [&] { c.OnApplicationFocus(focused); }); });
}

void Engine::DeliverApplicationQuit() {
    DeliverHook(quitListeners_, &Component::quits_,
                [](Component& c) { Guarded("OnApplicationQuit", c, [&] { c.OnApplicationQuit(); }); });
}

void Engine::RunStartPhase() {
    // A waiting component can only start after it became active and enabled, which always goes
    // through Enable: without one since the last pass, the components that wait (rows and popups
    // woken while hidden) need no visit.
    if (!startPassDue_) return;
    // Cleared before the loop, so that an Enable made by one of the Start hooks asks for another
    // pass next frame. Components awakened by those hooks join the end of pendingStart_ and are
    // still reached by this loop.
    startPassDue_ = false;
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        const std::shared_ptr<Component> component = pendingStart_[i].lock();
        if (!component || component->destroyed_ || component->started_) continue;
        if (!component->IsActiveAndEnabled()) continue;
        // Set before JoinUpdates, which ignores components that haven't started, and before the
        // hook, so a Start that throws isn't run again.
        component->started_ = true;
        JoinUpdates(*component);
        Guarded("Start", *component, [&] { component->Start(); });
    }
    std::erase_if(pendingStart_, [](const std::weak_ptr<Component>& weak) {
        const auto component = weak.lock();
        return !component || component->destroyed_ || component->started_;
    });
}

void Engine::JoinUpdates(Component& component) {
    // Called from both Enable and the start pass. For a new component Enable comes too early and
    // nothing is added until its Start is due; one enabled again after its Start rejoins at once.
    if (!component.started_ || !component.enableCalled_ || component.destroyed_) return;
    const std::shared_ptr<Component> shared = component.shared_from_this();
    if (component.updates_) updaters_.Add(shared, component.order_);
    if (component.lateUpdates_) lateUpdaters_.Add(shared, component.order_);
}

// Both lists are asked whatever the flags say now, since a flag may have changed after the
// component joined.
void Engine::LeaveUpdates(Component& component) {
    updaters_.Remove(component.order_);
    lateUpdaters_.Remove(component.order_);
}

void Engine::RunUpdatePhase(bool late) {
    UpdateList& list = late ? lateUpdaters_ : updaters_;
    list.ForEach([&](Component& component) {
        // The list follows the life cycle; this is the rule it follows, checked where it counts.
        if (!component.started_ || component.destroyed_) return;
        if (!component.enabled_ || !component.owner_->ActiveInHierarchy()) return;
        if (late) {
            Guarded("LateUpdate", component, [&] { component.LateUpdate(); });
            // The flag is read after the call because it can go false during it; the component
            // then costs no further visits.
            if (!component.lateUpdates_) lateUpdaters_.Remove(component.order_);
        } else {
            Guarded("Update", component, [&] { component.Update(); });
            if (!component.updates_) updaters_.Remove(component.order_);
        }
    });
}

void Engine::CompactRegistry() {
    // Without a destruction since the last pass there is nothing to sweep, so quiet frames skip
    // the scan.
    if (!registryDirty_) return;
    registryDirty_ = false;
    const auto gone = [](const std::weak_ptr<Component>& weak) {
        const auto component = weak.lock();
        return !component || component->destroyed_;
    };
    std::erase_if(registry_, gone);
    // The hook lists shed their dead at each delivery; between deliveries they are kept from
    // growing with objects that come and go, at a cost spread over many destructions.
    for (auto* listeners : {&pauseListeners_, &focusListeners_, &quitListeners_}) {
        // The registry is swept first because its size sets the limit: with 100 live components a
        // hook list is swept once it holds more than 264 entries.
        if (listeners->size() > 2 * registry_.size() + 64) std::erase_if(*listeners, gone);
    }
}

// --- Scenes ---------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

// An unknown name fails right away, even within a frame. There, true means the request was
// accepted, not that the scene is built, and a later request in the same frame replaces it.
bool Engine::LoadScene(const std::string& name) {
    if (builders_.find(name) == builders_.end()) {
        platform::Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    if (inFrame_) {
        pendingScene_ = name;
        return true;
    }
    return LoadSceneNow(name);
}

bool Engine::LoadSceneNow(const std::string& name) {
    const auto found = builders_.find(name);
    if (found == builders_.end()) return false;
    // A copy, so the running builder survives a RegisterScene call that replaces its entry.
    const SceneBuilder builder = found->second;
    // A copy as well, because DestroyObjectNow takes each root out of roots_. Persistent objects
    // aren't touched.
    const std::vector<std::shared_ptr<GameObject>> roots = activeScene_->roots_;
    for (const auto& root : roots) {
        DestroyObjectNow(*root);
    }
    activeScene_ = std::make_unique<Scene>(name);
    // Holds Awake back until the whole scene is built, so that the hooks can find objects the
    // builder adds later. After a logged failure the objects made so far stay and are still
    // awakened.
    BeginBatch();
    try {
        builder(*activeScene_);
    } catch (const std::exception& error) {
        platform::Log::Error("Building scene '" + name + "' failed: " + error.what());
    }
    EndBatch();
    return true;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> objects = activeScene_->AllObjects();
    const std::vector<GameObject*> persistent = persistentScene_->AllObjects();
    objects.insert(objects.end(), persistent.begin(), persistent.end());
    return objects;
}

void Engine::DestroyAll() {
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        const std::vector<std::shared_ptr<GameObject>> roots = scene->roots_;
        for (const auto& root : roots) {
            DestroyObjectNow(*root);
        }
    }
    // Drops delayed requests too, including those the hooks added just now.
    pendingDestroys_.clear();
    CompactRegistry();
}

// The object must not be in another list any more; use Detach first, as MoveToPersistent does, or
// it would have two places in the hierarchy.
void Engine::AddRoot(Scene& scene, std::shared_ptr<GameObject> object) {
    MarkHierarchyChanged();
    object->scene_ = &scene;
    object->parent_ = nullptr;
    scene.roots_.push_back(std::move(object));
}

std::shared_ptr<GameObject> Engine::Detach(GameObject& object) {
    // Taken first because the list entry removed below may be the last owner. The object lives on
    // only as long as the caller keeps the result or another owner exists.
    std::shared_ptr<GameObject> keep = object.shared_from_this();
    MarkHierarchyChanged();
    auto removeFrom = [&](std::vector<std::shared_ptr<GameObject>>& list) {
        std::erase_if(list, [&](const std::shared_ptr<GameObject>& entry) { return entry.get() == &object; });
    };
    if (object.parent_ != nullptr) {
        removeFrom(object.parent_->children_);
    } else if (object.scene_ != nullptr) {
        removeFrom(object.scene_->roots_);
    }
    object.parent_ = nullptr;
    object.scene_ = nullptr;
    return keep;
}

void Engine::MoveToPersistent(GameObject& object) {
    // Whole trees move: asking for a child takes its topmost parent and everything below it along.
    GameObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    if (root->scene_ == persistentScene_.get() || root->destroyed_) return;
    std::shared_ptr<GameObject> keep = Detach(*root);
    AddRoot(*persistentScene_, std::move(keep));
}

// --- Life cycle -------------------------------------------------------------------------------

void Engine::OnAttached(const std::shared_ptr<Component>& component) {
    // Numbers rise and aren't reused within an engine. They are the key under which the update
    // lists add and remove the component.
    component->order_ = ++nextOrder_;
    registry_.push_back(component);
    pauseListeners_.push_back(component);
    focusListeners_.push_back(component);
    quitListeners_.push_back(component);
    // A component on an inactive object is only registered; RefreshActive awakens it once the
    // object becomes active.
    if (!component->owner_->ActiveInHierarchy()) return;
    if (batchDepth_ > 0) {
        batchAwake_.push_back(component);
        return;
    }
    Awaken(*component);
}

void Engine::Awaken(Component& component) {
    if (component.awoken_ || component.destroyed_) return;
    // Set before the hook, so that an Awake which changes the object's active state can't lead to
    // a second Awake.
    component.awoken_ = true;
    // Queued before Awake runs, so components that Awake attaches get their Start after this one.
    pendingStart_.push_back(component.weak_from_this());
    Guarded("Awake", component, [&] { component.Awake(); });
    Enable(component);
}

void Engine::Enable(Component& component) {
    // enableCalled_ pairs the hooks: OnEnable runs once until Disable clears it, however many
    // paths lead here.
    if (component.destroyed_ || !component.awoken_ || component.enableCalled_) return;
    if (!component.enabled_ || !component.owner_->ActiveInHierarchy()) return;
    component.enableCalled_ = true;
    // A component that has already started needs no start pass, so only new ones ask for it.
    if (!component.started_) startPassDue_ = true;
    JoinUpdates(component);
    Guarded("OnEnable", component, [&] { component.OnEnable(); });
}

void Engine::Disable(Component& component) {
    // A component that never got OnEnable gets no OnDisable, which makes calls on inactive or
    // already disabled ones harmless.
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    LeaveUpdates(component);
    Guarded("OnDisable", component, [&] { component.OnDisable(); });
}

// Expects enabled_ to hold the new value already. On an inactive object neither branch runs a
// hook; Enable finds the flag when the object becomes active.
void Engine::OnEnabledChanged(Component& component) {
    if (component.enabled_) {
        if (batchDepth_ > 0 && !component.awoken_) return;
        Enable(component);
    } else {
        Disable(component);
    }
}

// Recomputes active-in-hierarchy below object and runs the hooks of what changed: Awake and
// OnEnable for what became active, OnDisable (and the end of its deferred steps) for what
// became inactive. Flags are settled for the whole subtree before any hook runs.
void Engine::RefreshActive(GameObject& object) {
    std::vector<std::shared_ptr<GameObject>> changed;
    auto visit = [&](auto&& self, GameObject& node, bool parentActive) -> void {
        const bool now = node.activeSelf_ && parentActive && !node.destroyed_;
        // A node whose state stays the same can't change its children, so the walk stops there.
        // Switching on a child of an inactive parent, for instance, changes nothing and runs no
        // hook.
        if (now == node.activeInHierarchy_) return;
        node.activeInHierarchy_ = now;
        changed.push_back(node.shared_from_this());
        for (const auto& child : node.children_) self(self, *child, now);
    };
    const bool parentActive = object.parent_ == nullptr || object.parent_->activeInHierarchy_;
    visit(visit, object, parentActive);
    if (!changed.empty()) MarkHierarchyChanged();

    for (const auto& node : changed) {
        // Read at the visit rather than remembered from the walk, so if an earlier hook switched
        // the node back, its components follow the latest state.
        const bool active = node->activeInHierarchy_;
        for (const auto& component : ComponentsOf(*node)) {
            if (component->destroyed_) continue;
            if (active) {
                if (batchDepth_ > 0) {
                    batchAwake_.push_back(component);
                } else if (!component->awoken_) {
                    Awaken(*component);
                } else {
                    Enable(*component);
                }
            } else {
                coroutines_.StopAll(*component);
                Disable(*component);
            }
        }
    }
}

void Engine::EndBatch() {
    // Only the outermost batch releases the queue: going from 2 to 1 returns, going from 1 to 0
    // runs the hooks.
    if (--batchDepth_ > 0) return;
    // Moved out first, as a hook may open a batch of its own, whose components must not land in
    // the list being walked.
    const std::vector<std::weak_ptr<Component>> queued = std::exchange(batchAwake_, {});
    for (const auto& weak : queued) {
        const std::shared_ptr<Component> component = weak.lock();
        // Checked again because the object may have been switched off or destroyed since it was
        // queued. A component queued twice does no harm, since its second turn ends in Enable's
        // own check.
        if (!component || component->destroyed_ || !component->owner_->ActiveInHierarchy()) continue;
        if (!component->awoken_) {
            Awaken(*component);
        } else {
            Enable(*component);
        }
    }
}

void Engine::DestroyObjectNow(GameObject& object) {
    if (object.destroyed_) return;
    std::vector<std::shared_ptr<GameObject>> subtree;
    CollectSubtree(object, subtree);

    // The whole subtree is disabled before anything in it is marked destroyed, so every OnDisable
    // still finds its relatives in place.
    for (const auto& node : subtree) {
        for (const auto& component : ComponentsOf(*node)) {
            coroutines_.StopAll(*component);
            Disable(*component);
        }
    }
    registryDirty_ = true;
    MarkHierarchyChanged();
    for (const auto& node : subtree) {
        node->destroyed_ = true;
        node->activeInHierarchy_ = false;
        for (const auto& component : ComponentsOf(*node)) {
            // An OnDestroy earlier in this loop may already have destroyed this component; it must
            // not get the hook twice.
            if (component->destroyed_) continue;
            component->destroyed_ = true;
            node->ForgetLookups();
            // Stopped a second time, for steps that an OnDisable started after the first pass.
            coroutines_.StopAll(*component);
            // A component that never woke up has nothing to undo and gets no OnDestroy.
            if (component->awoken_) {
                Guarded("OnDestroy", *component, [&] { component->OnDestroy(); });
            }
        }
    }
    // Only the top object leaves its parent or scene. The objects below stay linked to it, and
    // subtree keeps them alive until this method returns.
    Detach(object);
}

void Engine::DestroyComponentNow(Component& component) {
    if (component.destroyed_) return;
    // The owner's list may hold the last reference, and the component is still used after its
    // entry is erased.
    std::shared_ptr<Component> keep = component.shared_from_this();
    coroutines_.StopAll(component);
    Disable(component);
    component.destroyed_ = true;
    component.owner_->ForgetLookups();
    registryDirty_ = true;
    MarkHierarchyChanged();
    coroutines_.StopAll(component);
    if (component.awoken_) {
        Guarded("OnDestroy", component, [&] { component.OnDestroy(); });
    }
    std::erase_if(component.owner_->components_,
                  [&](const std::shared_ptr<Component>& entry) { return entry.get() == &component; });
    // Repeated because the hook ran while the component was still listed, and lookups made then
    // could lead to it.
    component.owner_->ForgetLookups();
}

void Engine::ScheduleDestroy(GameObject& object, float delaySeconds) {
    if (object.destroyed_) return;
    // Negative delays count as zero. At game time 10 a delay of 2.5 is due at 12.5, which means
    // the end of the first frame whose game time reaches that. The weak pointer keeps nothing
    // alive in the meantime.
    pendingDestroys_.push_back({object.weak_from_this(), {}, time_.gameTime + std::max(0.0f, delaySeconds)});
}

void Engine::ScheduleDestroy(Component& component) {
    if (component.destroyed_) return;
    pendingDestroys_.push_back({{}, component.weak_from_this(), time_.gameTime});
}

void Engine::ProcessPendingDestroys() {
    if (pendingDestroys_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    // The requests are split before any hook runs. Destructions scheduled by OnDisable or
    // OnDestroy land in the new pendingDestroys_ and wait for the next frame's end, even with no
    // delay.
    for (auto& pending : pendingDestroys_) {
        (pending.dueGameTime <= time_.gameTime ? due : later).push_back(std::move(pending));
    }
    pendingDestroys_ = std::move(later);
    for (const auto& pending : due) {
        // Each request fills only one of the two pointers, so if its target is already gone both
        // locks fail and nothing happens.
        if (const auto object = pending.object.lock()) {
            DestroyObjectNow(*object);
        } else if (const auto component = pending.component.lock()) {
            DestroyComponentNow(*component);
        }
    }
}

}  // namespace engine

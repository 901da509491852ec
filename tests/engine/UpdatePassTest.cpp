// The per-frame passes visit only the components that update. Whatever one component does to
// another during Update must play out as in a walk over every component in attach order: one
// enabled, activated or re-enabled after the walk's position runs this frame, one before it
// waits for the next, one disabled, deactivated or destroyed does not run again.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/LogCapture.h"

namespace {

using engine::ComponentOf;
using engine::Engine;
using engine::GameObject;

using Journal = std::vector<std::string>;

class Ticker : public ComponentOf<Ticker> {
public:
    Ticker(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    std::function<void(Ticker&)> onUpdate;  // runs after the note, then is dropped

protected:
    void Update() override {
        journal_->push_back(label_);
        if (auto action = std::exchange(onUpdate, {})) action(*this);
    }
    void LateUpdate() override { journal_->push_back(label_ + ".late"); }

private:
    Journal* journal_;
    std::string label_;
};

// Only a LateUpdate: dropped from the Update pass, never from the late one.
class LateOnly : public ComponentOf<LateOnly> {
public:
    explicit LateOnly(Journal* journal) : journal_(journal) {}

protected:
    void LateUpdate() override { journal_->push_back("late-only"); }

private:
    Journal* journal_;
};

class Thrower : public ComponentOf<Thrower> {
public:
    explicit Thrower(Journal* journal) : journal_(journal) {}

protected:
    void Update() override {
        journal_->push_back("thrower");
        throw std::runtime_error("boom");
    }

private:
    Journal* journal_;
};

class UpdatePassTest : public ::testing::Test {
protected:
    Ticker& Add(const std::string& label) { return GameObject::Create(label).AddComponent<Ticker>(&journal, label); }
    // The Update notes of one frame (late notes left out).
    Journal Frame() {
        journal.clear();
        world.RunFrame(1.0f / 60.0f);
        Journal updates;
        for (const std::string& note : journal) {
            if (note.find('.') == std::string::npos) updates.push_back(note);
        }
        return updates;
    }
    Journal journal;
    Engine world;
};

struct MidFrameCase {
    const char* name;
    bool actorFirst;  // the actor was attached before the target
    std::function<void(Ticker& target)> prepare;  // before the frame
    std::function<void(Ticker& target)> act;      // in the actor's Update
    Journal thisFrame;
    Journal nextFrame;
};

TEST_F(UpdatePassTest, ChangesMadeDuringUpdatePlayOutInAttachOrder) {
    const std::vector<MidFrameCase> cases = {
        {"disable a later one", true, {}, [](Ticker& t) { t.SetEnabled(false); }, {"actor"}, {"actor"}},
        {"enable a later one", true, [](Ticker& t) { t.SetEnabled(false); }, [](Ticker& t) { t.SetEnabled(true); },
         {"actor", "target"}, {"actor", "target"}},
        {"enable an earlier one", false, [](Ticker& t) { t.SetEnabled(false); }, [](Ticker& t) { t.SetEnabled(true); },
         {"actor"}, {"target", "actor"}},
        {"deactivate a later one", true, {}, [](Ticker& t) { t.gameObject().SetActive(false); }, {"actor"}, {"actor"}},
        {"activate a later one", true, [](Ticker& t) { t.gameObject().SetActive(false); },
         [](Ticker& t) { t.gameObject().SetActive(true); }, {"actor", "target"}, {"actor", "target"}},
        {"destroy a later one now", true, {}, [](Ticker& t) { GameObject::DestroyImmediate(t.gameObject()); }, {"actor"},
         {"actor"}},
        {"destroy a later one at the frame's end", true, {}, [](Ticker& t) { GameObject::Destroy(t.gameObject()); },
         {"actor", "target"}, {"actor"}},
        {"disable and re-enable a later one", true, {},
         [](Ticker& t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         {"actor", "target"}, {"actor", "target"}},
        {"re-enable an earlier one that disabled itself", false,
         [](Ticker& t) { t.onUpdate = [](Ticker& self) { self.SetEnabled(false); }; },
         [](Ticker& t) { t.SetEnabled(true); }, {"target", "actor"}, {"target", "actor"}},
    };
    for (const MidFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.DestroyAll();
        Ticker* actor = nullptr;
        Ticker* target = nullptr;
        if (c.actorFirst) actor = &Add("actor");
        target = &Add("target");
        if (!c.actorFirst) actor = &Add("actor");
        Frame();  // every Start done
        if (c.prepare) c.prepare(*target);
        actor->onUpdate = [&](Ticker&) { c.act(*target); };
        EXPECT_EQ(Frame(), c.thisFrame);
        EXPECT_EQ(Frame(), c.nextFrame);
    }
}

TEST_F(UpdatePassTest, ComponentsKeepTheirAttachOrderThroughDisableAndDeactivate) {
    Ticker& a = Add("a");
    Add("b");
    Ticker& c = Add("c");
    Frame();
    a.SetEnabled(false);
    c.gameObject().SetActive(false);
    EXPECT_EQ(Frame(), (Journal{"b"}));
    c.gameObject().SetActive(true);
    a.SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"a", "b", "c"}));
}

TEST_F(UpdatePassTest, EachPassKeepsOnlyTheComponentsWithItsHook) {
    GameObject& object = GameObject::Create("mixed");
    object.AddComponent<LateOnly>(&journal);
    object.AddComponent<Ticker>(&journal, "ticker");
    for (int i = 0; i < 3; ++i) {
        journal.clear();
        world.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(journal, (Journal{"ticker", "late-only", "ticker.late"}));
    }
}

TEST_F(UpdatePassTest, AThrowingUpdateIsLoggedAndKeepsItsPlace) {
    testing_support::LogCapture log;
    GameObject::Create("bad").AddComponent<Thrower>(&journal);
    Add("good");
    Frame();
    EXPECT_EQ(Frame(), (Journal{"thrower", "good"}));
    EXPECT_TRUE(log.Contains("Exception in Update of 'bad': boom"));
}

}  // namespace

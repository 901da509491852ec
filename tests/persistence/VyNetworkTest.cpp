/*
 * Runs the connectivity poller through simulated time and compares the states its event announced
 * with the changes the test made. The reachability source reads the flag online, the poller
 * component asks it as frames pass, and a listener appends each announced state to raised.
 * Reachability and event are static, so a check also works without a poller object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "persistence/VyNetwork.h"
#include "persistence/PersistenceWorld.h"
#include "support/EngineFrames.h"

namespace persistence_test {
namespace {

class VyNetworkTest : public ::testing::Test {
protected:
    VyNetworkTest() {
        VyNetwork::SetReachabilitySource([this] { return online; });
        VyNetwork::OnInternetStateChanged.AddListener([this](bool state) { raised.push_back(state); });
    }
    ~VyNetworkTest() override { engine.DestroyAll(); }

    void CreatePoller() { engine::GameObject::Create("Network").AddComponent<VyNetwork>(); }
    void RunSeconds(double seconds) { testing_support::RunSeconds(engine, seconds); }

    engine::Engine engine;  // first, so the world shares it; its objects go in the destructor
    TrustedTimeWorld world;
    bool online = false;
    std::vector<bool> raised;
};

TEST_F(VyNetworkTest, OnlineFromTheStartRaisesTheEventOnce) {
    online = true;
    CreatePoller();
    RunSeconds(0.1);
    EXPECT_TRUE(VyNetwork::InternetReachable);

    RunSeconds(5);

    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(world.log.Contains("INTERNET REACHABILITY CHANGED = True"));
}

TEST_F(VyNetworkTest, GoingOfflineAndBackRaisesEachChange) {
    CreatePoller();
    RunSeconds(2);
    EXPECT_TRUE(raised.empty()) << "offline from the start is no change";

    online = true;
    // Each state is held long enough for a poll to see it; one that came and went between two
    // polls would raise nothing.
    RunSeconds(1.5);
    online = false;
    RunSeconds(1.5);
    online = true;
    RunSeconds(3);

    EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(world.log.Contains("INTERNET REACHABILITY CHANGED = False"));
}

TEST_F(VyNetworkTest, APausedApplicationStopsPollingUntilItResumes) {
    CreatePoller();
    RunSeconds(1);
    engine.DeliverApplicationPause(true);
    online = true;
    RunSeconds(3);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(VyNetwork::InternetReachable);

    engine.DeliverApplicationPause(false);

    // No frame runs between the resume and this check, so the poll must happen inside the pause
    // callback.
    EXPECT_EQ(raised, std::vector<bool>{true}) << "the first check after resuming runs at once";
    RunSeconds(3);
    EXPECT_EQ(raised, std::vector<bool>{true});
}

TEST_F(VyNetworkTest, WithoutAProbeTheDeviceCountsAsOffline) {
    VyNetwork::SetReachabilitySource({});
    // Set to true first, because only a change raises the event.
    VyNetwork::InternetReachable = true;
    VyNetwork::CheckReachabilityClassic();
    EXPECT_FALSE(VyNetwork::InternetReachable);
    EXPECT_EQ(raised, std::vector<bool>{false});
}

}  // namespace
}  // namespace persistence_test

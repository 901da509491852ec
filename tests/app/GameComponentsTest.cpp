#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/GameComponents.h"
#include "app/Scene1.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "norvane/NvkDeployment.h"
#include "support/FileText.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadWholeFile;

// The component classes the code declares: every class deriving from ComponentOf<itself> (or
// from Component directly) in a header under src/.
std::set<std::string> ComponentClassesOfTheCode() {
    const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:engine::)?(?:ComponentOf<\s*(\w+)|Component\b))");
    std::set<std::string> classes;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GF_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".h") continue;
        // Comments may show example classes.
        const std::string text = std::regex_replace(ReadWholeFile(entry.path()), std::regex("//[^\n]*"), "");
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
            const std::string name = (*it)[1];
            const std::string self = (*it)[2];
            if (self.empty() || self == name) classes.insert(name);
        }
    }
    return classes;
}

// Component classes that scene data does not place, and why.
const std::set<std::string> kNotPlaced{
    "RectTransform",  // every object has one; scene data sets it as "rect"
    "Graphic",        // abstract bases of placeable components
    "LayoutGroup",
    "Collider2D",
};

engine::scene::ComponentRegistry GameRegistry() {
    engine::scene::ComponentRegistry registry;
    engine::scene::RegisterEngineComponents(registry);
    app::RegisterGameComponents(registry);
    return registry;
}

TEST(GameComponents, EveryComponentClassOfTheCodeIsRegisteredUnderItsName) {
    const std::set<std::string> classes = ComponentClassesOfTheCode();
    ASSERT_GT(classes.size(), kNotPlaced.size());  // the scan found the code
    const engine::scene::ComponentRegistry registry = GameRegistry();
    for (const std::string& name : classes) {
        if (kNotPlaced.count(name) != 0) continue;
        EXPECT_TRUE(registry.Knows(name)) << name << " is a component class that scene data cannot place";
    }
    for (const std::string& name : registry.TypeNames()) {
        EXPECT_EQ(classes.count(name), 1u) << name << " is registered under a name no component class has";
    }
}

// Each type by itself on an object, as a designer would first place it: the loader knows the
// type and makes the component, with no error. The object stays inactive: what a component
// needs to wake is the business of the scenes that use it (the next test plays them).
TEST(GameComponents, EveryRegisteredTypeIsPlacedByData) {
    engine::scene::ComponentRegistry registry = GameRegistry();
    engine::Engine world;
    for (const std::string& type : registry.TypeNames()) {
        const nlohmann::json data = {
            {"objects", {{{"name", "Holder"}, {"active", false}, {"components", {{{"type", type}}}}}}}};
        const auto report = engine::scene::LoadSceneData(data, ".", registry);
        ASSERT_EQ(report.roots.size(), 1u) << type;
        EXPECT_TRUE(report.Ok()) << type << ": " << report.errors.front();
        EXPECT_NE(registry.FindOn(type, *report.roots.front()), nullptr) << type;
        engine::GameObject::DestroyImmediate(*report.roots.front());
    }
}

// Every file under assets/ is the game's scene or a part it lists, and the game, played
// headless, loads them all without a single scene-data error: no unknown type or field, no bad
// value, no binding or reference that names nothing.
TEST(GameComponents, EverySceneFileUnderAssetsLoadsInTheGameWithoutErrors) {
    const fs::path assets = fs::path(GF_SOURCE_DIR) / "assets";
    const fs::path scene = assets / "scene1" / "scene.json";
    std::set<fs::path> reached;
    // The developer build (the tests') loads the developer tools' file after the scene.
    std::vector<fs::path> pending{scene, assets / "scene1" / app::DeveloperSceneFile};
    while (!pending.empty()) {
        const fs::path file = fs::weakly_canonical(pending.back());
        pending.pop_back();
        if (!reached.insert(file).second) continue;
        const nlohmann::json data = nlohmann::json::parse(ReadWholeFile(file), nullptr, false, true);
        for (const auto& part : data.value("parts", nlohmann::json::array())) pending.push_back(file.parent_path() / part.get<std::string>());
    }
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".json") continue;
        // The deployment file configures the services, it is no scene data.
        if (entry.path().filename() == Norvane::NvkDeployment::FileName) continue;
        // The store's product catalogue is read by the local store, not by a scene.
        if (entry.path().parent_path().filename() == "store") continue;
        EXPECT_EQ(reached.count(fs::weakly_canonical(entry.path())), 1u) << entry.path() << " is loaded by no scene";
    }

    testing_support::LogCapture log;
    testing_support::TempDir dir;
    app::Options options;
    options.headless = true;
    options.dataDir = dir / "data";
    options.seconds = 1.0;
    std::ostringstream summary;
    {
        app::Application application(options);
        EXPECT_EQ(application.Run(summary), 0);
    }
    EXPECT_NE(summary.str().find("\"frames\":60"), std::string::npos) << summary.str();
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("Scene data:"), std::string::npos) << line.text;
    }
}

}  // namespace

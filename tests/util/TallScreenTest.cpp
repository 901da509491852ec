/*
 * Checks that the screen adapters change a design only when one side of the screen is at least
 * twice the other. An adapter is configured on an inactive object and then activated, and a test
 * may afterwards raise IntroLogos::OnHideLogos to have the adjustment made again. Results are read
 * from the RectTransform, layout group, transform or canvas scaler, and the expected numbers hold
 * only if offsets count from the designed values. The engine holds the screen size, which has to
 * be set before the activation or event that should see it.
 */
#include <gtest/gtest.h>

#include "core/IntroLogos.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "util/IPhoneXAdapters.h"
#include "util/IPhoneXResize.h"

namespace {

using engine::GameObject;

TEST(IsLargeScreen, OneSideAtLeastTwiceTheOther) {
    engine::Engine world;
    struct Case {
        int width, height;
        bool tall;
    };
    // Exactly twice counts: 1080 doubled is 2160, so 2159 is one pixel short. The third case is
    // landscape, so either side may be the long one.
    for (const Case c : {Case{1080, 2160, true}, Case{1080, 2159, false}, Case{2160, 1080, true},
                         Case{1125, 2436, true}, Case{1080, 1920, false}, Case{1536, 2048, false}}) {
        world.SetScreenSize({c.width, c.height});
        EXPECT_EQ(IPhoneXResize::IsLargeScreen(), c.tall) << c.width << "x" << c.height;
    }
}

TEST(IsLargeScreen, TheDeveloperSwitchMakesATabletTall) {
    engine::Engine world{engine::ScreenSize{1536, 2048}};
    // The switch is static and outlives the engine of this test, so it is cleared below; left on,
    // it would make later screens count as tall.
    IPhoneXResize::simulateIPhoneX = true;
    EXPECT_TRUE(IPhoneXResize::IsLargeScreen());
    IPhoneXResize::simulateIPhoneX = false;
    EXPECT_FALSE(IPhoneXResize::IsLargeScreen());
}

class AdapterTest : public ::testing::Test {
protected:
    // An element set up as a scene would: fields first, then it becomes active.
    template <typename Adapter, typename Setup>
    Adapter& Element(Setup setup, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create("Element", parent);
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto& adapter = object.AddComponent<Adapter>();
        setup(object, adapter);
        // An adapter can act as soon as its object becomes active: iPhoneXSetActive may already
        // have switched the object off again when this function returns.
        object.SetActive(true);
        return adapter;
    }

    // 2160 is exactly twice 1080, so a test starts on a tall screen unless it sets another size.
    engine::Engine world{engine::ScreenSize{1080, 2160}};
};

TEST_F(AdapterTest, PositionOffsetsCountFromTheBaseOnlyOnce) {
    auto& adapter = Element<IPhoneXPosition>([](GameObject& o, IPhoneXPosition& a) {
        o.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -50.0f});
        a.posX = 0.0f;
        a.posY = -40.0f;
        a.translate = true;
    });
    // The base -50 plus the offset -40 gives -90. Adding the offset again to the moved position
    // would give -130.
    IntroLogos::OnHideLogos.Invoke();
    EXPECT_EQ(adapter.GetComponent<engine::RectTransform>()->AnchoredPosition(), (engine::Vector2{0.0f, -90.0f}));
}

TEST_F(AdapterTest, PaddingOffsetsCountFromTheBaseOnlyOnce) {
    auto& padding = Element<iPhoneXLayoutGroupPadding>([](GameObject& o, iPhoneXLayoutGroupPadding& a) {
        o.AddComponent<engine::ui::VerticalLayoutGroup>().SetPadding({10.0f, 0.0f, 5.0f, 0.0f});
        a.left = 20;
        a.top = 1;
        a.translate = true;
    });
    auto& row = Element<IPhoneXLayoutGroup>([](GameObject& o, IPhoneXLayoutGroup& a) {
        o.AddComponent<engine::ui::HorizontalLayoutGroup>().SetPadding({10.0f, 10.0f, 10.0f, 10.0f});
        a.offsetLeft = 7;
        a.offsetBottom = 3;
        // Without translate the offsets replace the padding: left goes from 10 to 7, and right
        // drops to 0 because its offset is left unset.
        a.translate = false;
    });
    IntroLogos::OnHideLogos.Invoke();
    const auto vertical = padding.GetComponent<engine::ui::VerticalLayoutGroup>()->GetPadding();
    // With translate the offsets are added to the design: 10 + 20 for left and 5 + 1 for top.
    EXPECT_EQ(vertical.left, 30.0f);
    EXPECT_EQ(vertical.top, 6.0f);
    const auto horizontal = row.GetComponent<engine::ui::HorizontalLayoutGroup>()->GetPadding();
    EXPECT_EQ(horizontal.left, 7.0f);
    EXPECT_EQ(horizontal.right, 0.0f);
    EXPECT_EQ(horizontal.bottom, 3.0f);
}

TEST_F(AdapterTest, SizeAndScaleAdaptersGiveTheSameResultTwice) {
    auto& size = Element<IPhoneXRectSize>([](GameObject& o, IPhoneXRectSize& a) {
        o.GetComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
        a.sizeY = 40.0f;
        a.translate = true;
    });
    auto& scale = Element<IPhoneXResize>([](GameObject& o, IPhoneXResize& a) {
        o.transform().SetLocalScale({1.0f, 1.0f, 3.0f});
        a.scaleX = 0.9f;
        a.scaleY = 0.8f;
    });
    IntroLogos::OnHideLogos.Invoke();
    EXPECT_EQ(size.GetComponent<engine::RectTransform>()->SizeDelta(), (engine::Vector2{200.0f, 140.0f}));
    // Only x and y are taken from the adapter; z keeps the 3 of the design. Multiplying twice
    // would show as 0.81 and 0.64.
    EXPECT_EQ(scale.transform().LocalScale(), (engine::Vector3{0.9f, 0.8f, 3.0f}));
}

TEST_F(AdapterTest, ScreensThatAreNotTallKeepTheDesign) {
    world.SetScreenSize({1080, 1920});
    auto& position = Element<IPhoneXPosition>([](GameObject& o, IPhoneXPosition& a) {
        o.GetComponent<engine::RectTransform>()->SetAnchoredPosition({5.0f, 5.0f});
        a.posY = 100.0f;
    });
    IntroLogos::OnHideLogos.Invoke();
    EXPECT_EQ(position.GetComponent<engine::RectTransform>()->AnchoredPosition(), (engine::Vector2{5.0f, 5.0f}));
}

TEST_F(AdapterTest, SetActiveShowsItsObjectOnTheMatchingScreensOnly) {
    auto& tallOnly = Element<iPhoneXSetActive>([](GameObject&, iPhoneXSetActive& a) { a.WillSetActive = true; });
    auto& otherOnly = Element<iPhoneXSetActive>([](GameObject&, iPhoneXSetActive& a) { a.WillSetActive = false; });
    EXPECT_TRUE(tallOnly.gameObject().ActiveSelf());
    EXPECT_FALSE(otherOnly.gameObject().ActiveSelf());

    world.SetScreenSize({1080, 1920});  // 16:9
    // The object of otherOnly is inactive here, yet it has to react, so the adapter must keep
    // listening while its object is switched off.
    IntroLogos::OnHideLogos.Invoke();
    EXPECT_FALSE(tallOnly.gameObject().ActiveSelf());
    EXPECT_TRUE(otherOnly.gameObject().ActiveSelf());
}

TEST_F(AdapterTest, TheCanvasMatchTakesTheAndroidOverwriteOnTallScreensOnly) {
    GameObject& canvas = GameObject::Create("Canvas");
    auto& scaler = canvas.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.5f);
    const auto setup = [](GameObject&, IPhoneXCanvas& a) {
        a.matchWidthOrHeight = 1.0f;
        a.overwriteForAndroid = true;
        a.androidOverwrite = 0.2f;
    };
    world.SetScreenSize({1080, 1920});
    auto& plain = Element<IPhoneXCanvas>(setup, &canvas);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0.5f);
    // The overwrite replaces the adapter's own field even on this 16:9 screen; only the scaler is
    // left at 0.5.
    EXPECT_EQ(plain.matchWidthOrHeight, 0.2f);

    world.SetScreenSize({1080, 2160});
    Element<IPhoneXCanvas>(setup, &canvas);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0.2f);
}

}  // namespace

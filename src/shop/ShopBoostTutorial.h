#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class TutorialCharacter;

// The one-time hint that sends a player who has never bought anything towards the shop's
// boosts: the tutorial speaker says it over a dimmed screen when a world item is placed, and
// the shop's opening or any other button ends it.
class ShopBoostTutorial : public engine::ComponentOf<ShopBoostTutorial> {
public:
    ShopBoostTutorial() = default;
    ShopBoostTutorial(const ShopBoostTutorial& other)
        : ComponentOf(other),
          TutorialCharacter(other.TutorialCharacter),
          ShopBoostTutorialMessage(other.ShopBoostTutorialMessage),
          OpenShopTutorialArrow(other.OpenShopTutorialArrow) {}

    // Read from and written to the stored BUY_BOOST_TUTORIAL_CANT_BE_SHOWN (0: may be shown).
    static bool BuyBoostTutorialCanBeShown();
    static void SetBuyBoostTutorialCanBeShown(bool canBeShown);
    // The player level above 13, the hype tip seen, no premium character owned, not shown before.
    static bool ShouldShowTutorial(int playerLevel);

    void CheckHint();
    bool IsShowing() const { return showing_; }

    // The tutorial speaker that says the message, and the arrow to the Shop button.
    engine::Ref<::TutorialCharacter> TutorialCharacter;
    std::string ShopBoostTutorialMessage;
    engine::Ref<engine::GameObject> OpenShopTutorialArrow;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowHint();
    void EndHint(bool shopOpened);

    engine::Subscription placed_;
    engine::Subscription shopOpened_;
    std::vector<engine::Subscription> otherButtons_;
    bool showing_ = false;
};

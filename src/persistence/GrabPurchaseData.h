#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A grant the operators wrote for this player: gems and shop catalogue keys.
// {"gems":50,"purchaseList":["RemoveAds","AutoTapper2"]}
class GrabPurchaseData {
public:
    int gems = 0;
    std::vector<std::string> purchaseList;
    bool isRewarded = false;

    // Members read by name; missing ones keep their defaults, others are ignored. Nothing for an
    // empty text or one that is no JSON object.
    static std::optional<GrabPurchaseData> FromJson(std::string_view text);

    // The first catalogue key the game cannot pay yet, or empty when it can pay the whole grant.
    std::string FirstUnpayableItem() const;

    // Pays the grant once: gems, then each product, queued in the purchase-complete popup under
    // the grant title.
    void RewardAll();
};

#pragma once

// The icons of the home message bar.
enum class HomeMessageType {
    Offer = 0,
    Event = 1,
    FreeSpin = 2,
    OfflineCoins = 3,
    NewItem = 4,
    Quest = 5,
    DailyReward = 6,
    VehicleUprade = 7,
};

/*
 * Gives calling code named constants for the strings that audio calls take, so a misspelt sound
 * fails to compile instead of reaching the audio engine. AnimationSoundHandler, for example, maps
 * its ids to these members and hands the result to the audio engine. The members are inline, so
 * every source file that includes the table shares one object per name. They are string objects
 * and not compile-time constants, so they cannot serve as case labels.
 */
#pragma once

#include <string>

// The names of the audio items the game plays; every sound is named through this table.
// Some ids share an item (questComplete plays "NewCoinUnlock"; tapFastBoost and adBoost play
// "ProductionUpgradeBoost"; deny plays "NotEnoughGems").
class AudioIDs {
public:
    inline static const std::string click = "Click";
    inline static const std::string buyButton = "BuyButton";
    inline static const std::string offlineUpgrade = "OfflineUpgrade";
    // AnimationSoundHandler returns this for its id 2, so renaming the member means changing that
    // switch as well.
    inline static const std::string minerUnlock = "MinerUnlock";
    inline static const std::string newCoinUnlock = "NewCoinUnlock";
    // Same text as newCoinUnlock, so the audio engine receives the same item for both and cannot
    // tell a finished quest from an unlocked coin. Giving quests their own sound means changing
    // this value only.
    inline static const std::string questComplete = "NewCoinUnlock";
    inline static const std::string gemCollect = "GemCollect";
    inline static const std::string cashCollect = "CashCollect";
    inline static const std::string itemCollect = "ItemCollect";
    inline static const std::string notification = "Notification";
    inline static const std::string productionUpgradeBoost = "ProductionUpgradeBoost";
    // This and adBoost repeat the text of productionUpgradeBoost instead of referring to it, so a
    // renamed item must be changed in all three places.
    inline static const std::string tapFastBoost = "ProductionUpgradeBoost";
    inline static const std::string adBoost = "ProductionUpgradeBoost";
    inline static const std::string carDemolish = "CarDemolish";
    inline static const std::string bikeEngine = "BikeEngine";
    inline static const std::string carEngine = "CarEngine";
    inline static const std::string carEngineFiesta = "CarEngineFiesta";
    inline static const std::string coinTap = "CoinTap";
    inline static const std::string gameplayLoop = "GameplayLoop";
    inline static const std::string newItem = "NewItem";
    inline static const std::string messageIn = "MessageIn";
    inline static const std::string messageOut = "MessageOut";
    inline static const std::string casinoWin = "CasinoWin";
    inline static const std::string casinoWinSmall = "CasinoWinSmall";
    inline static const std::string casinoCoin = "CasinoCoin";
    inline static const std::string prizeWheel = "PrizeWheel";
    inline static const std::string slotSpin = "SlotSpin";
    inline static const std::string shopPurchase = "ShopPurchase";
    inline static const std::string achievementUnlocked = "AchievementUnlocked";
    inline static const std::string tankEngine = "TankEngine";
    inline static const std::string tankTap = "TankTap";
    inline static const std::string freeGemLimitReached = "FreeGemLimitReached";
    inline static const std::string notEnoughGems = "NotEnoughGems";
    // Equal to notEnoughGems as a string, so comparing item names cannot show which of the two ids
    // a caller used.
    inline static const std::string deny = "NotEnoughGems";
    inline static const std::string iceCreamTruck1 = "IceCreamTruck1";
    inline static const std::string iceCreamTruck2 = "IceCreamTruck2";
    inline static const std::string splat = "Splat";
    inline static const std::string police = "Police";
    inline static const std::string policeBeep = "PoliceBeep";
    // Card sounds are also reached through AnimationSoundHandler, where cardFlip is id 3 and
    // cardDrop is id 4.
    inline static const std::string cardFlip = "CardFlip";
    inline static const std::string cardDrop = "CardDrop";
    inline static const std::string skillPoint = "SkillPoint";
    inline static const std::string roadTrainHonk = "RoadTrainHonk";
    inline static const std::string assignAddon = "AssignAddon";
    inline static const std::string unassignAddon = "UnassignAddon";
    inline static const std::string craftAddon = "CraftAddon";
    inline static const std::string swapAddon = "SwapAddon";
    inline static const std::string recycleAddon = "RecycleAddon";
    inline static const std::string openBox = "OpenBox";
    inline static const std::string openBoxBig = "OpenBoxBig";
    inline static const std::string bigOpenPre = "BigOpenPre";
};

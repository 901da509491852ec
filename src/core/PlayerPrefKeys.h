/*
 * Builds the preference key constants from one macro list that is expanded with different helpers.
 * GF_PLAYER_PREF_KEYS takes the name of a helper macro and applies it to each entry, so the helper
 * decides what an entry turns into: a string constant, a +1 for the total, or an array element.
 * The first two expansions happen inside the class and the third in the body of All(), which is
 * why the list macro stays defined after this header while each helper is undefined after use.
 * Renaming an entry also renames the stored key, which leaves a value saved under the old name
 * behind.
 */
#pragma once

#include <array>
#include <cstddef>

// Every key the game keeps in the preference store, each spelled exactly as its field name
// (odd spellings and mixed case belong to the stored data and must not be "fixed").
// The list is written once and expanded both into the fields and into All(), so a key can
// never differ from its name or be missing from the full list.
#define GF_PLAYER_PREF_KEYS(X)                                                                  \
    /* player record */                                                                         \
    X(GEMS) X(CASH) X(TAP_LEVEL) X(TIMES_TAPPED) X(MINED_IN_QUEST) X(PRESTIGE_LEVEL)            \
    X(PRESTIGE_ITEM_1) X(PRESTIGE_ITEM_2) X(PRESTIGE_ITEM_3) X(OFFLINE_CASH) X(OFFLINE_TIME)    \
    X(PERMA_BOOST_AUTO_MINER) X(PERMA_BOOST_OFFLINE_LEVEL) X(PERMA_BOOST_COINS_WITH_CASH)       \
    X(PERMA_BOOST_COINS_WITH_GEMS) X(MAX_FREE_GEMS) X(OPENED_GIFTS) X(CASH_TOTAL_SESSION)       \
    X(PLAYER_LEVEL) X(DAILY_GEMS) X(MOST_LIFETIME_CASH) X(PERMA_REMOVE_ADS)                     \
    /* save, account and leaderboard bookkeeping */                                             \
    X(FIRSTSTART) X(LocalSaveFileID) X(LocalDataSuccessfullyUploaded) X(LAST_TIME_SAVED)        \
    X(PLAYER_OFFLINE_TIME) X(IS_BANNED) X(LoggedInWithDeviceID) X(LoggedInWithFacebook)         \
    X(LoggedInWithApple) X(UserPlayFabID) X(HAS_CLAIMED_FB_LOGIN_GEMS) X(LEADERBOARD_VISITS)    \
    X(HAS_CHANGED_USERNAME)                                                                     \
    /* trusted time */                                                                          \
    X(UTC_OFFSET) X(SERVERTIME_OFFSET) X(PLAYFAB_UNBIAS_OFFSET)                                 \
    /* miners, taps and their screens */                                                        \
    X(GENERATOR_DATA) X(BUY_AMOUNT_MINER) X(BUY_AMOUNT_TAP) X(TRACKED_TAP_LEVEL_ID)             \
    X(TRACKED_MINER_ID) X(TRACKED_FIRST_PROGRESS)                                               \
    /* world and player level */                                                                \
    X(HighestLevelEver) X(SelectedSetID) X(LevelUpQueue)                                        \
    /* character */                                                                             \
    X(SelectedCharacterID) X(SelectedCharacterGender) X(TimesCharacterChanges)                  \
    X(PREMIUM_CHAR_0_UNLOCKED) X(PREMIUM_CHAR_1_UNLOCKED) X(PREMIUM_CHAR_2_UNLOCKED)            \
    X(PREMIUM_CHAR_3_UNLOCKED) X(PREMIUM_CHAR_4_UNLOCKED) X(PREMIUM_CHAR_5_UNLOCKED)            \
    X(PREMIUM_CHAR_6_UNLOCKED) X(PREMIUM_CHAR_7_UNLOCKED) X(PREMIUM_CHAR_8_UNLOCKED)            \
    /* tutorial and one-off tips */                                                             \
    X(TutorialCompleted) X(CurrentTutorialQuest) X(CurrentTutorialStep)                         \
    X(TutorialWasStartedLastSession) X(HasSeenHypeTutorial) X(HasSeenCasinoTutorial)            \
    X(HasSeenNewItemTutorial) X(HasSeenSuperchargeTutorial) X(HasSeenHypeResetTutorial1)        \
    X(HasSeenHypeResetTutorial2) X(HasSeenMinerUpgradeTutorial1) X(HasSeenMinerUpgradeTutorial2) \
    X(HasSeenMinerUpgradeTutorial3) X(HasSeenVPTutorial1) X(HasSeenVPTutorial2)                 \
    X(PlayerHasTappedVehicle) X(PlayerHasPlacedFirstItem) X(PlayerHasSeenAdBoostTutorial)       \
    X(BUY_BOOST_TUTORIAL_CANT_BE_SHOWN) X(HAS_SEEN_MULTI_TOUCH_WARNING)                         \
    X(HAS_SEEN_NOTIFICATIONS_POPUP)                                                             \
    /* running quest */                                                                         \
    X(QUEST_BEGIN) X(QUEST_GOAL) X(QUEST_TYPE) X(QUEST_SIZE) X(GEN_QUEST_ID) X(REWARD_TYPE)     \
    X(QUEST_DIFFICULTY)                                                                         \
    /* daily features and ad rewards */                                                         \
    X(AD_BOOST_AMOUNT) X(AD_BOOST_FINISH_DATE) X(FREE_SPIN_AVAILABLE) X(DOUBLE_COINS_AVAILABLE) \
    X(DAILY_BONUS_RECEIVED_TIME) X(LAST_DAILY_BOOST_DEAL) X(DAILY_BOOST_DEAL)                   \
    X(dailyRewardCurrentDay) X(DAILY_REWARD_AVAILABLE) X(dailyRewardDaysTotal)                  \
    X(DAILY_TANK_PERK_DROP_AVAILABLE) X(DAILY_ENGAGEMENT_ADBOOST_TRACKED)                       \
    X(DAILY_ENGAGEMENT_DOUBLE_OFFLINE_TRACKED) X(DAILY_ENGAGEMENT_DOUBLE_WHEEL_TRACKED)         \
    X(DAILY_ENGAGEMENT_MESSAGE_TRACKED) X(VIDEOS_WATCHED)                                       \
    /* shop offers and bundles */                                                               \
    X(HasMadePurchase) X(TIMER_STARTER_BUNDLE) X(TIMER_SUPERCHARGE_BUNDLE)                      \
    X(TIMER_EXPERT_BUNDLE) X(TIMER_JACKPOT_BUNDLE) X(HAS_SEEN_STARTER_BUNDLE)                   \
    X(COOLDOWN_SUPERCHARGE_BUNDLE) X(COOLDOWN_EXPERT_BUNDLE) X(COOLDOWN_JACKPOT_BUNDLE)         \
    X(HAS_PURCHASED_STARTER_BUNDLE) X(HAS_PURCHASED_SUPERCHARGE_BUNDLE)                         \
    X(HAS_PURCHASED_EXPERT_BUNDLE) X(HAS_PURCHASED_JACKPOT_BUNDLE)                              \
    X(HAS_PURCHASED_PERMA_BUNDLE_SMALL) X(HAS_PURCHASED_PERMA_BUNDLE_MEDIUM)                    \
    X(HAS_PURCHASED_PERMA_BUNDLE_BIG) X(Has_Unused_Premium_Spin) X(HAS_ASKED_FOR_REVIEW)        \
    /* street vehicles */                                                                       \
    X(VEHICLE_PRE_APPCLOSE_CHOSEN) X(VEHICLE_RESKILL_COST) X(VEHICLE_POLICE_SKIN)               \
    X(VEHICLE_TANK_SKIN) X(VEHICLE_BIKE_SKIN) X(VEHICLE_ICE_CREAM_TRUCK_SKIN)                   \
    X(VEHICLE_ROAD_TRAIN_SKIN)                                                                  \
    X(VEHICLE_PERK_POLICE_NEIGHBORHOOD_PATROLE) X(VEHICLE_PERK_POLICE_CONFISCATED_GOODS)        \
    X(VEHICLE_PERK_POLICE_I_NEED_BACKUP) X(VEHICLE_PERK_POLICE_CRYPTO_HEIST)                    \
    X(VEHICLE_PERK_TANK_CALL_OF_DUTY) X(VEHICLE_PERK_TANK_SHOOTING_FOR_THE_STARS)               \
    X(VEHICLE_PERK_TANK_TACTICAL_DRONE) X(VEHICLE_PERK_TANK_ARMORED_VEHICLE)                    \
    X(VEHICLE_PERK_BIKE_NO_SPEEDLIMIT) X(VEHICLE_PERK_BIKE_FRESH_POLISH)                        \
    X(VEHICLE_PERK_BIKE_ROAD_BUDDIES) X(VEHICLE_PERK_BIKE_DIAMOND_RIMS)                         \
    X(VEHICLE_PERK_ICE_CREAM_TRUCK_LOVE_FOR_ICESCREAM)                                          \
    X(VEHICLE_PERK_ICE_CREAM_TRUCK_IMPROVED_RECIPE) X(VEHICLE_PERK_ICE_CREAM_TRUCK_CHERRY_ON_TOP) \
    X(VEHICLE_PERK_ICE_CREAM_TRUCK_EXTRA_SCOOP) X(VEHICLE_PERK_ROAD_TRAIN_NIGHT_SHIFTS)         \
    X(VEHICLE_PERK_ROAD_TRAIN_WE_HAVE_THE_GOODS) X(VEHICLE_PERK_ROAD_TRAIN_E_TRUCK)             \
    X(VEHICLE_PERK_ROAD_TRAIN_HEAVY_LIFTING)                                                    \
    /* add-ons and lootboxes */                                                                 \
    X(ADDONS_DATA) X(ADDONS_COMPONENTS_COUNT) X(LOOTBOXES_AMOUNTS)                              \
    X(QUEST_LOOTBOX_REWARD_PROGRESS) X(QUEST_LOOTBOX_ON_COOLDOWN) X(HAS_USER_CREATED_FIRST_ADDON) \
    X(ADDONS_TUTORIAL_STEP) X(HAS_USER_DONE_ADDON_CRAFTING_TUTORIAL)                            \
    X(DAILY_COMPONENTS_OFFER_POPUP_COUNT) X(DID_CHECK_FOR_EXISTING_PLAYER_LOOTBOXES)            \
    X(SHOW_NEW_USER_LOOTBOXES) X(PREMIUM_BOX_PITY_COUNT) X(PREMIUM_BOX_PITY_COUNT_INITIALIZED)  \
    /* settings */                                                                              \
    X(SETTINGS_INITIALIZED) X(SETTINGS_VIBRATION_ENABLED) X(SETTINGS_AUTOTAPPER_ENABLED)        \
    X(Settings_Sound_Off) X(Settings_Music_Off) X(Settings_Notifications_Off)

// Adding a key takes one new X(...) entry in the list: the field, the count and the element of
// All() follow from it. The list is a single logical line, so each of its lines except the last
// must end in a backslash, and the group headings have to be block comments because a // comment
// would swallow the lines joined after it. An entry must be a valid identifier and cannot be Count
// or All, which the class itself declares. Removing an entry makes remaining uses of its field
// fail to compile.
class PlayerPrefKeys {
public:
// The # operator turns the entry into text as written, so X(GEMS) becomes static constexpr const
// char* GEMS = "GEMS"; and X(LocalSaveFileID) keeps its mixed case in the string. The closing
// semicolon belongs to the helper, which lets entries stand side by side with only spaces between
// them. If a macro with the same name as a key were defined before this header is included, it
// would be expanded in the field name but not in the string, and the two would no longer match.
#define GF_DECLARE_KEY(name) static constexpr const char* name = #name;
    // The same entry written twice would declare one member twice and stop the build, so no
    // duplicate reaches All(). Order does not matter to the fields but sets the positions in
    // All(). The count below walks the same list: three entries give 0 +1 +1 +1, which is 3, and
    // the leading 0 keeps the expression valid even for an empty list. Since Count also sizes the
    // array, there is exactly one slot per key and no null pointer at the end.
    GF_PLAYER_PREF_KEYS(GF_DECLARE_KEY)
#undef GF_DECLARE_KEY

#define GF_COUNT_KEY(name) +1
    static constexpr std::size_t Count = 0 GF_PLAYER_PREF_KEYS(GF_COUNT_KEY);
#undef GF_COUNT_KEY

    // Every key in registry order, for the readers that walk the whole store (the cloud copy).
    static const std::array<const char*, Count>& All();

    // Everything here is static, so no object is needed; deleting the constructor turns an attempt
    // to create one into a compile error.
    PlayerPrefKeys() = delete;
};

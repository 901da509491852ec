/*
 * Connects the quest popup, the quest strip, the reward panel and the message bar with its icons
 * to scene data. RegisterQuestScreenComponents gives the registry each component's name, for all
 * but Message a reader that fills its fields from the scene properties, and the handlers a scene
 * button can call. The icon reader and the MessagePressed handler share one table that turns a
 * message name into its enum value. All these names are plain strings, so a rename here has to be
 * made in the scene data too.
 */
#include <array>
#include <string>

#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MessageManager.h"
#include "rewards/MessageUI.h"
#include "ui/QuestProgressUI.h"
#include "ui/QuestUIManager.h"
#include "ui/RewardUI.h"
#include "ui/ScreenComponents.h"

namespace {

using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;

// The position of a name is cast straight to HomeMessageType, so this order has to follow the
// enum: "Offer" gives 0 and "DailyReward" gives 6. Names are compared exactly, which makes the
// spelling "VehicleUprade" part of the scene format. The array size must equal the number of
// names, since a spare slot would hold a null pointer that the string comparison can't take.
constexpr std::array<const char*, 8> kMessageNames{"Offer",   "Event", "FreeSpin",    "OfflineCoins",
                                                   "NewItem", "Quest", "DailyReward", "VehicleUprade"};

// A kind by its name; the scene names kinds as the code does.
std::optional<HomeMessageType> MessageTypeNamed(const std::string& name) {
    for (std::size_t i = 0; i < kMessageNames.size(); ++i) {
        if (name == kMessageNames[i]) return static_cast<HomeMessageType>(i);
    }
    // An empty, misspelt or differently cased name ends here. ReadMessageIcon reports it, while
    // the MessagePressed handler ignores it.
    return std::nullopt;
}

void ReadQuestPopup(QuestUIManager& popup, const Properties& p) {
    ReadObject(p, "fader", popup.fader);
    ReadObject(p, "holder", popup.holder);
    ReadRef(p, "taskText1", popup.taskText1);
    ReadRef(p, "taskText2", popup.taskText2);
    ReadRef(p, "gotItButton", popup.gotItButton);
    ReadRef(p, "RewardButton", popup.RewardButton);
    ReadObject(p, "RewardButtonDisabled", popup.RewardButtonDisabled);
    // Read as a plain object, unlike gotItButton, so the popup shows and hides it but doesn't lock
    // it.
    ReadObject(p, "closeButton", popup.closeButton);
    ReadRef(p, "rewUI", popup.rewUI);
    ReadObject(p, "questHolderNew", popup.questHolderNew);
    ReadObject(p, "questHolderCompleted", popup.questHolderCompleted);
    ReadRef(p, "headlineText", popup.headlineText);
}

void ReadQuestStrip(QuestProgressUI& strip, const Properties& p) {
    ReadRef(p, "questProgressText", strip.questProgressText);
    ReadObject(p, "headline", strip.headline);
    ReadObject(p, "holder", strip.holder);
}

void ReadRewardPanel(RewardUI& panel, const Properties& p) {
    ReadRef(p, "headlineText", panel.headlineText);
    ReadRef(p, "rewardText", panel.rewardText);
    ReadRef(p, "rewardImage", panel.rewardImage);
}

void ReadMessageBar(MessageManager& bar, const Properties& p) {
    ReadRef(p, "msgOffer", bar.msgOffer);
    ReadRef(p, "msgEvent", bar.msgEvent);
    ReadRef(p, "msgFreeSpin", bar.msgFreeSpin);
    ReadRef(p, "msgOfflineCoins", bar.msgOfflineCoins);
    ReadRef(p, "msgNewItem", bar.msgNewItem);
    ReadRef(p, "msgQuest", bar.msgQuest);
    ReadRef(p, "msgDailyReward", bar.msgDailyReward);
    ReadRef(p, "msgVehicleUprade", bar.msgVehicleUprade);
    ReadObject(p, "holder", bar.holder);
    ReadObject(p, "eventUI", bar.eventUI);
    ReadObject(p, "offerUI", bar.offerUI);
    ReadObject(p, "offlineCoinsUI", bar.offlineCoinsUI);
    ReadObject(p, "noInternetPopup", bar.noInternetPopup);
    ReadObject(p, "navUI", bar.navUI);
    // A scene without idleTime keeps the component's own default.
    bar.idleTime = p.Float("idleTime").value_or(bar.idleTime);
}

void ReadMessageIcon(MessageUI& icon, const Properties& p) {
    // "type" names the component itself in scene data, so the icon's kind is "messageType".
    if (const std::optional<std::string> name = p.String("messageType")) {
        if (const std::optional<HomeMessageType> type = MessageTypeNamed(*name)) {
            icon.type = *type;
        } else {
            // A wrong name is reported and icon.type keeps the value it had; the two references
            // below are still read. A missing messageType keeps that value too, without a report.
            p.Error("\"messageType\" should name a message kind (Offer ... VehicleUprade), not \"" + *name + "\"");
        }
    }
    ReadObject(p, "offlineState", icon.offlineState);
    ReadObject(p, "contentHolder", icon.contentHolder);
}

}  // namespace

void RegisterQuestScreenComponents(engine::scene::ComponentRegistry& registry) {
    registry.Register<QuestUIManager>("QuestUIManager", ReadQuestPopup);
    registry.RegisterHandler<QuestUIManager>("QuestUIManager", "OnRewardButtonPressed",
                                             [](QuestUIManager& q) { q.OnRewardButtonPressed(); });
    registry.RegisterHandler<QuestUIManager>("QuestUIManager", "CloseButtonPressed",
                                             [](QuestUIManager& q) { q.CloseButtonPressed(); });
    registry.Register<QuestProgressUI>("QuestProgressUI", ReadQuestStrip);
    registry.RegisterHandler<QuestProgressUI>("QuestProgressUI", "HitAreaPressed",
                                              [](QuestProgressUI& q) { q.HitAreaPressed(); });
    registry.Register<RewardUI>("RewardUI", ReadRewardPanel);
    registry.Register<MessageManager>("MessageManager", ReadMessageBar);
    // The scene sends the message's name along with the press, and it has to be one of
    // kMessageNames to reach the bar.
    registry.RegisterHandler<MessageManager>("MessageManager", "MessagePressed",
                                             [](MessageManager& bar, const std::string& name) {
                                                 if (const std::optional<HomeMessageType> type = MessageTypeNamed(name)) {
                                                     bar.MessagePressed(*type);
                                                 }
                                             });
    registry.Register<MessageUI>("MessageUI", ReadMessageIcon);
    // Registered without a reader, so no scene properties are copied into it here.
    registry.Register<Message>("Message");
}

/*
 * Moves a grant from the backend to the player in a fixed order: fetch, remember, mark, pay,
 * delete. GrabAllEvents parks the parsed record and its mark in two statics, and RewardCurrent
 * later consumes them. The mark stored in the player prefs outlives a failed deletion, so the next
 * fetch recognises the same grant and only deletes it.
 */
#include "persistence/GrabPlayfabEvent.h"

#include "core/PlayerPrefKeys.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

engine::EngineStatic<std::optional<GrabPurchaseData>> GrabPlayfabEvent::currentGrabPurchaseData;
engine::EngineStatic<std::string> GrabPlayfabEvent::currentMark_;

namespace {

// Joins write time and text, so the same text written again at another time counts as a new grant.
// Time T1 and text {"gems":50} give T1|{"gems":50}; a missing time leaves the part before the bar
// empty.
std::string MarkOf(const platform::BackendUserData& answer, const std::string& value) {
    const auto updated = answer.lastUpdated.find(GrabPlayfabEvent::grabEvent_Purchase_Key);
    return (updated == answer.lastUpdated.end() ? std::string() : updated->second) + "|" + value;
}

}  // namespace

void GrabPlayfabEvent::GrabAllEvents(std::function<void()> onFinished,
                                     std::function<void(const platform::BackendError&)> onError) {
    platform::BackendClient* client = platform::BackendClient::Current();
    if (client == nullptr) {
        // Without a client neither callback runs.
        return;
    }
    client->GetUserData(
        {grabEvent_Purchase_Key},
        [onFinished = std::move(onFinished)](const platform::BackendUserData& answer) {
            const auto found = answer.data.find(grabEvent_Purchase_Key);
            const bool present = found != answer.data.end();
            const std::string value = present ? found->second : std::string();
            bool waits = false;
            if (present) {
                const std::string mark = MarkOf(answer, value);
                const bool alreadyPaid = !value.empty() && platform::PlayerPrefs::GetString(paidGrantKey) == mark;
                // Text that cannot be parsed leaves the grant empty, and an empty grant has no
                // unpayable item, so it takes the last branch below and no record waits.
                std::optional<GrabPurchaseData> grant = alreadyPaid ? std::nullopt : GrabPurchaseData::FromJson(value);
                const std::string unpayable = grant ? grant->FirstUnpayableItem() : std::string();
                if (alreadyPaid) {
                    platform::Log::Warning("Grant already paid on this device; deleting it again");
                } else if (!unpayable.empty()) {
                    // Paying part of it now would pay that part again once the rest can be paid.
                    platform::Log::Warning("Grant left on the backend unpaid: the game cannot pay " + unpayable + " yet");
                    // Keeps the key on the backend, so a later fetch can offer the whole grant
                    // again.
                    waits = true;
                } else {
                    currentGrabPurchaseData = std::move(grant);
                    // The mark must change together with the record, since RewardCurrent stores
                    // whichever mark is here.
                    currentMark_ = mark;
                }
            }
            // Runs before the deletion because the handler's callback pays the record and stores
            // its mark; if the deletion then fails, the mark is already in place.
            if (onFinished) onFinished();
            if (present && !value.empty() && !waits) {
                DeleteAllGrabEvent();
            }
        },
        [onError = std::move(onError)](const platform::BackendError& error) {
            if (onError) onError(error);
        });
}

void GrabPlayfabEvent::RewardCurrent() {
    if (!currentGrabPurchaseData.Get().has_value()) {
        return;
    }
    // Marked before paying: a crash in the middle must not lead to a second payment.
    platform::PlayerPrefs::SetString(paidGrantKey, currentMark_);
    // Saved before RewardAll, otherwise the mark might not outlast a crash during the payment.
    platform::PlayerPrefs::Save();
    currentGrabPurchaseData->RewardAll();
    // Emptying the record makes AnyDataToHandle false, so the next check does not pay it again.
    currentGrabPurchaseData.Get().reset();
}

void GrabPlayfabEvent::DeleteAllGrabEvent(std::function<void()> onSuccess,
                                          std::function<void(const platform::BackendError&)> onError) {
    platform::BackendClient* client = platform::BackendClient::Current();
    if (client == nullptr || !client->IsClientLoggedIn()) {
        return;
    }
    platform::Log::Info("delete data");
    client->UpdateUserData(
        {{grabEvent_Purchase_Key, std::nullopt}},
        [onSuccess = std::move(onSuccess)](const std::uint32_t& version) {
            // Deleting the key is itself a write to the player's data, so the version it returns
            // replaces the stored save number.
            platform::PlayerPrefs::SetInt(PlayerPrefKeys::LocalSaveFileID, static_cast<int>(version));
            if (onSuccess) onSuccess();
        },
        [onError = std::move(onError)](const platform::BackendError& error) {
            if (onError) onError(error);
        });
}

/*
 * Puts one purchase question on screen and sends the answer to the LocalStore, with transactionId
 * marking the question still open. A new question or a close answers the open one with no;
 * confirming answers yes and then hides the popup.
 */
#include "shop/StoreConfirmDialog.h"

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "platform/LocalStore.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

void StoreConfirmDialog::Ask(const std::string& id, const std::string& key, const std::string& price) {
    if (!transactionId.empty()) Answer(false);
    transactionId = id;
    ui_refs::SetText(productText.Get(), key);
    ui_refs::SetText(priceText.Get(), price);
    // Above every other window, as the store's own sheet would be.
    if (ui_refs::IsAttached(*this)) gameObject().transform().SetAsLastSibling();
    Show();
}

void StoreConfirmDialog::Answer(bool confirmed) {
    // Emptied before the store is called, so a question the store asks from inside the answer
    // keeps its own id.
    const std::string id = std::exchange(transactionId, std::string());
    if (auto* store = dynamic_cast<platform::LocalStore*>(platform::IPurchaseService::Current())) {
        store->AnswerConfirmation(id, confirmed);
    }
}

void StoreConfirmDialog::OnConfirmPressed() {
    engine::Audio::Play(AudioIDs::click);
    Answer(true);
    Hide();
}

void StoreConfirmDialog::OnCloseButtonPressed() {
    if (!transactionId.empty()) Answer(false);
    StandardPopup::OnCloseButtonPressed();
}

/*
 * Runs a gift offer shown as a chat, whose progress lives in two preference keys: the conversation
 * on show and whether the reply video has paid. Open picks up the stored conversation or draws
 * one, AdFinished marks the video as paid, and Accept or Refuse ends the offer by storing -1,
 * which makes the next Open draw afresh. Accept pays only while the paid mark is set, so
 * AdFinished has to come first. Effects on the running game go through host callbacks, each tested
 * before it is called.
 */
#include "rewards/ChatOffer.h"

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "shop/AdPlacement.h"

using platform::PlayerPrefs;

// A stored conversation id is a position in this table, so reordering the entries changes what an
// already stored id shows. A new entry also needs conversationCount raised.
const std::array<Conversation, ChatOffer::conversationCount>& ChatOffer::Conversations() {
    static const std::array<Conversation, conversationCount> table = {{
        {"Hey! Can you give me financial advice? smiley0", "Invest in Cryptos!!! smiley3"},
        {"Hey hey heeeey!\nWasu wasu wasuuup?! smiley7", "What the?! smiley6"},
        {"Want a free gift? smiley0", "Sure! Why not? smiley9"},
        {"How can I make as much money as\nyou? smiley1", "Ever heard of Cryptos?\nIt's kind of a big deal. smiley3"},
        {"Hello friend! This is for you! smiley4", "Awesome! Thanks! smiley1"},
        {"Do you think I should invest in\ntoday's ICO? smiley0", "Yes! And don't forget to #HODL! smiley3"},
        {"Hey, what are you doing today? smiley14", "Invest, cash out, repeat. smiley11"},
        {"Should I really try to invest in Crypto? smiley0", "I find your lack of faith disturbing. smiley1"},
        {"Should I really try to invest in Crypto? smiley0", "Do, or do not. There is no try. smiley1"},
        {"What do you think about the Crypto\neconomy? smiley0", "Invest while you can! smiley4"},
        {"Long time no see. What are you up to? smiley14", "I tried my luck with Crypto mining.\nI might be hooked. smiley9"},
        {"Hey, you still go to those meetings? smiley14", "I think I have a new addiction... Help! smiley9"},
        {"Want to go partying tonight? smiley3", "Sure! Just one more tap... smiley1"},
        {"How many bitcoin miners does it\ntake to change a light bulb? smiley9",
         "A million... one to do it and the\nrest to verify it did it. smiley13"},
        {"I lost my key. Is there a locksmith for\nCrypto currencies by any chance? smiley10", "You messed up... smiley15"},
        {"How do I put my Cryptos into my\nbank account? smiley1", "That\u2019s not how it works... smiley13"},
        {"Y'all need Crypto! smiley4", "That's what I'm saying! smiley11"},
        {"What's in your wallet? smiley0", "Crypto Baby! smiley3"},
    }};
    return table;
}

std::string ChatOffer::ReplaceSmileys(std::string text) {
    for (int n = 15; n >= 0; --n) {
        const std::string marker = "smiley" + std::to_string(n);
        const std::string sprite = "<size=130%><sprite=" + std::to_string(n) + "></size>";
        // The search resumes behind the inserted sprite, so replaced text is not scanned again in
        // this pass. Were 1 handled before 15, "smiley15" would turn into sprite 1 followed by a
        // stray 5.
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + sprite.size())) {
            text.replace(at, marker.size(), sprite);
        }
    }
    return text;
}

ChatOffer::ChatOffer(engine::IRandomSource& random, int characterCount, ChatOfferHost host)
    : random_(random), characterCount_(characterCount), host_(std::move(host)) {}

// Without any portraits the result is -1, the same value as "not drawn yet", so Open simply tries
// again next time.
void ChatOffer::DrawCharacter() { character_ = characterCount_ > 0 ? random_.Range(0, characterCount_) : -1; }

ChatOffer::Opening ChatOffer::Open() {
    // Drawn only when there is none, so reopening the popup on the same offer keeps the sender's
    // face.
    if (character_ == -1) {
        DrawCharacter();
    }
    Opening opening;
    int id = PlayerPrefs::GetInt(conversationKey, -1);
    // A stored id is outside input (the store may be old or synced): anything out of the table
    // draws a new conversation instead of indexing past it.
    if (id != -1 && (id < 0 || id >= conversationCount)) {
        platform::Log::Warning(std::string("Stored ") + conversationKey + " " + std::to_string(id) +
                               " is outside the conversations; a new one is drawn");
        id = -1;
    }
    if (id == -1) {
        id = random_.Range(0, conversationCount);
        // Stored as soon as it is drawn, so closing and reopening the popup finds this
        // conversation instead of drawing another.
        PlayerPrefs::SetInt(conversationKey, id);
        opening.newConversation = true;
    }
    conversation_ = id;
    opening.conversation = id;
    opening.replied = AdCompleted();
    return opening;
}

Conversation ChatOffer::Current() const {
    // The index needs no check: conversation_ starts at 0 and Open assigns it only after forcing
    // the id into the table's range.
    const Conversation& raw = Conversations()[static_cast<std::size_t>(conversation_)];
    return {ReplaceSmileys(raw.incoming), ReplaceSmileys(raw.reply)};
}

bool ChatOffer::AdCompleted() { return PlayerPrefs::GetInt(adCompletedKey) != 0; }

void ChatOffer::Save() const {
    if (host_.save) {
        host_.save();
    }
}

void ChatOffer::AdFinished() {
    AdPlacementBookkeeping::VideoPaidOut(AdPlacement::Message);
    // The mark is set before Save, so the saved state already records that the gift is owed.
    PlayerPrefs::SetInt(adCompletedKey, 1);
    Save();
}

bool ChatOffer::Accept() {
    // The mark is cleared further down, so a second Accept for the same video stops here and pays
    // nothing.
    if (!AdCompleted()) {
        return false;
    }
    if (host_.payOffer) {
        host_.payOffer();
    }
    // Acknowledged only once paid, and saved with the payment.
    PlayerPrefs::SetInt(adCompletedKey, 0);
    PlayerPrefs::SetInt(conversationKey, -1);
    Save();
    // Open draws a portrait only when there is none, so the next offer's sender has to be chosen
    // here.
    DrawCharacter();
    return true;
}

void ChatOffer::Refuse() {
    PlayerPrefs::SetInt(conversationKey, -1);
    if (host_.refuseOffer) {
        host_.refuseOffer();
    }
    DrawCharacter();
}

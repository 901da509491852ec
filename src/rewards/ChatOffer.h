#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Random.h"

// One chat exchange: the sender's message, then the player's answer.
struct Conversation {
    std::string incoming;
    std::string reply;
};

// What the chat offer asks of the running game; missing effects are skipped.
struct ChatOfferHost {
    std::function<void()> payOffer;     // pays the rolled gift, hides the icon, restarts the timer
    std::function<void()> refuseOffer;  // hides the icon, restarts the timer
    std::function<void()> save;
};

// The chat offer's state between its popup's openings: the conversation on show and whether the
// reply video has paid, both in the preference store so that a paid offer survives a restart,
// and the sender's portrait.
class ChatOffer {
public:
    static constexpr const char* conversationKey = "CONVERSATION_ID";
    static constexpr const char* adCompletedKey = "OFFER_AD_COMPLETED";
    static constexpr int conversationCount = 18;

    static const std::array<Conversation, conversationCount>& Conversations();
    // "smiley" + N becomes the inline sprite N, longest numbers first so "smiley15" stays whole.
    static std::string ReplaceSmileys(std::string text);

    ChatOffer(engine::IRandomSource& random, int characterCount, ChatOfferHost host = {});

    struct Opening {
        int conversation = 0;
        bool newConversation = false;  // the incoming bubble grows in with its sound
        bool replied = false;          // the answer and the claim button show at once
    };
    // The popup opened: the stored conversation, or a new one drawn and stored.
    Opening Open();

    // The conversation on show with its smileys as sprites.
    Conversation Current() const;
    int ConversationId() const { return conversation_; }
    int Character() const { return character_; }
    static bool AdCompleted();

    // The reply video paid: the answer is owed until claimed.
    void AdFinished();
    // False (nothing paid) before the reply video paid.
    bool Accept();
    void Refuse();

private:
    void DrawCharacter();
    void Save() const;

    engine::IRandomSource& random_;
    int characterCount_;
    ChatOfferHost host_;
    int character_ = -1;
    int conversation_ = 0;
};

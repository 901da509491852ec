/*
 * Holds the avatar's spoken lines as compile-time tables and hands each out as a read-only span.
 * The spans point at static arrays of string literals, so callers may keep them without copying.
 * Most tables are drawn from at random, where order is free; the hype table is looked up by
 * position, where order carries meaning.
 */
#include "tutorial/CharacterLines.h"

#include <array>

namespace character_lines {

namespace {

// The array size is written out and must follow the number of lines. A line too many fails to
// compile, while a line too few leaves an empty string_view at the end, which a random pick could
// then return as blank speech.
constexpr std::array<std::string_view, 13> kCash{
    "Money makes the world go round!",
    "Show me the money!",
    "Ka-ching!",
    "If time is money, that's a lot of time...",
    "Money is not the most important thing in the world. Love is. Fortunately, I love money.",
    "More money. Less problems!",
    "Awesome! More fuel for my untamed urge to buy stuff.",
    "Let\u2019s see how I can invest this...",
    "It\u2018s raining cash!",
    "Money takes my frown and turns it upside down!",
    "I\u2018m not tight on money anymore!",
    "What should I buy next?",
    "This cash doesn\u2019t stink for sure.",
};

constexpr std::array<std::string_view, 13> kGems{
    "My precious!",
    "Aww yeah!",
    "Keep em coming!",
    "Gem-Jam!",
    "Gems are MY best friend!",
    "Shine bright!",
    "More Gems for my collection!",
    "How long can I resist to spend them?",
    "So shiny!",
    "Gems are forever... I wish...",
    "I\u2018ll take more Gems any day!",
    "All mine!",
    "Free Gems? Why not.",
};

// These lines are not shown alone: the tap boost reaction puts one after its summary of taps and
// cash, on a new line.
constexpr std::array<std::string_view, 9> kTapBoost{
    "Don't destroy the screen!",
    "Your finger is on fire!",
    "Ooh wee!",
    "Take a deep breath and keep on tapping!",
    "It's worth the numb fingertips!",
    "Cool off!",
    "Impressive!",
    "You made it look so easy.",
    "That poor screen...",
};

constexpr std::array<std::string_view, 12> kGeneratorBoost{
    "They are running in overdrive!",
    "We're hitting mining levels that shouldn't even be possible!",
    "The mining level is over NINE THOUSAAAAAAAND!",
    "We are reaching 1.21 Gigawatts!",
    "Let\u2019s amp up these bad boys!",
    "My Miners are on fire! No, seriously where is the fire extinguisher?",
    "I\u2018m afraid of my next electricity bill... Not!",
    "I\u2018m in mining heaven!",
    "They told me I\u2018m crazy for investing. Who is laughing now?",
    "Let the Cryptos flow!",
    "The stars are aligned!",
    "I see a bright future ahead of me...",
};

constexpr std::array<std::string_view, 11> kGiftFiesta{
    "Feels like a highway out here!",
    "That\u2019s what I call instant delivery!",
    "I hope my neighbors don\u2019t mind the traffic...",
    "Careful little chicken! I wouldn\u2019t cross the road right now...",
    "Honk if you like Crypto!",
    "Feels like Christmas!",
    "It's like living on the fast lane!",
    "Do these drivers ever take a break?",
    "Streets of cash!",
    "And another one... and another one...",
    "This might sound crazy, but all these cars just dissapear after they reach the end of the street! Poof...",
};

// Position is the key here: icon id 0 says the critics line and id 11 the last one, while id 12 is
// past the end and says nothing. Inserting or sorting lines would give existing items the wrong
// text, so new ones belong at the end.
constexpr std::array<std::string_view, 12> kHypeUnlock{
    "The critics will love it!",
    "Technically it's full of hot air... maybe not the best metaphor. Whoops!",
    "I can talk about Crypto for days!",
    "Free tattoo for you, free ad space for me.",
    "I'm sad if there is no dance contest.",
    "Let's invest in some Crypto laws.",
    "Ten reasons why you should invest in Crypto... only ten? Shocking!",
    "I'm beginning to feel like a tap god, tap god...",
    "I hope it's not too dank...",
    "Hey guys Riridorurid here. Today I want to show you a cool way to get rich.",
    "And the Oscar for the best movie goes to...",
    "That's pretty braggy... I like it!",
};

constexpr std::array<std::string_view, 5> kReset{
    "A fresh new beggining!",
    "Started from the bottom now we're here... again.",
    "If I could live my life again I would invest in the same Cryptos!",
    "My old trailer still looks like I left it!",
    "Let's push this business to new heights!",
};

}  // namespace

// The array converts to a span that carries its own length, so callers take the bounds from size()
// and follow a table that grows.
std::span<const std::string_view> Cash() { return kCash; }
std::span<const std::string_view> Gems() { return kGems; }
std::span<const std::string_view> TapBoost() { return kTapBoost; }
std::span<const std::string_view> GeneratorBoost() { return kGeneratorBoost; }
std::span<const std::string_view> GiftFiesta() { return kGiftFiesta; }
std::span<const std::string_view> HypeUnlock() { return kHypeUnlock; }
std::span<const std::string_view> Reset() { return kReset; }

}  // namespace character_lines

/*
 * Builds the fixed table of miner texts for each GeneratorNames object and answers lookups from it
 * by position. A row's place in the table is the miner id, while its first value is the icon id,
 * and the two differ from the tenth row on. Both GetName overloads end in the same clamped index,
 * so a lookup yields a row whatever id comes in. Rows are handed out by reference and stay owned
 * by the table.
 */
#include "core/GeneratorNames.h"

#include <algorithm>
#include <utility>

#include "core/Generator.h"

// Takes the strings by value and moves them into the members, so the text is not copied a second
// time. The four text arguments share one type, so two swapped in a table row still compile and
// only show up as wrong text. It must stay non-explicit for the braced rows of the table to
// compile.
GeneratorName::GeneratorName(int iconID_, std::string name_, std::string achievmentName_,
                             std::string achievmentUnit_, std::string playerReaction_)
    : iconID(iconID_),
      name(std::move(name_)),
      achievmentName(std::move(achievmentName_)),
      achievmentUnit(std::move(achievmentUnit_)),
      playerReaction(std::move(playerReaction_)) {}

// Row order is the miner id, so a row inserted in the middle shifts the id of every miner after
// it. For example, id 9 is Mobile Miner X with icon 38, id 10 is Crypto Satellite with icon 9, and
// id 41 is Time Travel with icon 36. The icon ids 0 to 41 each appear once. GeneratorName has no
// default constructor, so a row too few fails to compile, as does one too many; Count must change
// together with the table.
GeneratorNames::GeneratorNames()
    : generators{{
          {0, "USB-Miner", "PLUGGED", "USB-Miners", "Plug and Mine."},
          {1, "PC", "PC-USER", "PCs", "It's cheap but effective."},
          {2, "Crypto Cloud", "ABOVE THE CLOUDS", "Crypto Clouds", "Feels like Crypto heaven."},
          {3, "High-End Graphic Card", "FRAMES FOR DAYS", "High-End Graphic Cards",
           "I will keep one of them to boost my gaming setup."},
          {4, "ASIC Miner", "WHAT'S IN THE BOX", "ASIC Miners",
           "These bad boys are specifically-designed to mine Cryptos. That's dedication!"},
          {5, "Gaming PC", "PRO G4M3R 1337", "Gaming PCs",
           "Water cooling and high-end hardware. The RGB lighting is just for show, though."},
          {6, "Mining Rack", "MINING WRECK", "Mining Racks", "We will we will rack you!"},
          {7, "Super Computer", "SUPER NICE", "Super Computers", "I think NASA uses one of those."},
          {8, "Data Center", "CENTER OF ATTENTION", "Data Centers", "Big Data, Big Money!"},
          {38, "Mobile Miner X", "UNLIMITED DATA", "Mobile Miner X",
           "Are you saying I can mine crypto through my phone!?"},
          {9, "Crypto Satellite", "OUT OF THIS WORLD", "Crypto Satellites", "I feel like a Bond villain."},
          {40, "Bitminer Co.", "HODL", "Bitminer Co.", "Going legit."},
          {10, "Quantum Computer", "NEXT GEN", "Quantum Computers", "A quantum leap forward in Crypto mining."},
          {11, "Atomic Power Mining", "ATOMIC SUPERPOWERS", "Atomic Power Minings",
           "Energy leads to mining. Mining leads to Cryptos. Cryptos lead to profit."},
          {12, "Virtual Mining", "IT FEELS SO REAL", "Virtual Minings", "Feels like the real thing... Because it is!"},
          {13, "Nanobots", "BLEEP BLEEP", "Nanobots", "Tiny bots, huge profit."},
          {14, "Renewable Mining", "RECYCLING FTW", "Renewable Minings", "Finally an eco-friendly way to get rich."},
          {15, "Crypto Lab", "MIXOLOGIST", "Crypto Labs", "Everything is highly experimental!"},
          {16, "Alien Tec", "WE MINE IN PEACE", "Alien Tec",
           "To an alien my old electric toothbrush is technically alien tec..."},
          {17, "Cryptonite", "LEX LUTHOR", "Cryptonites", "I feel a bit weaker but also richer."},
          {18, "Crypto Pickaxe", "LITERALLY MINING", "Crypto Pickaxes", "Just one more block..."},
          {41, "Cryptodoggies", "DOG PERSON", "Cryptodoggies", "Collectible. Breedable. Profitable!"},
          {19, "Neural Mining", "NEURAL NETWORKING", "Neural Minings",
           "I always felt there is a strong connection between me and Cryptos."},
          {20, "Harvest Lightning", "SHOCKING", "Harvest Lightnings", "New tests have been showing shocking results!"},
          {21, "Crypto Diggings", "I DIG IT", "Crypto Diggings", "Mine like an egyptian."},
          {22, "Crypto MMO", "RAID NIGHT", "Crypto MMOs", "Crypto mining FTW!"},
          {37, "Enlightened Monk Machine", "TRANSCENDENCE", "Enlightened Monk Machines",
           "Concentration mines millions!"},
          {23, "Cloning", "DOLLY", "Clonings", "Does a cloned coin know it's a clone?"},
          {24, "Crypto Magic", "YOU ARE A HAIRY WIZARD", "Crypto Magics", "Not for muggle use!"},
          {25, "Earth Core Mining", "DIGGING DEEPER", "Earth Core Minings", "The Crypto rabbit hole gets deeper."},
          {39, "Meteor Mining Company", "SHOOTING STAR", "Meteor Mining Company", "I hope this will be efficient..."},
          {26, "Moon Base", "A SMALL STEP", "Moon Bases", "I will place a giant \"laser\" on the moon!"},
          {27, "Coins From Amber", "CLEVER GIRL", "Coins From Amber", "Crypto finds a way!"},
          {28, "Mining Ritual", "666", "Mining Rituals", "There is a tiny chance to summon a mighty demon..."},
          {29, "Miner 9000", "NINE THOUSAAAAAAAND", "Miner 9000",
           "It is completely operational, and all its circuits are functioning perfectly."},
          {30, "Mining Matrix", "BLUE PILL", "Mining Matrix", "Going down the rabbit hole..."},
          {31, "Mine Star", "THE FORCE IS WITH ME", "Mine Stars", "That's no moon!"},
          {32, "Star Shell", "SUN BURN", "Star Shells", "First a few roof panels, now the whole sun? Impressive!"},
          {33, "Crypto Portal", "STEP THROUGH IT", "Crypto Portals", "Now you're thinking with Crypto."},
          {34, "Infinit Coin Gauntlet", "MORE THAN A GLOVE", "Infinit Coin Gauntlets",
           "Getting rich with the snap of a finger!"},
          {35, "Intergalactic Trade", "FEDERATIONAL CONTRACT", "Intergalactic Trades",
           "I just sold the first issue of Spiderboy to an Alien. What a time to be alive!"},
          {36, "Time Travel", "TEMPORAL PARADOX", "Time travels", "Time Travel to get into the Crypto game sooner!"},
      }} {}

// An id out of range gets the nearest end of the table instead of an error: -1 gives USB-Miner and
// 42 gives Time Travel. The reference is valid only as long as this GeneratorNames object lives.
const GeneratorName& GeneratorNames::GetName(int id) const {
    // The clamp has to come before the cast, since a negative int turned into size_t would become
    // a huge index.
    return generators[static_cast<std::size_t>(std::clamp(id, 0, Count - 1))];
}

// Goes through the id overload, so a miner with an odd id is clamped too.
const GeneratorName& GeneratorNames::GetName(const Generator& generator) const { return GetName(generator.id); }

/*
 * Holds the word tables for display names: two alternative sets of first parts and one set of
 * second parts. Each table is built on first call and then shared by reference, and their lengths
 * differ, so an index must be bounded by the size of the table it is used on.
 */
#include "persistence/DisplayNameTables.h"

const std::vector<std::string>& DisplayNameTables::Part1Male() {
    static const std::vector<std::string> rows{
        "Happy", "Tappy", "Shiny",  "Luxurious", "Trady",  "Biggy",   "Richie", "Crypto",
        "Bucky", "King",  "Sweet",  "Big",       "Giant",  "Huge",    "Lucky",  "Mighty",
        "Jolly", "Sir",   "Baron",  "Duke",      "Turbo",  "Golden",  "Speedy"};
    return rows;
}

// Shares words with the male table but at other positions: "Lucky" is at index 10 here and 14
// there.
const std::vector<std::string>& DisplayNameTables::Part1Female() {
    static const std::vector<std::string> rows{
        "Happy",   "Tappy", "Shiny", "Luxurious", "Trady",  "Cryptoletta", "Coinlette", "Cutie", "Sparkle",
        "Sweetie", "Lucky", "Lady",  "Duchess",   "Golden", "Glitter",     "Jolly",     "Queen"};
    return rows;
}

// Some rows contain a space, such as "The Humble", so a row is not always one word.
const std::vector<std::string>& DisplayNameTables::Part2() {
    static const std::vector<std::string> rows{
        "Rich",          "Cash",        "McBlockchain", "Gem",        "Coin",      "McHodl",      "Coindust",
        "Cryptolife",    "Empire",      "Wallet",       "Skyrocket",  "Tycoon",    "Paycheck",    "Coinflip",
        "The Prosperous", "The Humble", "Moneybags",    "Goldrush",   "McLedger",  "Nuggets",     "Jackpot",
        "Bitsworth",     "Fortune",     "Dividend",     "Minted",     "Coinstack", "Hashrate",   "Stackhouse",
        "The Wealthy",   "The Lucky",   "Bullrun",      "Piggybank",  "McToken",   "Greenback",   "Treasure",
        "Vaultkeeper",   "Bigwallet",   "Cashflow",     "Goldbar",    "The Thrifty", "Blocksmith", "Megabucks",
        "Mooncoin"};
    return rows;
}

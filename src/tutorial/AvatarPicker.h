#pragma once

#include <array>
#include <vector>

// The avatars a player can be: 17 base characters, five that come with a fully perked vehicle
// and nine premium ones the shop grants. Ids are 1-based; gender 1 is male, any other female.
namespace avatars {

constexpr int Count = 31;
constexpr int characterID_police = 18;
constexpr int characterID_tank = 19;
constexpr int characterID_motorbike = 20;
constexpr int characterID_roadtrain = 21;
constexpr int characterID_icecream = 22;
constexpr int characterID_premium0 = 23;
constexpr int PremiumCount = 9;

constexpr std::array<int, 17> charactersSorted{1, 2, 8, 4, 16, 3, 9, 10, 5, 14, 6, 13, 12, 7, 15, 11, 17};

// What decides the offered list besides the base characters.
struct Unlocks {
    std::array<bool, PremiumCount> premium{};
    // Police, tank, motorbike, road train, ice-cream truck.
    std::array<bool, 5> vehicleFullyPerked{};
};

// Premium ids ascending, then the perked vehicles' ids, then the base characters.
std::vector<int> AvailableCharacters(const Unlocks& unlocks);

// The id an avatar view draws: a stored id outside 1..31 (it may come from a cloud copy) draws
// as the first avatar.
int DrawnId(int storedId);

}  // namespace avatars

// The picker's browsing state over one opening's list. Positions are 1-based and always lie
// within the list.
class AvatarPicker {
public:
    struct Choice {
        int id = 1;
        int gender = 1;
        bool changed = false;
    };

    // An id missing from the list (a lost perk, a cleared premium flag, a bad cloud value) opens
    // on position 1; the store keeps its value until a confirm.
    void Open(std::vector<int> available, int storedId, int storedGender, bool wasForceChanged);
    void Next();
    void Previous();
    void SetGender(int gender) { gender_ = gender; }

    int Position() const { return position_; }
    int ShownId() const;
    int Gender() const { return gender_; }
    const std::vector<int>& Available() const { return available_; }
    Choice Confirm();

private:
    std::vector<int> available_;
    int position_ = 1;
    int gender_ = 1;
    int initPosition_ = 1;
    int initGender_ = 1;
    bool wasForceChanged_ = false;
};

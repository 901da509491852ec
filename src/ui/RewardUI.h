#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The small reward panel of the quest popup (and later the prize wheel, the chat offer and the
// slot machine): a headline in the kind's colour, one sentence with the amounts in the level's
// colour, and the kind's icon for the level from the screen hub's sprite lists.
class RewardUI : public engine::ComponentOf<RewardUI> {
public:
    engine::Ref<engine::ui::Text> headlineText;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::ui::Image> rewardImage;

    void SetData(const std::string& type, const std::vector<int>& values, int level);
    void Show();
    void Hide();

    // The headline and sentence of a reward, as SetData writes them; an unknown key gives
    // "</color>" and an empty sentence.
    struct Texts {
        std::string headline;
        std::string sentence;
    };
    static Texts TextsFor(const std::string& type, const std::vector<int>& values, int level);
};

#pragma once

#include <functional>

#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/AddonsListView.h"
#include "ui/StandardPopup.h"

class Generator;

// Picks one unassigned add-on for a miner, each row showing what it would do there.
class SelectAddonPopupUI : public engine::ComponentOf<SelectAddonPopupUI, StandardPopup> {
public:
    static engine::EngineStatic<engine::Ref<SelectAddonPopupUI>> Instance;
    static engine::StaticEvent<Addon&> OnAddonSelected;

    using StandardPopup::Show;
    void Show(std::function<void(Addon&)> onSelected, const Generator& generator);
    void Show(const Generator& generator);
    void AddonSelected(Addon& addon);
    void Hide() override;

    engine::Ref<engine::ui::Text> headlineText;
    // The tab's list (the layout of its holder is scene data).
    engine::Ref<AddonsListView> ListView;

protected:
    void Awake() override { Instance = this; }

private:
    void InternalShow(const Generator& generator);

    engine::ListenerId selectedListener_;
    bool hasSelectedListener_ = false;
    engine::ListenerId listListener_;
    bool hasListListener_ = false;
};

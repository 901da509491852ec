#pragma once

namespace engine::scene {
class ComponentRegistry;
}

// The scene-data names of the Miners tab, its rows, the Crypto tab, the offline info popup, the
// tap-value popup and the boost banners and gain displays, with their button handlers.
//
// Scene references are found by name: a component's field is the descendant object named after
// it ("genName", "buyButton", ...), so the data lays out and names the objects and the code
// binds them. A few references point outside the component's tree and are given as paths
// ("homeUI", "tapUI", "boostManager", "generatorsPopUpUIManager").
//
// The Miners tab builds its 42 rows from one row template ("rowTemplate", an inactive object)
// when it first opens: each copy is bound by the same names, so one template lays out every row.
void RegisterMainScreenData(engine::scene::ComponentRegistry& registry);

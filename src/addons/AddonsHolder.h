#pragma once

#include <string>

#include "engine/EngineStatic.h"

// Still to be completed: the player's add-on inventory (add, remove, the assignment to miners,
// the queries by kind) and its real save string. For now the stored text is kept exactly as it
// was loaded, so that loading and saving never loses an inventory written by a fuller build.
class AddonsHolder {
public:
    static void InitializeFromSave(const std::string& data);
    static std::string Serialize();
    // Every add-on of the kept inventory on no miner ("id:0"), the add-ons themselves kept: what
    // a hype reset does to the assignments. Entries not of the form "id:miner" stay as they are.
    static void UnassignAll();

    AddonsHolder() = delete;

private:
    static engine::EngineStatic<std::string> savedData_;
};

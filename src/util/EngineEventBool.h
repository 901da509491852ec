#pragma once

#include "engine/Event.h"

// An event with one bool argument; the reachability poll raises it when the device goes on- or
// offline.
class EngineEventBool : public engine::Event<bool> {};

#pragma once

#include "core/CoreEvent.h"

class Addon;
class Generator;

// Raised by the add-on layer on a miner when an add-on is put on it or taken off.
// Still to be completed: switch to the engine's event type once it exists.
using GeneratorAddonEvent = CoreEvent<Generator&, Addon&>;

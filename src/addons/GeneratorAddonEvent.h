#pragma once

#include "engine/Event.h"

class Addon;
class Generator;

// Raised by the add-on layer on a miner when an add-on is put on it or taken off.
using GeneratorAddonEvent = engine::Event<Generator&, Addon&>;

#pragma once

#include <chrono>

#include "engine/Event.h"

// The date-time that time events carry. Kept here alone, so that moving to the platform's
// date type is a one-line change.
using EngineDateTime = std::chrono::system_clock::time_point;

// An event with one date-time argument; the trusted clock raises it when server time arrives.
class EngineTimeEvent : public engine::Event<EngineDateTime> {};

#pragma once

// The kinds of street gift. Components are paid by the reward table too but are never a street
// gift, so they have no value here.
enum class GiftType { Cash = 0, Gems = 1, Fiesta = 2, Gen = 3, Tap = 4 };

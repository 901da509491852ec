#pragma once

#include "ui/StandardPopup.h"

// The offline notice: a plain popup whose words are scene content.
class NoInternetPopup : public engine::ComponentOf<NoInternetPopup, StandardPopup> {};

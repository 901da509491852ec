/*
 * Keeps the quit request as one flag per engine; nothing here clears it again.
 */
#include "engine/ApplicationQuit.h"

#include "engine/EngineStatic.h"

namespace engine {
namespace {

EngineStatic<bool> quitRequested{false};

}  // namespace

void ApplicationQuit::Quit() { quitRequested = true; }

bool ApplicationQuit::Requested() { return quitRequested; }

}  // namespace engine

/*
 * Relays a parameterless call to whatever listens on the component's own event.
 */
#include "util/EngineEventForwarder.h"

void EngineEventForwarder::InvokeEvent() { Event.Invoke(); }

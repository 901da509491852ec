#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/EngineStatic.h"
#include "engine/Event.h"

class EngineEventExtension {
public:
    // Adds a listener that, when the event is raised, calls toCall with the event's arguments
    // and then removes itself, so toCall runs at most once (also when toCall raises the same
    // event again). If toCall throws, the listener stays for the next raise.
    // One template serves every event shape (no, one and two arguments).
    template <typename... Args>
    static engine::ListenerId AddSingleCallListener(engine::Event<Args...>& event,
                                                    std::type_identity_t<std::function<void(Args...)>> toCall) {
        auto state = std::make_shared<State>();
        state->id = event.AddListener([&event, state, call = std::move(toCall)](Args... args) {
            if (state->calling) return;
            state->calling = true;
            const CallingReset reset{state->calling};
            call(args...);
            event.RemoveListener(state->id);
        });
        return state->id;
    }
    // The same on a static event: on this engine's listener list.
    template <typename E, typename Call>
    static engine::ListenerId AddSingleCallListener(engine::StaticEventOf<E>& event, Call&& toCall) {
        return AddSingleCallListener(event.Get(), std::forward<Call>(toCall));
    }

private:
    struct State {
        engine::ListenerId id;
        bool calling = false;
    };
    struct CallingReset {
        bool& flag;
        ~CallingReset() { flag = false; }
    };
};

#include "app/Scene1.h"

namespace app {

void BuildScene1(engine::Scene& /*scene*/) {
    // Still to be completed: the game core's object and its screens join the scene here.
}

}  // namespace app

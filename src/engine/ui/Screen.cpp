#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine::ui {
namespace {

struct Size {
    int width = 540;
    int height = 960;
};

Size& Display() {
    static Size size;
    return size;
}

}  // namespace

int Screen::Width() { return Display().width; }
int Screen::Height() { return Display().height; }

void Screen::SetSize(int width, int height) {
    Display().width = std::max(1, width);
    Display().height = std::max(1, height);
}

}  // namespace engine::ui

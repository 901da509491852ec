#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace app {

// One line of a --script file: at game time `time`, what the player does.
struct ScriptLine {
    enum class Verb { Tap, Press, Hold, Back, Key, Pause, Resume, Quit, Kill, Screenshot, Type, Erase, Enter, Cancel, Await };

    double time = 0.0;
    Verb verb = Verb::Tap;
    engine::Vector2 point;   // tap, hold: screen pixels, origin bottom left
    std::string path;        // press: "Root/Child/Button"; screenshot: the PNG file; type: the text
    double duration = 0.0;   // hold: seconds the finger stays down; erase: characters
    int functionKey = 0;     // key: the N of "FN", 1..11
    int lineNumber = 0;      // in the file, from 1
};

// A parsed script, or why it could not be read ("FILE:LINE: what is wrong").
struct InputScript {
    std::filesystem::path file;
    std::vector<ScriptLine> lines;  // in file order; times never go backwards
    std::string error;
};

// Lines are "TIME VERB ARGS": blank lines and everything after '#' are ignored. Verbs:
//   tap X Y            a finger down and up at a screen point
//   press PATH         a tap at the centre of the object at PATH (the rest of the line)
//   await PATH         holds the script until a press of PATH would land (at most 10 game seconds;
//                      then an error); every later line moves by the time waited, so a script
//                      need not guess how long a loaded machine takes to bring a screen up
//   hold X Y SECONDS   a finger down at a screen point, lifted SECONDS later
//   screenshot FILE    the window's picture once the frame is drawn, as a PNG (the rest of the line)
//   key FN             function key N (1..11) pressed for one frame (F9: the developer build's
//                      debug menu)
//   type TEXT          text typed into the open on-screen keyboard (the rest of the line)
//   erase N            N characters taken off the keyboard's text
//   enter | cancel     the keyboard's done and cancel keys
//   back | pause | resume | quit
//   kill               the process dies at once, as a crashed or killed app would: no save, no
//                      summary (a crash test at a game time, not at a wall-clock guess)
InputScript ParseInputScript(std::string_view text, const std::filesystem::path& file);
InputScript LoadInputScript(const std::filesystem::path& file);

}  // namespace app

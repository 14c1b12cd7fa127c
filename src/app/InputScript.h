#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"

// Recorded key presses for a run without a window, one per line:
//   STEP down|up KEY        e.g. "120 down RightArrow"
//   STEP down|move|up pointer X Y   finger 0 at a world point, e.g. "30 down pointer 2.5 -1"
//   STEP click NAME          presses and releases the shown button whose object or label is NAME
//   STEP focus NAME          a tap on the shown text field named NAME, or labelled NAME beside it
//   STEP type TEXT           the focused field's text becomes TEXT (all after one blank, to the line's
//                            end or its comment), as if selected whole and typed
//   STEP wait NAME           holds the script from STEP until the button NAME is shown (a reply of
//                            the web service, say); the later lines move on by the steps it held
// STEP is the frame that sees the press, counted from 0 at the start of the run (a run without a
// window has one physics step per frame, before the frame's updates); KEY is a key name (KeyNames()).
// Blank lines and text after "#" are ignored.
class InputScript {
public:
    struct Event {
        int64_t step = 0;
        qx::KeyCode key = qx::KeyCode::None;
        bool down = true;    // a key or the finger: pressed (or held, for a move)
        bool pointer = false;
        qx::Vector2 at;      // world point of a pointer event
        std::string button;  // a click: the button's object name or label
        std::string field;   // a focus: the text field's object name or label
        std::string text;    // typing into the focused field
        bool typing = false;
        bool wait = false;   // with `button`: hold until it is shown, no click
        int line = 0;        // where the event stands in the script
    };

    // A script of more lines than this is not a recording but a mistake.
    static constexpr size_t MAX_EVENTS = 100000;
    static constexpr int64_t MAX_STEP = 60LL * 60 * 60 * 24; // a day of play
    static constexpr float MAX_COORD = 1e6f;
    // A wait that sees nothing for this long (real time: it waits on the outside world) fails.
    static constexpr double MAX_WAIT_SECONDS = 30;

    // Throws std::invalid_argument naming the line of the first fault.
    static InputScript Parse(std::string_view text);
    // Parse of a file; a file that cannot be read throws std::invalid_argument too.
    static InputScript Load(const std::string& path);
    // A key's name as the game knows it, or a common alias ("Right", "Enter", "Esc", "5"…), in any
    // letter case; None for anything else.
    static qx::KeyCode KeyFromName(std::string_view name);
    // The accepted names, for messages.
    static std::string KeyNames();

    // Feeds the presses of this step; call before the frame of that step. A click that finds no
    // shown button, a focus no shown field and a typing no focused field throw
    // std::invalid_argument naming the line.
    void Feed(int64_t step);
    int64_t LastStep() const { return events.empty() ? -1 : events.back().step; }
    // The steps the waits have held the script so far.
    int64_t Held() const { return held; }
    const std::vector<Event>& Events() const { return events; }

private:
    std::vector<Event> events; // in step order, file order within a step
    size_t next = 0;
    int64_t held = 0;
    double waitSince = -1; // seconds on the steady clock, -1 while not waiting
};

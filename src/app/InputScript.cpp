/*
 * Reads a text script of timed input and plays it into the running game. Parse turns each
 * non-empty line into one event and sorts the events by step; Feed, called with a rising step
 * before each engine step, delivers those that are due. Clicks and focus act directly on interface
 * objects looked up by name at that moment, while keys, typed text and pointer moves go through
 * qx::Input. A wait line holds the queue until its button is shown, which shifts every later event
 * by the same number of steps. Errors in a line are thrown as std::invalid_argument with its line
 * number.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {
// In the order of qx::KeyCode.
constexpr std::string_view kKeyNames[] = {"None",
                                          "A",
                                          "B",
                                          "C",
                                          "D",
                                          "E",
                                          "F",
                                          "G",
                                          "H",
                                          "I",
                                          "J",
                                          "K",
                                          "L",
                                          "M",
                                          "N",
                                          "O",
                                          "P",
                                          "Q",
                                          "R",
                                          "S",
                                          "T",
                                          "U",
                                          "V",
                                          "W",
                                          "X",
                                          "Y",
                                          "Z",
                                          "Alpha0",
                                          "Alpha1",
                                          "Alpha2",
                                          "Alpha3",
                                          "Alpha4",
                                          "Alpha5",
                                          "Alpha6",
                                          "Alpha7",
                                          "Alpha8",
                                          "Alpha9",
                                          "Space",
                                          "Return",
                                          "Escape",
                                          "Backspace",
                                          "Delete",
                                          "Tab",
                                          "LeftShift",
                                          "RightShift",
                                          "LeftControl",
                                          "RightControl",
                                          "LeftAlt",
                                          "RightAlt",
                                          "UpArrow",
                                          "DownArrow",
                                          "LeftArrow",
                                          "RightArrow",
                                          "Home",
                                          "End",
                                          "PageUp",
                                          "PageDown",
                                          "F1",
                                          "F2",
                                          "F3",
                                          "F4",
                                          "F5",
                                          "F6",
                                          "F7",
                                          "F8",
                                          "F9",
                                          "F10",
                                          "F11",
                                          "F12",
                                          "Plus",
                                          "Minus",
                                          "Mouse0",
                                          "Mouse1",
                                          "Mouse2"};
// Catches a key added to only one of the two lists, but not two names swapped: the order must be
// kept by hand, since KeyFromName casts an index to a key code.
static_assert(std::size(kKeyNames) == static_cast<size_t>(qx::KeyCode::Count));

// The words are views into the caller's line, not copies; Parse relies on this to work out where a
// word stands in its line. A carriage return counts as a blank, so files with Windows line ends
// read the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
            ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        // Blanks at the end of a line leave end equal to at, and no empty word is added.
        if (end > at) out.push_back(line.substr(at, end - at));
        at = end;
    }
    return out;
}
// The finger a scripted click uses: apart from the pointer lines' finger 0.
constexpr int CLICK_FINGER = 9;

// "Setter/cat/add": an object named by the last part, under parents named by the parts before it.
bool PathEndsWith(const qx::Transform* t, std::string_view path) {
    // Works from the last part upwards: for "Setter/cat/add", t must be named "add", its parent
    // "cat" and its grandparent "Setter". No level may be skipped here; Named allows the gaps.
    while (!path.empty()) {
        if (!t) return false;
        const size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t->gameObject()->name != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        t = t->parent();
    }
    return true;
}

// A name "A/B/C" is C said of an object somewhere below the objects A/B: paths tell apart the
// buttons and fields that several panels name alike.
template <typename Said>
bool Named(const qx::GameObject* go, std::string_view name, Said said) {
    // The whole name is tried first, so a label that itself contains a slash can still be found.
    if (said(go, name)) return true;
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return false;
    if (!said(go, name.substr(slash + 1))) return false;
    // Tries each ancestor as the end of the path, so "Shop/Buy" finds a Buy that lies under
    // Shop/Row. Within the path itself, objects must be direct parent and child.
    for (const qx::Transform* up = go->transform()->parent(); up; up = up->parent())
        if (PathEndsWith(up, name.substr(0, slash))) return true;
    return false;
}

// Compares exactly, letter case included, unlike the key names.
bool Labelled(const qx::GameObject* go, std::string_view name) {
    if (go->name == name) return true;
    for (const qx::Text* t : go->GetComponentsInChildren<qx::Text>())
        if (t->text == name) return true;
    return false;
}

// The first shown button, in scene order, whose object or label is the name; then the first such
// switch (a value row's on/off).
qx::Selectable* FindButton(std::string_view name) {
    // The scene is searched anew on each call, which lets a waiting line notice a button as soon
    // as it appears. Any Button that matches wins over a Toggle of the same name.
    qx::Engine* engine = qx::Engine::Current();
    if (!engine) return nullptr;
    for (qx::Button* b : engine->FindObjectsOfType<qx::Button>())
        if (b->gameObject()->activeInHierarchy() && Named(b->gameObject(), name, Labelled)) return b;
    for (qx::Toggle* t : engine->FindObjectsOfType<qx::Toggle>())
        if (t->gameObject()->activeInHierarchy() && Named(t->gameObject(), name, Labelled)) return t;
    return nullptr;
}

// A text field is named by its object, or labelled by a text beside it (a value row's name).
bool FieldLabelled(const qx::GameObject* go, std::string_view name) {
    if (go->name == name) return true;
    // An object without a parent has no siblings to be labelled by, so only its own name counts.
    const qx::Transform* parent = go->transform()->parent();
    if (!parent) return false;
    for (const qx::Transform* sibling : parent->Children()) {
        // A text on the field's own object is not a label beside it.
        if (sibling == go->transform()) continue;
        if (const auto* t = sibling->gameObject()->GetComponent<qx::Text>(); t && t->text == name) return true;
    }
    return false;
}

// The first shown text field, in scene order, so named or labelled.
qx::InputField* FindField(std::string_view name) {
    qx::Engine* engine = qx::Engine::Current();
    if (!engine) return nullptr;
    for (qx::InputField* f : engine->FindObjectsOfType<qx::InputField>())
        if (f->gameObject()->activeInHierarchy() && Named(f->gameObject(), name, FieldLabelled)) return f;
    return nullptr;
}

// Hands the button the down, up and click calls of one press, in that order. They go straight to
// the object with no search for what lies under the point, so something drawn over the button does
// not stop the click.
void Click(qx::Selectable& button) {
    qx::PointerEventData e;
    e.pointerId = CLICK_FINGER;
    if (auto* rt = button.gameObject()->GetComponent<qx::RectTransform>()) {
        // Presses the middle: a rectangle at x = 100 with width 40 is pressed at x = 120.
        const qx::Rect r = rt->ScreenRect();
        e.position = e.pressPosition = {r.x + r.width / 2, r.y + r.height / 2};
    }
    e.hit = e.pointerPress = e.pointerClick = button.gameObject();
    e.eligibleForClick = true;
    button.OnPointerDown(e);
    button.OnPointerUp(e);
    // Selectable is the common type of the buttons and switches FindButton returns; the click
    // handler is a separate interface, so it has to be asked for at run time.
    if (auto* clicked = dynamic_cast<qx::IPointerClickHandler*>(&button)) clicked->OnPointerClick(e);
}
} // namespace

// Names people write for keys the game names otherwise.
static constexpr std::pair<std::string_view, qx::KeyCode> kKeyAliases[] = {
    {"Left", qx::KeyCode::LeftArrow},     {"Right", qx::KeyCode::RightArrow}, {"Up", qx::KeyCode::UpArrow},
    {"Down", qx::KeyCode::DownArrow},     {"Enter", qx::KeyCode::Return},     {"Esc", qx::KeyCode::Escape},
    {"Shift", qx::KeyCode::LeftShift},    {"Ctrl", qx::KeyCode::LeftControl}, {"Control", qx::KeyCode::LeftControl},
    {"Alt", qx::KeyCode::LeftAlt},        {"Del", qx::KeyCode::Delete},       {"0", qx::KeyCode::Alpha0},
    {"1", qx::KeyCode::Alpha1},           {"2", qx::KeyCode::Alpha2},         {"3", qx::KeyCode::Alpha3},
    {"4", qx::KeyCode::Alpha4},           {"5", qx::KeyCode::Alpha5},         {"6", qx::KeyCode::Alpha6},
    {"7", qx::KeyCode::Alpha7},           {"8", qx::KeyCode::Alpha8},         {"9", qx::KeyCode::Alpha9},
};

static bool SameName(std::string_view a, std::string_view b) {
    // With both ends given, names of different length are unequal, so "Up" does not pass for
    // "UpArrow". The casts matter because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Full names are tried before aliases. "left" matches no full name and becomes LeftArrow through
// its alias; a name in neither table gives None, which Parse reports as an unknown key.
qx::KeyCode InputScript::KeyFromName(std::string_view name) {
    // Starts at 1 so that the word "None" is refused like any other unknown key.
    for (size_t i = 1; i < std::size(kKeyNames); ++i)
        if (SameName(kKeyNames[i], name)) return static_cast<qx::KeyCode>(i);
    for (const auto& [alias, key] : kKeyAliases)
        if (SameName(alias, name)) return key;
    return qx::KeyCode::None;
}

// Shown in the error for an unknown key. It is written by hand, so a change to the key names or
// aliases has to be made here too.
std::string InputScript::KeyNames() {
    return "A-Z, Alpha0-Alpha9 (or 0-9), Space, Return (Enter), Escape (Esc), Backspace, Delete (Del), Tab, "
           "LeftShift (Shift), RightShift, LeftControl (Ctrl), RightControl, LeftAlt (Alt), RightAlt, "
           "UpArrow (Up), DownArrow (Down), LeftArrow (Left), RightArrow (Right), Home, End, PageUp, PageDown, "
           "F1-F12, Plus, Minus, Mouse0-Mouse2; any letter case";
}

// Stops at the first bad line by throwing, so a caller never gets part of a script.
InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    size_t at = 0;
    int lineNo = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Moved on before the line is examined, so skipping a blank line cannot repeat it. After
        // the last line it is past the end of the text, which ends the loop.
        at = end + 1;
        ++lineNo;
        // The cut comes before the line is split, so a name or typed text cannot contain this
        // character.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        auto refuse = [&](std::string_view why) {
            throw std::invalid_argument(
                std::string("input script line ").append(std::to_string(lineNo)).append(": ").append(why));
        };
        // The forms are told apart by position: "5 down pointer 1.5 2" has five words with
        // "pointer" third, while click, focus, wait and type stand second and may be followed by
        // several words.
        const bool pointer = words.size() == 5 && words[2] == "pointer";
        const bool click = words.size() >= 2 && words[1] == "click";
        const bool focus = words.size() >= 2 && words[1] == "focus";
        const bool wait = words.size() >= 2 && words[1] == "wait";
        const bool type = words.size() >= 2 && words[1] == "type";
        if (words.size() != 3 && !pointer && !click && !focus && !type && !wait)
            refuse("expected STEP down|up KEY or STEP down|move|up pointer X Y (or STEP click|focus|wait NAME, STEP type TEXT)");
        Event e;
        e.line = lineNo;
        const auto [ptr, ec] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), e.step);
        // The number must fill the whole word: "12x" parses as 12 but stops before the x and is
        // refused. Values too large for the type are reported through ec.
        if (ec != std::errc() || ptr != words[0].data() + words[0].size() || e.step < 0 || e.step > MAX_STEP)
            refuse(std::string("bad step \"").append(words[0]).append("\""));
        // A name or a typed text is the rest of the line: labels have spaces.
        auto rest = [&]() {
            if (words.size() < 3) return std::string();
            // The words point into line, so subtracting its start gives offsets. Blanks between
            // the words survive: "30 click Play  Now" yields the name with both spaces.
            const size_t from = static_cast<size_t>(words[2].data() - line.data());
            const size_t to = static_cast<size_t>(words.back().data() + words.back().size() - line.data());
            return std::string(line.substr(from, to - from));
        };
        if (click || focus || wait) {
            if (words.size() < 3)
                refuse(focus ? "expected the name of a field after focus" : "expected the name of a button after click or wait");
            (focus ? e.field : e.button) = rest();
            // A wait keeps its name in the same member as a click, so Feed has to test this flag
            // before it looks at the button name.
            e.wait = wait;
            e.down = false;
        } else if (type) {
            // Everything after the one blank that follows "type", leading blanks included.
            e.typing = true;
            // With two blanks after "type", the second belongs to the text. When the line ends
            // right after "type", this offset is one past the end, and the check below avoids a
            // substr that would throw.
            const size_t from = static_cast<size_t>(words[1].data() + words[1].size() - line.data()) + 1;
            e.text = from < line.size() ? std::string(line.substr(from)) : std::string();
            while (!e.text.empty() && (e.text.back() == ' ' || e.text.back() == '\t' || e.text.back() == '\r'))
                e.text.pop_back();
            e.down = false;
        } else if (words[1] == "down")
            e.down = true;
        else if (words[1] == "up")
            e.down = false;
        else if (pointer && words[1] == "move")
            e.down = true;
        else
            refuse(std::string("expected down or up, got \"").append(words[1]).append("\""));
        if (pointer) {
            e.pointer = true;
            for (int i = 0; i < 2; ++i) {
                const std::string w(words[static_cast<size_t>(3 + i)]);
                char* stop = nullptr;
                const float v = std::strtof(w.c_str(), &stop);
                // Refuses trailing characters, as in "3x", and also infinities and NaN, which
                // strtof accepts as numbers.
                if (stop != w.c_str() + w.size() || !std::isfinite(v) || std::fabs(v) > MAX_COORD)
                    refuse(std::string("bad coordinate \"").append(w).append("\""));
                (i == 0 ? e.at.x : e.at.y) = v;
            }
        } else if (!click && !focus && !type && !wait) {
            // The earlier checks leave exactly three words here, so the third one exists.
            e.key = KeyFromName(words[2]);
            if (e.key == qx::KeyCode::None)
                refuse(std::string("unknown key \"").append(words[2]).append("\"; keys are ").append(KeyNames()));
        }
        if (script.events.size() >= MAX_EVENTS) refuse("too many events");
        script.events.push_back(e);
        if (end == text.size()) break;
    }
    // Feed looks only at the front of the queue, so the order by step is required. The sort must
    // be stable: a focus line and a type line on the same step work only in the order written.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const Event& a, const Event& b) { return a.step < b.step; });
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    auto text = qx::Storage::ReadFile(path);
    if (!text) throw std::invalid_argument(std::string("cannot read input script ").append(path));
    return Parse(*text);
}

// Delivers everything due at this step, in order; next remembers the place between calls.
void InputScript::Feed(int64_t step) {
    // held moves the rest of the script later. If a wait at step 10 finds its button on call 13,
    // held is 3, so an event written for step 12 comes at 15.
    while (next < events.size() && events[next].step + held <= step) {
        const Event& e = events[next];
        if (e.wait) {
            // Measured in real time, so the limit does not depend on how fast steps run.
            const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            if (!FindButton(e.button)) {
                // A negative value means no wait is in progress; the first miss starts the clock.
                if (waitSince < 0) waitSince = now;
                if (now - waitSince > MAX_WAIT_SECONDS)
                    throw std::invalid_argument(std::string("input script line ")
                                                    .append(std::to_string(e.line))
                                                    .append(": button \"")
                                                    .append(e.button)
                                                    .append("\" was never shown"));
                // One more step of delay for each call spent waiting. The run's loop adds the same
                // count to its length, so the end of the script is not cut off.
                ++held;
                return;
            }
            // Cleared so that the next wait line gets its full time.
            waitSince = -1;
            ++next;
            continue;
        }
        ++next;
        if (!e.button.empty()) {
            // A click does not wait: the button must be shown at this very step, or the run ends
            // with an error.
            qx::Selectable* button = FindButton(e.button);
            if (!button)
                throw std::invalid_argument(std::string("input script line ")
                                                .append(std::to_string(e.line))
                                                .append(": no button \"")
                                                .append(e.button)
                                                .append("\" is shown"));
            Click(*button);
            continue;
        }
        auto refuse = [&](std::string_view why) {
            throw std::invalid_argument(
                std::string("input script line ").append(std::to_string(e.line)).append(": ").append(why));
        };
        if (!e.field.empty()) {
            qx::InputField* field = FindField(e.field);
            if (!field) refuse(std::string("no field \"").append(e.field).append("\" is shown"));
            field->ActivateInputField();
            // Activation can leave the field without focus, so the result is checked before later
            // typing goes astray.
            if (!field->isFocused()) refuse(std::string("the field \"").append(e.field).append("\" takes no typing"));
            continue;
        }
        if (e.typing) {
            // Typing goes to whichever field has the focus now, whether a focus line or a click
            // gave it. refuse throws, so field is not null below.
            qx::InputField* field = qx::InputField::Focused();
            if (!field || !field->isActiveAndEnabled()) refuse("no field is focused to type into");
            // Selected whole and typed over: the field's own rules take each character.
            field->SetTextWithoutNotify("");
            qx::Input::FeedText(e.text);
            continue;
        }
        if (!e.pointer) {
            qx::Input::FeedKey(e.key, e.down);
            continue;
        }
        // The pointer is finger 0 at a world point, as the main camera shows it now.
        const qx::Camera* cam = qx::Camera::main();
        // Without a main camera there is no way to place the point; the event is used up and
        // skipped without an error.
        if (!cam) continue;
        const qx::Vector3 screen = cam->WorldToScreenPoint({e.at.x, e.at.y, 0});
        // A move was parsed as down, so it arrives as the same finger still pressed at a new
        // point.
        qx::Input::FeedTouch(0, {screen.x, screen.y}, e.down);
    }
}

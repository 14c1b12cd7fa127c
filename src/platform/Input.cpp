/*
 * Turns events that arrive at odd moments into a picture that holds still for one frame. The Feed
 * methods write into one shared State, BeginFrame folds that into downs, ups, scroll, text and
 * touches, and the getters read the result. A fed key therefore shows up after the next
 * BeginFrame, whereas mouse position and acceleration skip that step and are readable at once.
 * There is no locking, so feeding, BeginFrame and reading belong on one thread.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <map>

namespace qx {

bool Input::mouseActsAsTouch = true;

namespace {
// Count sizes the key arrays, so it has to stay the last KeyCode. Idx does no range check, and
// passing Count itself would index past the end.
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct State {
    std::array<bool, kKeys> held{}, wasHeld{}, fedHeld{};
    std::array<bool, kKeys> pressedSinceFrame{}, releasedSinceFrame{};
    std::array<bool, kKeys> down{}, up{};
    Vector2 mouse, lastMouse;
    bool mouseEndNext = false;  // a click shorter than a frame: its Ended comes next frame
    float scroll = 0, fedScroll = 0;
    Vector3 accel;  // zero until a backend with a sensor (or a test) reports one
    std::string text, fedText;
    struct Finger {
        Vector2 pos, lastPos;
        bool fedDown = false, wasDown = false, began = false, ended = false;
        bool endNext = false;  // lifted before the frame that saw it begin: Ended comes next frame
    };
    std::map<int, Finger> fingers;
    std::vector<Touch> touches;
};

State& S() {
    static State s;
    return s;
}

size_t Idx(KeyCode k) { return static_cast<size_t>(k); }

// Buttons other than 0 and 1, negative ones included, count as Mouse2.
KeyCode MouseKey(int button) {
    return button == 0 ? KeyCode::Mouse0 : button == 1 ? KeyCode::Mouse1 : KeyCode::Mouse2;
}
} // namespace

bool Input::GetKey(KeyCode k) { return S().held[Idx(k)]; }
bool Input::GetKeyDown(KeyCode k) { return S().down[Idx(k)]; }
bool Input::GetKeyUp(KeyCode k) { return S().up[Idx(k)]; }
bool Input::anyKey() { return std::any_of(S().held.begin(), S().held.end(), [](bool b) { return b; }); }
bool Input::anyKeyDown() { return std::any_of(S().down.begin(), S().down.end(), [](bool b) { return b; }); }

Vector2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
float Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range gives a default Touch, whose phase reads Began for finger 0, so check
// touchCount first.
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }

Vector3 Input::acceleration() { return S().accel; }
const std::string& Input::inputString() { return S().text; }

void Input::FeedKey(KeyCode k, bool isDown) {
    auto& s = S();
    s.fedHeld[Idx(k)] = isDown;
    // A press and release between two frames still counts as a press and a release.
    if (isDown) s.pressedSinceFrame[Idx(k)] = true;
    else s.releasedSinceFrame[Idx(k)] = true;
}
void Input::FeedMouseMove(Vector2 position) { S().mouse = position; }
void Input::FeedMouseButton(int button, bool isDown) { FeedKey(MouseKey(button), isDown); }
void Input::FeedScroll(float delta) { S().fedScroll += delta; }
void Input::FeedTouch(int fingerId, Vector2 position, bool isDown) {
    // The first event for a finger creates its entry. Comparing with fedDown lets repeated downs
    // count as moves, and a lift for an unknown finger sets no flag and is dropped by BeginFrame.
    auto& f = S().fingers[fingerId];
    f.pos = position;
    if (isDown && !f.fedDown) f.began = true;
    if (!isDown && f.fedDown) f.ended = true;
    f.fedDown = isDown;
}
void Input::FeedAcceleration(Vector3 a) { S().accel = a; }
void Input::FeedText(std::string_view utf8) { S().fedText += utf8; }

void Input::BeginFrame() {
    auto& s = S();
    for (size_t i = 0; i < kKeys; ++i) {
        bool was = s.held[i];
        // A tap within one frame has was and fedHeld false but pressedSinceFrame true, so down and
        // up both come out true while held stays false.
        s.down[i] = (!was && s.fedHeld[i]) || (s.pressedSinceFrame[i] && !was);
        // Reads down[i], so the line above has to run first.
        s.up[i] = (was && !s.fedHeld[i]) || (s.releasedSinceFrame[i] && (was || s.down[i]) && !s.fedHeld[i]);
        s.held[i] = s.fedHeld[i];
        s.pressedSinceFrame[i] = s.releasedSinceFrame[i] = false;
    }
    s.scroll = s.fedScroll;
    s.fedScroll = 0;
    s.text = std::move(s.fedText);
    // A moved-from string has unspecified content, so it is emptied before new text is appended.
    s.fedText.clear();

    s.touches.clear();
    bool anyReal = false;
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        auto& f = it->second;
        Touch t;
        t.fingerId = it->first;
        t.position = f.pos;
        // A new finger has no earlier position, so its delta is zero.
        t.deltaPosition = f.wasDown ? f.pos - f.lastPos : Vector2{};
        bool show = true;
        // Tested before the other cases: a finger tapped within one frame is Began now and,
        // through endNext, Ended on the following frame, so game code gets to see both phases.
        if (f.endNext) {
            t.phase = TouchPhase::Ended;
            f.endNext = false;
        } else if (f.began && !f.wasDown) {
            t.phase = TouchPhase::Began;
            if (!f.fedDown) f.endNext = true;
        } else if (!f.fedDown && (f.wasDown || f.ended)) {
            t.phase = TouchPhase::Ended;
        } else if (f.fedDown) {
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        } else {
            show = false;
        }
        if (show) {
            s.touches.push_back(t);
            anyReal = true;
        }
        f.wasDown = f.fedDown && t.phase != TouchPhase::Ended;
        f.lastPos = f.pos;
        f.began = f.ended = false;
        // Erases fingers that have shown Ended or had nothing to show; endNext keeps a short tap
        // in the map until its Ended is out.
        if (!f.fedDown && !f.endNext && (!show || t.phase == TouchPhase::Ended)) it = s.fingers.erase(it);
        else ++it;
    }
    // The mouse stands in when no finger was shown this frame, using the key results computed
    // above.
    if (!anyReal && mouseActsAsTouch) {
        bool held = s.held[Idx(KeyCode::Mouse0)], down = s.down[Idx(KeyCode::Mouse0)], up = s.up[Idx(KeyCode::Mouse0)];
        if (held || down || up || s.mouseEndNext) {
            Touch t;
            t.fingerId = 0;
            t.position = s.mouse;
            t.deltaPosition = down ? Vector2{} : s.mouse - s.lastMouse;
            if (s.mouseEndNext) {
                t.phase = TouchPhase::Ended;
                s.mouseEndNext = false;
            } else if (down) {
                t.phase = TouchPhase::Began;
                s.mouseEndNext = up && !held;
            } else {
                t.phase = up ? TouchPhase::Ended
                             : (t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved);
            }
            s.touches.push_back(t);
        }
    }
    s.lastMouse = s.mouse;
}

// Drops held keys and fingers without reporting ups or Ended; mouseActsAsTouch lies outside State
// and keeps its value.
void Input::Reset() { S() = State{}; }

} // namespace qx

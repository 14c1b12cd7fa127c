#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace qx {

// Keys the game reads; the window backend maps its key codes onto these.
enum class KeyCode {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Delete, Tab, LeftShift, RightShift, LeftControl, RightControl,
    LeftAlt, RightAlt, UpArrow, DownArrow, LeftArrow, RightArrow, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Plus, Minus, Mouse0, Mouse1, Mouse2,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels from the bottom-left corner
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Input state of the current frame. The backend (or a test script) feeds events between frames;
// BeginFrame turns them into this frame's downs, ups and touch phases.
class Input {
public:
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKey();
    static bool anyKeyDown();

    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static float mouseScrollDelta();

    // Real touches, or the left mouse button acting as finger 0 when there are none.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Device tilt (gravity direction, x and y in -1..1); zero where there is no sensor, as on the
    // desktop.
    static Vector3 acceleration();
    // Text typed since the last frame (UTF-8).
    static const std::string& inputString();

    // ---- fed by the backend or by tests
    static void FeedKey(KeyCode k, bool down);
    static void FeedMouseMove(Vector2 position);
    static void FeedMouseButton(int button, bool down);
    static void FeedScroll(float delta);
    static void FeedTouch(int fingerId, Vector2 position, bool down);  // down=false lifts it
    static void FeedAcceleration(Vector3 a);
    static void FeedText(std::string_view utf8);
    // Start of a frame: applies what was fed since the last one.
    static void BeginFrame();
    static void Reset();
    static bool mouseActsAsTouch;  // desktop: the mouse is finger 0
};

} // namespace qx

#pragma once
#include <memory>
#include <string>

namespace qx {

// The device's on-screen keyboard as game code opens it for a line of text (chat, a floor
// number). While one is open the backend shows the device keyboard; its typing arrives as the
// usual typed text and keys, which fill the open keyboard once a frame: Return finishes it (Done),
// Escape cancels it. Opening another one cancels the one before. On a desktop the hardware
// keyboard types into it the same way.
class ScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled };

    std::string text;
    int characterLimit = 0;  // code points, 0 = none
    bool multiline = false;

    static std::shared_ptr<ScreenKeyboard> Open(std::string text = "", bool multiline = false, int characterLimit = 0);
    // The open keyboard, or null.
    static ScreenKeyboard* current();
    // Whether the device keyboard should be up: a keyboard is open, or a focused text box asks.
    static bool requested();
    // Takes this frame's typing; the event system calls it once a frame, further calls do nothing.
    static void Pump();
    // Whether an open keyboard took this frame's typing (so nothing else acts on it).
    static bool tookTyping();

    Status status() const { return state; }
    bool active() const { return state == Status::Visible; }
    void Close(Status how = Status::Canceled);

private:
    Status state = Status::Visible;
};

} // namespace qx

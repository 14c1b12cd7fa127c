// Built only with the window backend.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/sdl/SdlBackend.h"

using namespace qx;

namespace {
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
SDL_Event Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}
} // namespace

// Window events reach the game's input state in the frame that follows them.
TEST(SdlInput, KeysMouseTextAndTouchesArriveInTheNextFrame) {
    Input::Reset();
    Engine engine;
    SdlOptions o;
    o.width = 200;
    o.height = 100;
    o.hidden = true;
    o.renderer = SdlOptions::RendererKind::Software;
    SdlBackend backend(engine, o);
    ASSERT_TRUE(backend.ok()) << backend.Error();
    backend.Attach();

    Push(Key(SDL_KEYDOWN, SDLK_a));
    Push(Key(SDL_KEYDOWN, SDLK_LEFT));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 50;
    motion.motion.y = 10;  // 10 from the top is 90 from the bottom
    Push(motion);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ж");
    Push(text);
    backend.Frame(1.f / 60.f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_EQ(Input::mousePosition(), (Vector2{50, 90}));
    EXPECT_EQ(Input::inputString(), "ж");

    Push(Key(SDL_KEYUP, SDLK_a));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    Push(finger);
    backend.Frame(1.f / 60.f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // the device's finger ids become small numbers
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50, 50}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // F11 switches full screen; closing the window asks the loop to stop.
    Push(Key(SDL_KEYDOWN, SDLK_F11));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    backend.Frame(1.f / 60.f);
    EXPECT_TRUE(Screen::fullScreen);
    EXPECT_TRUE(backend.quitRequested());
    Screen::fullScreen = false;
    backend.Detach();
    Input::Reset();
}

#endif

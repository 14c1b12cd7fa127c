/*
 * Steps through a list of sprites on a timer. Awake chooses the sprite renderer or, failing that,
 * the interface image; Update counts the timer down, shows sprite i and then moves i by dir. Play
 * restarts from the first sprite, while SetActive pauses and resumes without touching i or the
 * timer.
 */
#include "foundation/MyAnimationScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(MyAnimationScr) {
    r.field("speed", &MyAnimationScr::speed)
        .field("onAwake", &MyAnimationScr::onAwake)
        .field("mode", &MyAnimationScr::mode)
        .field("goQueue", &MyAnimationScr::goQueue)
        .field("dir", &MyAnimationScr::dir)
        .field("i", &MyAnimationScr::i)
        .method("Play", &MyAnimationScr::Play)
        .method("SetActive", &MyAnimationScr::SetActive)
        .method("SetDirection", &MyAnimationScr::SetDirection)
        .method("Disable", &MyAnimationScr::Disable)
        .method("DoSomething", &MyAnimationScr::DoSomething);
}

void MyAnimationScr::Awake() {
    isActive = onAwake;
    timer = speed;
    sr = GetComponent<qx::SpriteRenderer>();
    if (!sr) {
        isSr = false;
        image = GetComponent<qx::Image>();
    }
}

void MyAnimationScr::Update() {
    if (!isActive || goQueue.empty()) return;
    timer -= qx::Time::deltaTime;
    if (timer >= 0) return;
    // The overshoot is dropped, not carried over, so a long frame shows one sprite and skips none.
    timer = speed;
    const int n = static_cast<int>(goQueue.size());
    // Brings an index from content or a changed queue into range. Adding n is needed because %
    // keeps the sign: with n = 5, -2 becomes 3 and 7 becomes 2.
    if (i < 0 || i >= n) i = ((i % n) + n) % n;
    const auto& sprite = goQueue[static_cast<size_t>(i)];
    if (isSr && sr) sr->sprite = sprite;
    else if (image) image->sprite = sprite;
    i += dir;
    if (i >= 0 && i < n) return;
    // Passing an end jumps to the opposite end without keeping the remainder: with n = 5 and dir
    // 2, i goes from 4 to 6 and then to 0.
    i = i >= n ? 0 : n - 1;
    // Mode 1 plays once: off right after the last sprite showed.
    if (mode == 1) gameObject()->SetActive(false);
}

void MyAnimationScr::Play() {
    gameObject()->SetActive(true);
    i = 0;
    timer = speed;
    isActive = true;
}

void MyAnimationScr::SetDirection(int value) {
    // Reversing also resets the step size to one, so a dir of 3 becomes -1.
    if (value != 0) dir = value;
    else dir = dir <= 0 ? 1 : -1;
}

void MyAnimationScr::Disable() { gameObject()->SetActive(false); }

#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/UIEvents.h"

namespace qx {
class Animator;
class AudioSource;
class Image;
class AnalogGlitch;
class ChromaticAberration;
class VhsDistortion;
} // namespace qx

// The story's opening: the player's robot takes a software update. The picture starts badly
// broken, a plug-in is found, the dial fills halfway by itself and the player turns it the rest of
// the way, clockwise; the update button refuses until the dial is full, then swaps the old robot
// parts for new ones and brings the hero in. A chapter continued from a save skips to the end.
class EnterAnimScr : public qx::Component {
public:
    // States: 0 start, 1 the dial fills by itself, 2 waiting for the turn, 3 the dial is full.
    static constexpr int START = 0, AUTO_FILL = 1, WAIT_DRAG = 2, FULL = 3;

    qx::Ref<qx::Animator> anim;
    qx::Ref<qx::GameObject> updBtn, circle, nrt, help;
    qx::Ref<qx::GameObject> b1, b2, b3, b4, newB;
    qx::Ref<qx::GameObject> oldb, hero, spawner, blackBtn, soundB, whiteSound, doneSound;
    qx::Ref<qx::Image> bimg;
    int state = START;
    float timer = 0;
    qx::Ref<qx::ChromaticAberration> cfp;
    qx::Ref<qx::VhsDistortion> cfptv;
    qx::Ref<qx::AnalogGlitch> analogGlitch;
    float showBtnTime = 4.5f;
    qx::Ref<qx::AudioSource> soundFirst, foundPlugIn, notReadySound, loadSound, clickSound;
    float t2 = 0;
    float tt = 4;
    float oldFillAmount = 0;
    int checkFA = 5;
    float oldt = 0, tan = 0;
    float del2 = 0.5f;
    float speedUpdateByDrag = 0.007f;
    // Scene settings for the update's finish.
    float vhsTime = 1;           // how long the worn-tape look flashes
    float fadeStep = 0.002f;     // volume per physics step of the fades
    qx::Color doneColor{182 / 255.f, 1.f, 192 / 255.f, 1.f};
    std::vector<qx::Ref<qx::GameObject>> hideWithUpdate;  // more of the scene's update to hide with it
    bool updated = false;        // the update ran (it runs once)

    void Start() override;
    void Update() override;

    void ShowButton();
    void ShowButton1();
    void disab();
    void Fill(float f);
    // A drag on the dial, at the pointer where it is now.
    void DragLoad();
    void DragLoadAt(qx::Vector2 pointer);
    void UpdateRobot();
    void LoadUpdateRobot();
    void createHero();

    // What the glitch is set to, for all four of its intensities.
    float Glitch() const { return glitch; }

private:
    void SetGlitch(float v);
    float glitch = 1;
};

// An interface element that fires its event on every drag event it takes, from the first pixel.
class DragEventScr : public qx::Component, public qx::IDragHandler {
public:
    qx::SceneEvent<> onDrag;
    bool dragsAtOnce() const override { return true; }
    void OnDrag(qx::PointerEventData& e) override;
};

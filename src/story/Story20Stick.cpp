/*
 * Carries a box to its place as a chain of coroutine moves, where the end of one starts the next.
 * Enabling the object begins it: OnEnable, StickIn, MoveAll, StickOut, GoUp, and at last MoveDone
 * on the spider. The moves share one base speed, which Awake must have scaled first, and heldType
 * carries the box's body type from MoveAll to StickOut.
 */
#include "story/Story20Stick.h"

#include "foundation/MyCoroutine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "story/SpiderAnimScr.h"

using StoryOnly::Story20Stick;

QX_COMPONENT(Story20Stick) {
    r.field("spiderAnimScr", &Story20Stick::spiderAnimScr)
        .field("target", &Story20Stick::target)
        .field("leftStick", &Story20Stick::leftStick)
        .field("rightStick", &Story20Stick::rightStick)
        .field("placeForTarget", &Story20Stick::placeForTarget)
        .field("speed", &Story20Stick::speed)
        .field("leftClosed", &Story20Stick::leftClosed)
        .field("rightClosed", &Story20Stick::rightClosed)
        .field("leftOpen", &Story20Stick::leftOpen)
        .field("rightOpen", &Story20Stick::rightOpen)
        .field("flyUp", &Story20Stick::flyUp)
        .method("StickIn", &Story20Stick::StickIn)
        .method("MoveAll", &Story20Stick::MoveAll)
        .method("StickOut", &Story20Stick::StickOut)
        .method("GoUp", &Story20Stick::GoUp);
}

namespace StoryOnly {

void Story20Stick::Awake() {
    // Turns units a second into units a physics step: with a step of 0.02 seconds, 2 becomes 0.04.
    // The flag keeps the speed from being scaled twice.
    if (!perStep) speed *= qx::Time::fixedDeltaTime;
    perStep = true;
}

void Story20Stick::OnEnable() {
    if (!target) {
        qx::Log::Warning("Story20Stick on " + gameObject()->name + ": nothing to carry");
        return;
    }
    StartCoroutine(MyCoroutine::MoveTransform(transform(), target->position(), 3 * speed, false, [this] { StickIn(); }));
}

void Story20Stick::StickIn() {
    // Only the right claw reports its arrival, so MoveAll runs once, not once for each claw. By
    // default both claws travel 0.5 units from open to closed, so they arrive together. Without a
    // right claw the chain goes on at once.
    if (leftStick) StartCoroutine(MyCoroutine::MoveTransform(leftStick, leftClosed, speed, true));
    if (rightStick) StartCoroutine(MyCoroutine::MoveTransform(rightStick, rightClosed, speed, true, [this] { MoveAll(); }));
    else MoveAll();
}

void Story20Stick::MoveAll() {
    // Without a box or a place for it the chain ends here, with the claws closed.
    if (!target || !placeForTarget) return;
    // Held in the claws, the box is the grabber's to move: its own body waits until it is let go,
    // or gravity would drag it along the ground and the move would never arrive.
    if (auto* body = target->gameObject()->GetComponent<qx::Rigidbody2D>()) {
        // The type is read before it is overwritten, so that StickOut can give it back. The
        // velocity is cleared too, because a kinematic body still drifts with the velocity it has.
        heldType = static_cast<int>(body->bodyType());
        body->SetBodyType(qx::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
    }
    // Both ends are read before either move starts, so the grabber's shift is the box's whole way.
    // A box going from (10, 0) to (14, 3) shifts the grabber by (4, 3); equal distance and speed
    // keep the two together.
    const qx::Vector3 from = target->position(), to = placeForTarget->position();
    StartCoroutine(MyCoroutine::MoveTransform(target, to, 2 * speed, false, [this] { StickOut(); }));
    // The grabber goes with what it carries, so it flies up from above the spot.
    StartCoroutine(MyCoroutine::MoveTransform(transform(), transform()->position() + (to - from), 2 * speed, false));
}

void Story20Stick::StickOut() {
    if (heldType >= 0 && target)
        if (auto* body = target->gameObject()->GetComponent<qx::Rigidbody2D>())
            body->SetBodyType(static_cast<qx::RigidbodyType2D>(heldType));
    // Back to -1, which means no body type is waiting to be restored.
    heldType = -1;
    if (leftStick) StartCoroutine(MyCoroutine::MoveTransform(leftStick, leftOpen, speed, true));
    if (rightStick) StartCoroutine(MyCoroutine::MoveTransform(rightStick, rightOpen, speed, true, [this] { GoUp(); }));
    else GoUp();
}

void Story20Stick::GoUp() {
    // The height is measured from the box, or from the grabber itself if there is none.
    const qx::Vector3 above = (target ? target->position() : transform()->position()) + qx::Vector3{0, flyUp, 0};
    StartCoroutine(MyCoroutine::MoveTransform(transform(), above, 5 * speed, false, [this] {
        if (SpiderAnimScr* s = spiderAnimScr.get()) s->MoveDone();
    }));
}

} // namespace StoryOnly

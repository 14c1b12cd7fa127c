/*
 * Drives a piston's tile between the frame's two markers and works out the displacement its riders
 * get. In a stroke, each FixedUpdate applies the position computed one step earlier, computes the
 * next and publishes the difference. Arrivals and delayed calls advance the state, and SetState
 * passes 2, 3 and 4 on to the frame. After the last pause RefreshMotherState lets the frame decide
 * on another stroke.
 */
#include "world/MoveAndBackTile.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveAndBack.h"

QX_COMPONENT(MoveAndBackTile) {
    r.base<MoveTileScr>()
        .field("sr_state", &MoveAndBackTile::sr_state)
        .field("click", &MoveAndBackTile::click)
        .field("woop", &MoveAndBackTile::woop)
        .method("SetState", &MoveAndBackTile::SetState)
        .method("SetState3", &MoveAndBackTile::SetState3)
        .method("RefreshMotherState", &MoveAndBackTile::RefreshMotherState)
        .method("StopWoop", &MoveAndBackTile::StopWoop)
        .method("Refresh", &MoveAndBackTile::Refresh);
}

namespace {
constexpr float kPause = 1;
constexpr float kFadeOut = 0.05f;
} // namespace

void MoveAndBackTile::Init() {
    initialised = true;
    startPos = transform()->localPosition();
    state = 0;
    qx::Transform* parent = transform()->parent();
    // Without a frame above it the tile has no markers to move to and stays where it is.
    mother = parent ? parent->gameObject()->GetComponent<MoveAndBack>() : nullptr;
    speed = mother ? mother->speed : 0;
    nowDelta = worldDelta = {};
    oldV = newPos = startPos;
}

// With 0.05 to go and a maxDelta of 0.1, this call sets newPos to the target but returns false;
// the next call finds the tile there and returns true.
bool MoveAndBackTile::MoveTo(qx::Vector3 target, float maxDelta) {
    const qx::Vector3 current = transform()->localPosition();
    newPos = qx::Vector3::MoveTowards(current, target, maxDelta);
    // Arrival is seen from where the tile stood before this move: one step after it got there.
    return (current - target).magnitude() < 0.00001f;
}

void MoveAndBackTile::Publish() {
    nowDelta = newPos - oldV;
    oldV = newPos;
    worldDelta = ParentToWorld(nowDelta);
}

void MoveAndBackTile::FixedUpdate() {
    if (state == 0) return;
    transform()->SetLocalPosition(newPos);
    MoveAndBack* frame = mother.get();
    const float dt = qx::Time::fixedDeltaTime;
    if (state == 1 && frame && frame->endTr) {
        const float s = frame->speed;
        // Gains a twentieth of the frame's speed per physics step: for 5 that is 0.25, so full
        // speed takes 20 steps.
        speed = qx::Mathf::MoveTowards(speed, s, s / 20);
        if (MoveTo(frame->endTr->localPosition(), speed * dt)) SetState(2);
    } else if (state == 3 && frame && frame->startTr) {
        // The way back does not change speed, so it runs at half of what the way out reached: 5
        // gives 2.5.
        if (MoveTo(frame->startTr->localPosition(), speed * dt * 0.5f)) SetState(4);
    }
    // In the pauses newPos equals oldV, so this publishes zero.
    Publish();
}

void MoveAndBackTile::SetState(int state_f) {
    state = state_f;
    qx::AudioSource* w = woop.get();
    if (MyFunc::IsPlaySound(transform())) {
        if (state_f == 1) {
            if (click) click->Play();
            if (w) {
                w->volume = 1;
                w->pitch = 1;
                w->Play();
            }
        } else if (state_f == 3) {
            if (w) w->volume = 1;
            if (click) click->Play();
            if (w) {
                w->pitch = 0.5f;
                w->Play();
            }
        }
    }
    if (state_f == 0 || state_f == 2 || state_f == 4) {
        // The fade-out runs whether or not the sound was started.
        if (w) w->volume = 0;
        Invoke("StopWoop", kFadeOut);
    }
    MoveAndBack* frame = mother.get();
    switch (state_f) {
    case 2:
        nowDelta = worldDelta = {};
        Invoke("SetState3", kPause);
        if (frame) frame->SetState(2);
        break;
    case 1:
        // Each stroke speeds up from rest.
        speed = 0;
        break;
    case 3:
        if (frame) frame->SetState(3);
        break;
    case 4:
        Invoke("RefreshMotherState", kPause);
        nowDelta = worldDelta = {};
        if (frame) frame->SetState(4);
        break;
    default:
        break;
    }
    ShowState();
}

void MoveAndBackTile::ShowState() {
    auto* sr = GetComponent<qx::SpriteRenderer>();
    // A state without a sprite of its own keeps the one already shown.
    if (!sr || state < 0 || state >= static_cast<int>(sr_state.size())) return;
    if (sr_state[static_cast<size_t>(state)]) sr->sprite = sr_state[static_cast<size_t>(state)];
}

void MoveAndBackTile::StopWoop() {
    if (qx::AudioSource* w = woop.get()) w->Stop();
}

void MoveAndBackTile::RefreshMotherState() {
    // Must precede the call to the frame, which may start a new stroke on this tile at once; a
    // later reset would wipe that out.
    state = 0;
    if (qx::AudioSource* w = woop.get()) {
        w->Stop();
        w->volume = 0;
    }
    if (MoveAndBack* frame = mother.get()) frame->RefreshState();
}

void MoveAndBackTile::Refresh() {
    // A restart may come before Awake, when startPos is not yet taken.
    if (!initialised) Init();
    transform()->SetLocalPosition(startPos);
    newPos = oldV = startPos;
    StopWoop();
    state = 0;
    speed = 0;
    SetState(0);
    // Comes after SetState(0), which queues StopWoop itself. It also drops a pending end of a
    // pause, which would push the reset tile into a stroke. The frame's new stroke starts below,
    // so nothing of it is cancelled.
    CancelInvoke();
    nowDelta = worldDelta = {};
    // The frame may have been mid-stroke: left so, it would wait for a tile that never comes back
    // and ignore every activation. It starts over, at once when it is still switched on.
    if (MoveAndBack* frame = mother.get()) {
        frame->state = 0;
        if (frame->isActive) frame->SetState(1);
    }
}

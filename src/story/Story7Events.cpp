/*
 * Runs the timed steps around the lift and the chapter's end, plus three small scene helpers. An
 * entry method books its next step with Invoke under a name that is also registered as a method
 * below, so renaming one means changing both. The counter books itself again after each addition,
 * the wall polls its target until it has opened, and the bot answers a static event that it has to
 * leave when destroyed.
 */
#include "story/Story7Events.h"

#include <charconv>
#include <string>

#include "foundation/MyCoroutine.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "presentation/CameraFollowScr.h"
#include "world/ElevatorScr.h"
#include "world/bots/BotMove.h"
#include "world/bots/BotType.h"

QX_COMPONENT(Story7Events) {
    r.field("elevator", &Story7Events::elevator)
        .field("backDoor", &Story7Events::backDoor)
        .field("endPlace", &Story7Events::endPlace)
        .field("openDelay", &Story7Events::openDelay)
        .field("endDelay", &Story7Events::endDelay)
        .method("ElevatorIsComing", &Story7Events::ElevatorIsComing)
        .method("OpenElevator", &Story7Events::OpenElevator)
        .method("GoEnd", &Story7Events::GoEnd)
        .method("NextChapt", &Story7Events::NextChapt)
        .method("BackDoorDown", &Story7Events::BackDoorDown);
}

QX_COMPONENT(Story7Text) {
    r.field("time", &Story7Text::time).field("N", &Story7Text::N).method("AddN", &Story7Text::AddN);
}

QX_COMPONENT(Story7WallStart) {
    r.field("target", &Story7WallStart::target)
        .field("wall", &Story7WallStart::wall)
        .field("sr", &Story7WallStart::sr)
        .field("xx", &Story7WallStart::xx)
        .field("flag", &Story7WallStart::flag);
}

QX_COMPONENT(Story7BotJump) {
    r.field("bm", &Story7BotJump::bm).method("Jump", &Story7BotJump::Jump);
}

void Story7Events::ElevatorIsComing() {
    Invoke("OpenElevator", openDelay);
}

void Story7Events::OpenElevator() {
    if (!elevator) return;
    elevator->SetRightDoor(false);
    elevator->SetLeftDoor(false);
    elevator->SetElevator(false);
}

// The win is booked even when there is no camera to move, so the chapter still ends after
// endDelay.
void Story7Events::GoEnd() {
    if (CameraFollowScr* cam = CameraFollowScr::instance.get()) cam->moveToPlace(endPlace.x, endPlace.y);
    Invoke("NextChapt", endDelay);
}

void Story7Events::NextChapt() {
    if (GameScr* gs = GameScr::instance.get()) gs->Win(-1);
}

namespace {
// Returns a pointer to the label's own string, so writing through it changes the label itself. A
// TextMesh is taken before a Text; null means the object has neither.
std::string* LabelText(qx::Component& c) {
    if (auto* mesh = c.GetComponent<qx::TextMesh>()) return &mesh->text;
    if (auto* text = c.GetComponent<qx::Text>()) return &text->text;
    return nullptr;
}
} // namespace

void Story7Text::Awake() {
    if (const std::string* label = LabelText(*this)) {
        const char* end = label->data() + label->size();
        int64_t read = 0;
        auto [at, err] = std::from_chars(label->data(), end, read);
        // Both tests are needed: from_chars stops at the first character it cannot use, so "12a"
        // reads as 12 but leaves at short of end. A refused label leaves N as it was.
        if (err == std::errc() && at == end) N = read;
        else qx::Log::Warning("Story7Text: label of " + gameObject()->name + " holds no whole number: " + *label);
    }
    Invoke("AddN", time);
}

void Story7Text::Write() {
    if (std::string* label = LabelText(*this)) *label = std::to_string(N);
}

void Story7Text::AddN() {
    N += qx::Random::Range(1, 10);
    Write();
    Invoke("AddN", time);
}

void Story7WallStart::Update() {
    // The test is strict: a target exactly at xx opens nothing yet. Once flag is set, Update ends
    // here, so the fade is not started again.
    if (flag || !target || target->localPosition().x <= xx) return;
    flag = true;
    if (sr) StartCoroutine(MyCoroutine::ChangeAlpha(sr, 0.f, 1.f / 60.f));
    if (wall) wall->SetActive(false);
}

void Story7BotJump::Awake() {
    if (!bm)
        if (auto* type = GetComponent<BotType>()) bm = type->GetBotMove();
    qx::Ref<Story7BotJump> self = this;
    upListener = GameUIScr::OnUp.AddListener([self](bool isDown) {
        if (self) self->Jump(isDown);
    });
}

void Story7BotJump::OnDestroy() {
    GameUIScr::OnUp.RemoveListener(upListener);
}

// The argument is ignored, so a press and a release both end in downUp. The lookup is repeated
// here for a bot whose mover was not found in Awake.
void Story7BotJump::Jump(bool) {
    if (!bm)
        if (auto* type = GetComponent<BotType>()) bm = type->GetBotMove();
    if (bm) bm->downUp();
}

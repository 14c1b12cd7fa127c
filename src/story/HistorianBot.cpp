/*
 * Moves the robot after the hero and opens or closes its dialogue by distance. The trigger
 * callbacks decide when to call Show and Hide, which hand this object to the shared dialog box and
 * to the use control. The IDialog methods then supply lines, faces and the current step. The step
 * is shared state: AddStep advances it, while SetStep, ShowDialogStep, RechangeDialog and StopUse
 * set it from outside the normal flow.
 */
#include "story/HistorianBot.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Dialog.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "story/LocalHero.h"

QX_COMPONENT(HistorianBot) {
    r.field("text", &HistorianBot::text)
        .field("isKey", &HistorianBot::isKey)
        .field("faceId", &HistorianBot::faceId)
        .field("dialogFaceSpr", &HistorianBot::dialogFaceSpr)
        .field("frontFaceSpr", &HistorianBot::frontFaceSpr)
        .field("step", &HistorianBot::step)
        .field("goStep", &HistorianBot::goStep)
        .field("someGo", &HistorianBot::someGo)
        .field("blockDialog", &HistorianBot::blockDialog)
        .field("freezeStep", &HistorianBot::freezeStep)
        .field("robot", &HistorianBot::robot)
        .field("face", &HistorianBot::face)
        .field("minMaxX", &HistorianBot::minMaxX)
        .field("speed", &HistorianBot::speed)
        .field("distForText", &HistorianBot::distForText)
        .field("showDialogEvent", &HistorianBot::showDialogEvent)
        .field("dialogHide", &HistorianBot::dialogHide)
        .method("normFace", &HistorianBot::normFace)
        .method("StopUse", &HistorianBot::StopUse)
        .method("SetStep", &HistorianBot::SetStep)
        .method("SetText", &HistorianBot::SetText)
        .method("SetFace", &HistorianBot::SetFace)
        .method("ShowDialogStep", &HistorianBot::ShowDialogStep);
}

namespace {
// Null while there is no game interface, so callers check before use.
Dialog* Box() {
    GameUIScr* ui = GameUIScr::instance.get();
    return ui ? ui->GetDialog() : nullptr;
}
} // namespace

// With isKey set, the lines are keys and are replaced by their translations here, a line "a" being
// looked up as "historian_a".
void HistorianBot::Awake() {
    if (isKey)
        for (auto& line : text)
            line = qx::Localization::GetText(std::string(KEY_PREFIX).append(line));
    BuildFaces();
    // The area spans the robot's range, a tile beyond each end.
    if (auto* box = GetComponent<qx::BoxCollider2D>()) {
        // For a range of 0 to 4 the box is 6 wide and centred on 2, so it covers -1 to 5.
        box->SetSize({minMaxX.y - minMaxX.x + 2, 1});
        box->SetOffset({(minMaxX.x + minMaxX.y) / 2, -0.3f});
    }
}

// Both lists keep one entry per faceId, null where the number has no picture, so a line number
// indexes all three alike.
void HistorianBot::BuildFaces() {
    faceMas.clear();
    frontFaceMas.clear();
    for (int id : faceId) {
        faceMas.push_back(FaceAt(dialogFaceSpr, id));
        frontFaceMas.push_back(FaceAt(frontFaceSpr, id));
    }
}

std::shared_ptr<qx::Sprite> HistorianBot::FaceAt(const std::vector<std::shared_ptr<qx::Sprite>>& list,
                                                 int index) const {
    // A face number beyond the scene's pictures shows none rather than reading past them.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

void HistorianBot::OnTriggerStay2D(qx::Collider2D* other) {
    HeroScr* hero = LocalHero(other);
    // Without the step check, a hero with two colliders inside would move the robot twice as fast
    // and halve the pause after a talk.
    if (!hero || lastStep == qx::Time::fixedStepCount) return;
    lastStep = qx::Time::fixedStepCount;
    if (dialogBlockTimer > 0) {
        dialogBlockTimer -= qx::Time::fixedDeltaTime;
        return;
    }
    const qx::Vector3 at = hero->getPos();
    if (robot) {
        const qx::Vector3 home = transform()->position();
        const qx::Vector3 now = robot->position();
        // The range is measured from this object, which stays put while the robot moves. With home
        // at 10 and a range of -1 to 1, a hero at 14 gives a goal of 11. The clamp needs minMaxX.x
        // to be no greater than minMaxX.y.
        const qx::Vector3 goal{std::clamp(at.x, home.x + minMaxX.x, home.x + minMaxX.y), now.y, 0};
        // The speed is a distance per physics step, not per second.
        robot->SetPosition(qx::Vector3::MoveTowards(now, goal, speed));
    }
    const qx::Vector3 figure = robot ? robot->position() : transform()->position();
    if (qx::Vector3::Distance(at, figure) < distForText) {
        if (!isActive) {
            isActive = true;
            // The limit widens while talking: a hero 1.7 away does not start a talk but does not
            // end one either.
            distForText = KEEP_DIST;
            Show();
        }
    } else if (isActive) {
        isActive = false;
        distForText = TALK_DIST;
        Hide();
    }
}

// Leaving the area ends a talk whatever the distance. The flag is read before it is cleared, so
// Hide, with its event and pause, runs only if a talk was on.
void HistorianBot::OnTriggerExit2D(qx::Collider2D* other) {
    if (!LocalHero(other)) return;
    const bool was = isActive;
    isActive = false;
    distForText = TALK_DIST;
    if (was) Hide();
}

void HistorianBot::Show() {
    if (Dialog* box = Box()) box->ShowDialog(this);
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetUse(this);
}

void HistorianBot::Hide() {
    Dialog* box = Box();
    // Another speaker may have taken over the box; its dialogue must stay open.
    if (box && box->GetDialog() == this) box->Hide(this);
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->RemoveUse(this);
    dialogHide.Invoke(step);
    // This runs down only in OnTriggerStay2D, so it stands still while the hero is outside the
    // area.
    dialogBlockTimer = BLOCK_TIME;
}

std::optional<std::vector<std::shared_ptr<qx::Sprite>>> HistorianBot::GetFace() {
    if (goStep > 0 && goStep == step && someGo) someGo->SetActive(true);
    if (faceMas.empty()) return std::nullopt;
    return faceMas;
}

// A line without a face entry leaves the present picture; an entry that is null clears it.
void HistorianBot::ShowId(int line) {
    if (line >= 0 && line < static_cast<int>(faceId.size()) && line < static_cast<int>(frontFaceMas.size()) &&
        face)
        face->sprite = frontFaceMas[static_cast<size_t>(line)];
}

// Returns -1 once the step is past the last line. For a valid line it cancels the pending face
// reset, which would otherwise change the face in the middle of a new talk.
int HistorianBot::GetDialogStep() {
    if (step < 0 || step >= static_cast<int>(text.size())) return -1;
    CancelInvoke("normFace");
    return step;
}

// Listeners get the line being left, before the step moves. A positive blockDialog is a ceiling:
// at 3, step 2 goes to 3 and step 3 stays at 3. Zero or less sets no limit.
void HistorianBot::AddStep() {
    showDialogEvent.Invoke(step);
    step = blockDialog > 0 && blockDialog < step + 1 ? blockDialog : step + 1;
}

void HistorianBot::DialogEnd() {
    if (someGo) someGo->SetActive(false);
    // With freezeStep the last face stays on the robot.
    if (!freezeStep) Invoke("normFace", FACE_BACK_TIME);
}

void HistorianBot::normFace() {
    if (face && !frontFaceSpr.empty()) face->sprite = frontFaceSpr.front();
}

// Starts the dialogue over from its first line.
void HistorianBot::StopUse() {
    step = 0;
    Show();
}

// Here a key is looked up as given, without the prefix that Awake and RechangeDialog add. Lines
// can be replaced but not added.
void HistorianBot::SetText(const std::string& value, int line, bool key) {
    if (line < 0 || line >= static_cast<int>(text.size())) return;
    text[static_cast<size_t>(line)] = key ? qx::Localization::GetText(value) : value;
}

// The lists may be shorter than the text, so they grow to reach the line; entries skipped on the
// way get face number 0 and null pictures.
void HistorianBot::SetFace(int faceIndex, int line) {
    if (line < 0 || line >= static_cast<int>(text.size())) return;
    const auto at = static_cast<size_t>(line);
    if (faceId.size() <= at) faceId.resize(at + 1, 0);
    if (faceMas.size() <= at) faceMas.resize(at + 1);
    if (frontFaceMas.size() <= at) frontFaceMas.resize(at + 1);
    faceId[at] = faceIndex;
    faceMas[at] = FaceAt(dialogFaceSpr, faceIndex);
    frontFaceMas[at] = FaceAt(frontFaceSpr, faceIndex);
}

// The event fires even when nothing is shown. With show false, the box is refreshed only if it is
// already open.
void HistorianBot::ShowDialogStep(int line, bool show) {
    step = line;
    showDialogEvent.Invoke(line);
    Dialog* box = Box();
    if (show || (box && box->isShow())) Show();
}

void HistorianBot::RechangeDialog(const std::vector<std::string>& lines, const std::vector<int>& faces,
                                  bool key) {
    step = 0;
    text = lines;
    if (key)
        for (auto& line : text)
            line = qx::Localization::GetText(std::string(KEY_PREFIX).append(line));
    faceId = faces;
    blockDialog = -1;
    // The per-line pictures stay those of the old dialogue for the same line numbers.
}

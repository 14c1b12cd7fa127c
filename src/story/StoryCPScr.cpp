/*
 * Ties a story trigger to a level checkpoint found by its index. Start moves the object onto that
 * checkpoint and copies its id; from then on the id is compared with the chapter's stage, both to
 * restore state through TryActivate and to decide on the saved notice when the hero enters.
 */
#include "story/StoryCPScr.h"

#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "story/LocalHero.h"
#include "story/StoryScr.h"
#include "story/StoryUIScr.h"
#include "world/CheckPointScr.h"

QX_COMPONENT(StoryCPScr) {
    r.field("checkpoint", &StoryCPScr::checkpoint)
        .field("onActivate", &StoryCPScr::onActivate)
        .field("onFirstTime", &StoryCPScr::onFirstTime)
        .field("isInvisible", &StoryCPScr::isInvisible)
        .field("canTrigger", &StoryCPScr::canTrigger)
        .field("sr", &StoryCPScr::sr)
        .field("size", &StoryCPScr::size)
        .field("offset", &StoryCPScr::offset)
        .method("TryActivate", &StoryCPScr::TryActivate);
}

void StoryCPScr::Awake() {
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
    if (sr) sr->SetEnabled(false);
    if (auto* box = GetComponent<qx::BoxCollider2D>()) {
        box->SetSize(size);
        box->SetOffset(offset);
    }
}

void StoryCPScr::Start() {
    Place();
}

// The lookup is cached once it succeeds; until then each call asks the level again.
CheckPointScr* StoryCPScr::Checkpoint() {
    if (!cp)
        if (GameScr* gs = GameScr::instance.get()) cp = gs->CheckPoint(checkpoint);
    return cp.get();
}

void StoryCPScr::Place() {
    if (placed) return;
    CheckPointScr* at = Checkpoint();
    if (!at) {
        qx::Log::Error("StoryCPScr " + gameObject()->name + ": the level has no checkpoint " +
                       std::to_string(checkpoint));
        return;
    }
    // Set only after the checkpoint was found, so a failed attempt can be repeated by TryActivate.
    placed = true;
    transform()->SetPosition(at->getPos());
    id = at->id;
    if (!isInvisible) return;
    // A checkpoint that only marks a stage of the chapter: no lamp, no label, no sound.
    at->isInvis = true;
    if (auto* sound = at->GetComponent<qx::AudioSource>()) sound->volume = 0;
    for (auto* s : at->gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true))
        s->color = qx::Color{0, 0, 0, 0};
    for (qx::Transform* child : at->transform()->Children())
        child->gameObject()->SetActive(false);
}

void StoryCPScr::TryActivate() {
    // TryActivate may run before Start, so the placing is done here if it is still due. Testing
    // placed below also keeps the initial id of -1 from passing as a stage already reached.
    Place();
    if (CheckPointScr* at = Checkpoint()) id = at->id;
    StoryScr* story = StoryScr::instance.get();
    if (placed && story && id <= story->stage) onActivate.Invoke();
}

void StoryCPScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!canTrigger || !LocalHero(other)) return;
    StoryScr* story = StoryScr::instance.get();
    CheckPointScr* at = Checkpoint();
    if (!story || !at) return;
    id = at->id;
    const int save = at->IsFinish() ? -1 : id;
    // Compared before SaveStage is called, against the stage as it stood on entry: at stage 2,
    // checkpoint 3 shows the notice and checkpoint 2 does not. The save and onFirstTime follow on
    // every entry that gets this far.
    if (id > 0 && id > story->stage)
        if (StoryUIScr* ui = StoryUIScr::instance.get()) ui->SaveMoveGo();
    story->SaveStage(save);
    onFirstTime.Invoke();
}

/*
 * Turns the local hero's touch into stage progress or a win. Awake and Start find the parts and
 * settle `id`, which comes from sibling order and is compared with the player's stage, so the
 * order of objects in the scene matters. OnTriggerEnter2D narrows the collider down to the local
 * hero, then branches on finish, offline play and game mode. It does not switch the lamp itself;
 * that is left to SetActive.
 */
#include "world/CheckPointScr.h"

#include "gameplay/GameParameter.h"
#include "gameplay/GameScr.h"
#include "gameplay/PlayerGOscr.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "story/StoryScr.h"

QX_COMPONENT(CheckPointScr) {
    r.field("isInvis", &CheckPointScr::isInvis)
        .field("canTrigger", &CheckPointScr::canTrigger)
        .field("light", &CheckPointScr::light);
}

void CheckPointScr::Awake() {
    soundIsPlayed = false;
    id = transform()->GetSiblingIndex();
    if (qx::Transform* text = transform()->Find("text")) tmp = text->gameObject()->GetComponent<qx::TextMesh>();
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
    if (!light)
        if (qx::Transform* lamp = transform()->Find("lamp")) light = lamp->gameObject();
    if (StoryScr::instance && tmp) tmp->text = std::string(1, '0');
}

void CheckPointScr::Start() {
    // Under a parent with a SetObjScr, the parent's place among its siblings replaces the number
    // Awake took from this object.
    if (qx::Transform* parent = transform()->parent())
        if (parent->gameObject()->GetComponent<SetObjScr>()) id = parent->GetSiblingIndex();
    GameScr* gs = GameScr::instance.get();
    // Ids count from zero, so with 5 checkpoints id 4 is the finish. The list has to be complete
    // by the time Start runs, or the wrong flag may be taken for the last.
    if (gs && id + 1 == static_cast<int>(gs->checkPointsList.size())) {
        finish = true;
        if (sr) sr->color = FINISH_COLOR;
    }
    // Comes after the finish tint so that colour is cleared too. Only the children are
    // deactivated; this object stays active.
    if (isInvis) {
        for (auto* s : gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true))
            s->color = qx::Color{0, 0, 0, 0};
        for (qx::Transform* child : transform()->Children())
            child->gameObject()->SetActive(false);
    }
}

qx::Vector3 CheckPointScr::getPos() const {
    return transform()->position();
}

bool CheckPointScr::IsLit() const {
    return light && light->activeSelf();
}

void CheckPointScr::SetActive(bool isAct) {
    // Lighting a lamp that is already lit does nothing, while switching off goes through in either
    // state.
    if (!light || (isAct && light->activeSelf())) return;
    light->SetActive(isAct);
    // No lamp sound is played: the game has no audio model yet. The first call of a scene stays
    // silent all the same.
    if (!soundIsPlayed) soundIsPlayed = true;
}

void CheckPointScr::setText(const std::string& text) {
    if (tmp) tmp->text = text;
}

void CheckPointScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!canTrigger || !GameScr::forMe(other)) return;
    PlayerGOscr* pl = PlayerGOscr::instance.get();
    GameScr* gs = GameScr::instance.get();
    if (!pl || !gs) return;
    // Another player's copy carries the tag too: only the local hero reaches checkpoints here.
    if (other->gameObject()->GetComponentInParent<PlayerGOscr>() != pl) return;
    const int stage = pl->getStage();
    const bool oneWay = GameParameter::instance && GameParameter::instance->OneWaySave;
    if (finish) {
        gs->Win(pl->player);
        pl->Win();
        return;
    }
    if (GameScr::isOffline()) {
        if (oneWay) {
            // One-way saving only moves forward: from stage 3, touching checkpoint 2 changes
            // nothing and touching 5 sets stage 5. Without it, an earlier checkpoint can become
            // the stage again.
            if (stage < id) {
                pl->setStage(id);
                if (GameScr::mode == 0) pl->RefreshGraveAndLive();
            }
        } else if (stage != id) {
            pl->setStage(id);
        }
        return;
    }
    // Recorded even when the one-way rule below leaves the stage as it is.
    nowId = id;
    if (GameScr::mode == 0) {
        if (oneWay) {
            if (stage < id) {
                pl->setStage(id);
                gs->callToCheckPoint(id, pl->player);
            }
        } else {
            pl->setStage(id);
        }
    } else if (gs->stage < id) {
        // Outside mode 0 the comparison uses the controller's stage, and the player's own stage is
        // not set here.
        gs->callToCheckPoint(id, pl->player);
    }
}

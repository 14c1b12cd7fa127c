/*
 * Starts pushing its tile at the first contact and keeps on until Dectivate or Refresh. Init puts
 * an ActiveBlock on the solid parts, pointing back here; a touch then arrives as Activate, which
 * only sets the state, and FixedUpdate does the pushing with a speed that climbs from rest.
 * SetLooks keeps the sprite state and the decorations' colours in line with that state, using the
 * switches Start has gathered.
 */
#include "world/ShiftAfterTouch.h"

#include <cmath>

#include "foundation/MyConst.h"
#include "gameplay/SynchMaster.h"
#include "platform/ComponentCast.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyColorScr.h"
#include "world/ActiveBlock.h"
#include "world/ShiftDirection.h"
#include "world/ShiftTileScr.h"

QX_COMPONENT(ShiftAfterTouch) {
    r.field("direction", &ShiftAfterTouch::direction)
        .field("arrowSprite", &ShiftAfterTouch::arrowSprite)
        .field("speedM", &ShiftAfterTouch::speedM)
        .field("mss", &ShiftAfterTouch::mss)
        .field("acseleration", &ShiftAfterTouch::acseleration)
        .field("makeUp", &ShiftAfterTouch::makeUp)
        .method("Refresh", &ShiftAfterTouch::Refresh)
        .method("MakeMakeUp", &ShiftAfterTouch::MakeMakeUp)
        .method("OnValidate", &ShiftAfterTouch::OnValidate);
}

namespace {
qx::Transform* Holder(const qx::GameObject* makeUp) {
    return makeUp ? makeUp->transform()->parent() : nullptr;
}
} // namespace

void ShiftAfterTouch::Start() {
    Init();
    mssList.clear();
    if (qx::Transform* holder = Holder(makeUp.get()))
        for (qx::Transform* t : holder->Children())
            if (t->gameObject()->activeSelf())
                if (auto* sw = qx::GetComponentQuick<MyColorSwitch>(t->gameObject())) mssList.emplace_back(sw);
}

void ShiftAfterTouch::Init() {
    aus = GetComponent<qx::AudioSource>();
    sts = GetComponent<ShiftTileScr>();
    const auto colliders = qx::GetComponentsInChildrenQuick<qx::Collider2D>(gameObject(), true);
    cdList.assign(colliders.begin(), colliders.end());
    SynchMaster* registry = SynchMaster::instance.get();
    for (auto& ref : cdList) {
        qx::Collider2D* c = ref.get();
        // Triggers get no activator, so passing through one does not start the tile.
        if (!c || c->isTrigger()) continue;
        // One activator per object: a second would only repeat the first one's touches.
        qx::GameObject* go = c->gameObject();
        // An object with two solid colliders comes round twice here, and the second pass finds the
        // activator made by the first. An ActiveBlock that serves some other target does not
        // count.
        bool has = false;
        for (ActiveBlock* b : go->GetComponents<ActiveBlock>())
            has = has || b->itas.get() == this;
        if (has) continue;
        auto* block = go->AddComponent<ActiveBlock>();
        block->SetITAS(this);
        block->canActivate = true;
        block->canDeactivate = false;
        // The tile plays its own sound, once: the activator would sound it again on every touch.
        block->aus = nullptr;
        if (registry) registry->AddRefreshTile(block, false);
    }
}

void ShiftAfterTouch::Activate(qx::GameObject*) {
    // Later touches end here, so the sound is not repeated and a ramp under way is not disturbed.
    if (active) return;
    const CameraFollowScr* cam = CameraFollowScr::instance.get();
    if (MyConst::isSound && aus && cam && cam->InCamera(transform()->position())) aus->Play();
    active = true;
    SetLooks(1);
}

void ShiftAfterTouch::FixedUpdate() {
    if (!active) return;
    // From rest, with speedM 4 and acseleration 0.01, step 1 pushes at 0.01, step 100 at 1 and
    // step 400 at 4, after which this block is skipped.
    if (nowSpeed != speedM) {
        // A speedM changed on the way starts a new ramp from the speed reached so far. Going from
        // 2 down to 1 takes 100 steps of 0.01, because copysign gives the step the sign of the
        // gap.
        if (rampSteps == 0 || rampTo != speedM) {
            rampFrom = nowSpeed;
            rampTo = speedM;
            rampSteps = 0;
        }
        ++rampSteps;
        const float reach = static_cast<float>(rampSteps) * acseleration;
        const float gap = rampTo - rampFrom;
        // Within reach the target itself is assigned, not a sum, so the comparison with speedM
        // above can become exactly equal and end the ramp.
        nowSpeed = std::fabs(gap) <= reach ? rampTo : rampFrom + std::copysign(reach, gap);
    }
    if (ShiftTileScr* tile = sts.get()) tile->moveDirection(direction * nowSpeed);
}

void ShiftAfterTouch::Dectivate(qx::GameObject*) {
    active = false;
    if (MySpritesState* s = mss.get()) s->SetState(0);
    StopRamp();
}

void ShiftAfterTouch::Refresh() {
    // Clearing active lets the next touch through Activate again, with its sound.
    active = false;
    if (ShiftTileScr* tile = sts.get()) tile->RefreshNewPos();
    SetLooks(0);
    StopRamp();
}

void ShiftAfterTouch::SetLooks(int state) {
    if (MySpritesState* s = mss.get()) s->SetState(state);
    for (auto& sw : mssList)
        if (MyColorSwitch* c = sw.get()) c->SetColor(state);
}

void ShiftAfterTouch::StopRamp() {
    nowSpeed = 0;
    // Zero steps makes the next push record its start and target afresh; otherwise the old count
    // would carry on and the tile would jump to speed.
    rampSteps = 0;
}

void ShiftAfterTouch::MakeMakeUp() {
    qx::GameObject* pattern = makeUp.get();
    qx::Transform* holder = Holder(pattern);
    if (!holder) return;
    qx::Engine* engine = gameObject()->engine();
    const auto& kids = holder->Children();
    // The children are gathered first, because destroying them while walking the holder's own list
    // would change that list underfoot.
    std::vector<qx::GameObject*> old;
    // Child 0 stays, so the pattern has to be the holder's first child to survive for the copying
    // below.
    for (size_t i = 1; i < kids.size(); ++i)
        old.push_back(kids[i]->gameObject());
    for (qx::GameObject* go : old)
        engine->DestroyImmediate(go);
    for (qx::BoxCollider2D* box : gameObject()->GetComponentsInChildren<qx::BoxCollider2D>(true)) {
        if (box->isTrigger()) continue;
        const qx::Vector3 c = box->transform()->position();
        const qx::Vector2 size = box->size();
        for (int i = 0; i < size.x; ++i)
            for (int j = 0; j < size.y; ++j) {
                qx::GameObject* copy = engine->Instantiate(pattern, holder);
                copy->SetActive(true);
                // Copies sit at cell centres: a 3 by 2 box centred on (5, 5) gets columns at x 4,
                // 5 and 6 and rows at y 4.5 and 5.5.
                copy->transform()->SetPosition(
                    {c.x - size.x / 2 + 0.5f + static_cast<float>(i), c.y - size.y / 2 + 0.5f + static_cast<float>(j), 0});
            }
    }
}

void ShiftAfterTouch::OnValidate() {
    ShiftDirection::TurnSprite(arrowSprite.get(), direction);
}

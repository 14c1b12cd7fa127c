/*
 * Runs a loose crate from its start to its removal. Start() stores the pose that Refresh()
 * restores, FixedUpdate() limits the fall, and the collision handlers move the crate with a
 * platform and hand it the platform's speed on parting. Kill() leads through Die() to Remove(),
 * where CreateShard() ends as well; refreshType decides there whether the crate is hidden or
 * destroyed. With AddToGameEvents set, Awake() ties Refresh() to the respawn event and OnDestroy()
 * removes that listener.
 */
#include "world/stuff/RbStuffScr.h"

#include <algorithm>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameStuffScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SynchMaster.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "story/GameEventsScr.h"
#include "world/TransformDeltaScr.h"
#include "world/stuff/StuffShardScr.h"

QX_COMPONENT(RbStuffScr) {
    r.field("minSpeedY", &RbStuffScr::minSpeedY)
        .field("defence", &RbStuffScr::defence)
        .field("bodyType", &RbStuffScr::bodyType)
        .field("refreshType", &RbStuffScr::refreshType)
        .field("AddToGameEvents", &RbStuffScr::AddToGameEvents)
        .field("onKill", &RbStuffScr::onKill)
        .field("onDestroy", &RbStuffScr::onDestroy)
        .field("heroRangeDestroy", &RbStuffScr::heroRangeDestroy)
        .method("Refresh", &RbStuffScr::Refresh)
        .method("Die", &RbStuffScr::Die)
        .method("CheckForDestroy", &RbStuffScr::CheckForDestroy)
        .method("CreateShard", &RbStuffScr::CreateShard)
        .method("DestroyGO", &RbStuffScr::DestroyGO);
}

namespace {
constexpr float kRangeCheckPeriod = 2.f;

// A moving platform: a collider that reports its motion and is not moved by the physics itself (a
// lift's body is kinematic; a bot or another crate is a dynamic body that carries nobody).
TransformDeltaScr* Platform(const qx::Collision2D& collision) {
    qx::GameObject* go = collision.collider ? collision.collider->gameObject() : nullptr;
    if (!go) return nullptr;
    if (auto* rb = go->GetComponent<qx::Rigidbody2D>(); rb && rb->bodyType() == qx::RigidbodyType2D::Dynamic)
        return nullptr;
    return go->GetComponent<TransformDeltaScr>();
}
} // namespace

RbStuffScr::RbStuffScr() : minSpeedY(MyConst::MIN_Y_SPEED) {}

void RbStuffScr::Awake() {
    tr = transform();
    rb = GetComponent<qx::Rigidbody2D>();
    GameScr* gs = GameScr::instance.get();
    if (AddToGameEvents && gs && gs->gameEventsScr) {
        // The listener goes through a Ref and tests it before use, as the event can outlast the
        // crate.
        qx::Ref<RbStuffScr> self = this;
        respawnListener = gs->gameEventsScr->onRespawn.AddListener([self] {
            if (self) self->Refresh();
        });
    }
}

void RbStuffScr::Start() {
    // Taken in Start(), so a position given to the crate before then becomes the one a restart
    // restores.
    startPos = transform()->position();
    startRot = transform()->eulerAngles();
    // A range of zero means no distance check; any other value starts the repeating one.
    if (heroRangeDestroy != 0 && PlayerGOscr::instance) CheckForDestroy();
}

void RbStuffScr::FixedUpdate() {
    if (!rb) return;
    const qx::Vector2 v = rb->velocity();
    // Limits only the downward side: with minSpeedY at -20, a fall of -35 becomes -20, while a
    // rise of 5 and the sideways speed pass unchanged.
    spd = {v.x, std::max(v.y, minSpeedY)};
    rb->SetVelocity(spd);
}

void RbStuffScr::OnCollisionStay2D(const qx::Collision2D& collision) {
    TransformDeltaScr* p = Platform(collision);
    if (!p) return;
    // The crate is shifted by the platform's own movement, so it rides along without depending on
    // friction.
    qx::Vector3 d = p->nowDelta;
    // A lift with a body of its own already pushes the crate up.
    if (p->isRigidBody && d.y > 0) d.y = 0;
    transform()->SetPosition(transform()->position() + d);
}

// On parting, the platform's last step becomes the crate's velocity, replacing the old one: with a
// fixed step of 0.02, a delta of 0.1 gives a speed of 5.
void RbStuffScr::OnCollisionExit2D(const qx::Collision2D& collision) {
    TransformDeltaScr* p = Platform(collision);
    // A parked lift gives nothing: a crate pushed off it keeps its own speed.
    if (!p || !rb || p->nowDelta.sqrMagnitude() == 0) return;
    // The platform's motion of one step, as a speed per second.
    rb->SetVelocity(qx::Vector2{p->nowDelta.x, p->nowDelta.y} * (1.f / qx::Time::fixedDeltaTime));
}

void RbStuffScr::OnDestroy() {
    if (!onDestroy.persistent.empty()) onDestroy.Invoke();
    GameScr* gs = GameScr::instance.get();
    if (respawnListener != 0 && gs && gs->gameEventsScr) gs->gameEventsScr->onRespawn.RemoveListener(respawnListener);
    // The level's restart list must not keep a crate that is gone.
    if (SynchMaster::instance) SynchMaster::instance->RemoveRefreshTile(this);
}

void RbStuffScr::Refresh() {
    switch (refreshType) {
    case RefreshType::Refresh:
        // Both references are looked up again in case Awake() has not filled them yet.
        if (!tr) tr = transform();
        if (!rb) rb = GetComponent<qx::Rigidbody2D>();
        transform()->SetPosition(startPos);
        transform()->SetEulerAngles(startRot);
        if (rb) {
            // Without clearing both speeds the crate would leave its start place with the motion
            // it had before the restart.
            rb->SetVelocity({0, 0});
            rb->SetAngularVelocity(0);
        }
        // Drops a fall limit set through SetMinYSpeed() since the start.
        minSpeedY = MyConst::MIN_Y_SPEED;
        // Brings back a crate that Remove() has hidden.
        gameObject()->SetActive(true);
        break;
    case RefreshType::Destroy: DestroyGO(); break;
    default: break;
    }
}

void RbStuffScr::AddSpeed(qx::Vector2 add_speed_f, float) {
    // The given speed replaces the current velocity rather than adding to it, and the second
    // argument is ignored.
    if (rb) rb->SetVelocity(add_speed_f);
}

void RbStuffScr::Kill(int kill_type) {
    // A negative type kills whatever the defence. Otherwise it must exceed it: with defence 200,
    // type 200 does nothing and 201 kills.
    if (kill_type < 0 || defence < kill_type) Die();
}

void RbStuffScr::SetPosition(qx::Vector3 new_pos) {
    transform()->SetPosition(new_pos);
}

void RbStuffScr::Die() {
    // The event fires before Remove(), while the crate has not yet been hidden or destroyed by
    // this call.
    if (!onKill.persistent.empty()) onKill.Invoke();
    Remove();
}

void RbStuffScr::Remove() {
    // Only the Refresh type is kept for a restart; a crate of any other type is destroyed here,
    // even one that a restart would leave alone.
    if (refreshType != RefreshType::Refresh) DestroyGO();
    else gameObject()->SetActive(false);
}

void RbStuffScr::CheckForDestroy() {
    PlayerGOscr* pl = PlayerGOscr::instance.get();
    if (pl && (pl->GetPos() - transform()->position()).magnitude() > heroRangeDestroy) {
        DestroyGO();
        return;
    }
    // Each check books the next one, also when there is no hero to measure against at the moment.
    Invoke("CheckForDestroy", kRangeCheckPeriod);
}

void RbStuffScr::CreateShard() {
    GameStuffScr* stuff = GameStuffScr::instance.get();
    // With no shard configured the crate still goes through Remove(), just without debris.
    if (stuff && !stuff->GetShard().empty()) {
        qx::GameObject* shard = gameObject()->engine()->Instantiate(stuff->GetShard(), transform()->position());
        if (shard) {
            // The shards start upright, whatever the crate's rotation was.
            shard->transform()->SetEulerAngles({0, 0, 0});
            auto* sr = GetComponent<qx::SpriteRenderer>();
            auto* shards = shard->GetComponent<StuffShardScr>();
            if (sr && shards) shards->SetColorFromSprite(sr->sprite.get());
        }
    }
    // A crate the restart brings back is only hidden: its shards are the same breakage.
    Remove();
}

void RbStuffScr::DestroyGO() {
    gameObject()->engine()->Destroy(gameObject());
}

QX_FIELD_TYPE(RefreshType);

/*
 * Drives the crusher through its modes and lets its front grind what it touches. Go takes it from
 * waiting to rolling, Update moves it, and it ends either in StartFalling at the end of the track
 * or in StartStoping. The two endings swap object lists and return the music to `gameMusic`.
 * BossLog1Destroy works apart from this: it looks at what its box overlaps in a frame and not at
 * the crusher's mode.
 */
#include "story/BossLog1.h"

#include <cmath>

#include "foundation/MyAnimationControllerScr.h"
#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "gameplay/SynchMaster.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/sound/MyMusicBox.h"
#include "world/RotationGO.h"
#include "world/RotationMovingScr.h"
#include "world/SpurnScr.h"
#include "world/SynchSRandBC.h"

QX_COMPONENT(BossLog1) {
    r.field("mode", &BossLog1::mode)
        .field("spd", &BossLog1::spd)
        .field("targetPos", &BossLog1::targetPos)
        .field("endPos", &BossLog1::endPos)
        .field("toDisableOnStop", &BossLog1::toDisableOnStop)
        .field("toEnableOnStop", &BossLog1::toEnableOnStop)
        .field("toDisableOnFall", &BossLog1::toDisableOnFall)
        .field("toEnableOnFall", &BossLog1::toEnableOnFall)
        .field("psGo", &BossLog1::psGo)
        .field("rotList", &BossLog1::rotList)
        .field("ausCrush", &BossLog1::ausCrush)
        .field("ausWork", &BossLog1::ausWork)
        .field("ausWork2", &BossLog1::ausWork2)
        .field("bossMusic", &BossLog1::bossMusic)
        .field("gameMusic", &BossLog1::gameMusic)
        .method("Go", &BossLog1::Go)
        .method("StartStoping", &BossLog1::StartStoping)
        .method("StartFalling", &BossLog1::StartFalling)
        .method("SetState", &BossLog1::SetState)
        .method("PlaySound", &BossLog1::PlaySound)
        .method("StopAllSounds", &BossLog1::StopAllSounds)
        .method("Refresh", &BossLog1::Refresh);
}

QX_COMPONENT(BossLog1Destroy) {
    r.field("layerMask", &BossLog1Destroy::layerMask)
        .field("useTriggers", &BossLog1Destroy::useTriggers)
        .field("particleGo", &BossLog1Destroy::particleGo);
}

namespace {
void ShowAll(const std::vector<qx::Ref<qx::GameObject>>& list, bool show) {
    for (const auto& go : list)
        if (go) go->SetActive(show);
}
} // namespace

void BossLog1::Awake() {
    // Kept for Refresh, so it has to be read before Update starts moving the object.
    startPos = transform()->position();
}

void BossLog1::Start() {
    // Scene objects are not in the map's walk: the crusher signs up for restarts itself.
    if (SynchMaster* sm = SynchMaster::instance.get()) sm->AddRefreshTile(this, true);
}

void BossLog1::OnDestroy() {
    if (SynchMaster* sm = SynchMaster::instance.get()) sm->RemoveRefreshTile(this);
}

void BossLog1::SwitchMusic(qx::AudioSource* music) {
    if (MyMusicBox* box = MyMusicBox::instance.get()) box->ChangeMusic(music);
}

void BossLog1::Go() {
    // Works once: a rolling, stopped or fallen crusher ignores further calls.
    if (mode != kWaiting) return;
    SwitchMusic(bossMusic.get());
    PlaySound(1);
    mode = kRolling;
    if (psGo)
        if (auto* ps = psGo->GetComponent<qx::ParticleSystem>()) ps->Play();
}

void BossLog1::Update() {
    if (mode != kRolling) return;
    transform()->SetPosition(MyCoroutine::MoveToward(transform()->position(), endPos, spd * qx::Time::deltaTime));
    // The exact comparison needs the last step to land on `endPos.x` itself, not near it. Only x
    // decides; y and z are not looked at.
    if (transform()->position().x == endPos.x) StartFalling();
}

void BossLog1::StartFalling() {
    // The first ending wins: a stopped crusher can't fall and a fallen one can't be stopped. Both
    // endings are also open to a crusher that is still waiting.
    if (mode != kWaiting && mode != kRolling) return;
    StopAllSounds();
    mode = kFallen;
    ShowAll(toDisableOnFall, false);
    ShowAll(toEnableOnFall, true);
    SwitchMusic(gameMusic.get());
}

void BossLog1::StartStoping() {
    if (mode != kWaiting && mode != kRolling) return;
    PlaySound(2);
    mode = kStopped;
    // Applies the stopped look; the sound and music are handled here because SetState leaves them
    // alone.
    SetState(1);
    SwitchMusic(gameMusic.get());
}

// Puts the crusher in its stopped state without sound or music, whatever mode it was in; values
// other than 1 do nothing. `rotList` covers rotating objects of another type than the
// RotationMovingScr children.
void BossLog1::SetState(int state) {
    if (state != 1) return;
    for (auto* anim : gameObject()->GetComponentsInChildren<MyAnimationControllerScr>(true)) anim->Play(2);
    for (auto* rot : gameObject()->GetComponentsInChildren<RotationMovingScr>(true)) rot->speed = 0;
    ShowAll(toDisableOnStop, false);
    ShowAll(toEnableOnStop, true);
    mode = kStopped;
    for (const auto& rot : rotList)
        if (rot) rot->speed = 0;
}

void BossLog1::PlaySound(int n) {
    if (!MyConst::isSound) return;
    // 1 starts the two working sounds, 2 ends them and plays the crush; other numbers do nothing.
    if (n == 1) {
        if (ausWork) ausWork->Play();
        if (ausWork2) ausWork2->Play();
    } else if (n == 2) {
        if (ausWork) ausWork->Stop();
        if (ausWork2) ausWork2->Stop();
        if (ausCrush) ausCrush->Play();
    }
}

void BossLog1::StopAllSounds() {
    for (const auto& aus : {ausWork, ausWork2, ausCrush})
        if (aus) StartCoroutine(MyCoroutine::ChangeVolume(aus, 0.f, 0.01f));
}

void BossLog1::Refresh() {
    transform()->SetPosition(startPos);
}

// ---------------------------------------------------------------- the front

void BossLog1Destroy::Awake() {
    box = GetComponent<qx::BoxCollider2D>();
}

float BossLog1Destroy::TiltFromHorizontal(float zDegrees) {
    float a = std::fmod(zDegrees, 180.f);
    if (a < 0) a += 180.f;
    if (a > 1.f) a = std::fabs(180.f - a);
    return a;
}

void BossLog1Destroy::Burst(qx::Vector3 at) {
    if (!particleGo) return;
    qx::GameObject* copy = gameObject()->engine()->Instantiate(particleGo.get());
    copy->transform()->SetPosition(at);
    // The copy is levelled and switched on, so a tilted or hidden template still gives a visible,
    // upright burst.
    copy->transform()->SetLocalEulerAngles({0, 0, 0});
    copy->SetActive(true);
}

void BossLog1Destroy::Grind(SynchSRandBC& tile) {
    ssb = &tile;
    const bool upright = TiltFromHorizontal(tile.transform()->rotationZ()) > 1.f;
    // The size along the direction of travel is tested: height for an upright tile, width for a
    // lying one.
    if ((upright ? tile.timeSize.y : tile.timeSize.x) <= 0) return;  // already ground away
    // An upright tile loses height at its foot, a lying one width at its left.
    if (upright) tile.AddToSize({0, 0}, {-1, 0}, true);
    else tile.AddToSize({-1, 0}, {0, 0}, true);
    // Read after AddToSize, so the bursts sit on the new edge.
    const float reduced = upright ? tile.timeSize.y : tile.timeSize.x;
    const int n = static_cast<int>(upright ? tile.timeSize.x : tile.timeSize.y);
    const qx::Vector3 p = tile.transform()->position();
    // One burst for each unit of the ground edge, from top to bottom. A lying tile now 4 wide and
    // 3 high at (10, 2) gives x = 10 - 2 = 8 and y = 3, 2, 1. For a tile turned by 90 degrees the
    // height runs along x, so the same formula serves.
    for (int i = 0; i < n; ++i) Burst({p.x - reduced / 2, p.y + (n - 1) / 2.f - i, p.z});
}

void BossLog1Destroy::Update() {
    if (!box) return;
    // Reused from frame to frame; its raw pointers are good only until the first tile is ground,
    // hence the copy into Refs below.
    colist.clear();
    qx::Physics2D::OverlapCollider(box.get(), qx::ContactFilter2D(layerMask, useTriggers), colist);
    // Grinding may destroy or hide what comes later in the list: each entry is checked as it comes.
    std::vector<qx::Ref<qx::Collider2D>> hits(colist.begin(), colist.end());
    for (const auto& hit : hits) {
        if (!hit) continue;
        qx::GameObject* go = hit->gameObject();
        // Story objects are spared both the grinding and the knocking out.
        if (go->CompareTag("Story")) continue;
        if (auto* tile = go->GetComponent<SynchSRandBC>()) Grind(*tile);
        // The activity test keeps a spike with two colliders in the list from bursting twice.
        if (go->GetComponent<SpurnScr>() && go->activeSelf()) {
            go->SetActive(false);
            Burst(go->transform()->position());
        }
    }
}

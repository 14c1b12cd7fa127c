/*
 * Lets a coin be taken once, animates its picture and then hides it. The three trigger callbacks
 * lead to Touch, which calls Take for the local hero or its stuff. Take clears `isReady` first, so
 * contacts during the animation add nothing more. A delayed DestroyMe deactivates the object
 * rather than destroying it, which is why Refresh can bring it back.
 */
#include "world/CoinScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "menus/MenuCoinScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"

QX_COMPONENT(CoinScr) {
    r.field("flag", &CoinScr::flag).method("DestroyMe", &CoinScr::DestroyMe).method("Refresh", &CoinScr::Refresh);
}

void CoinScr::Awake() {
    startPos = transform()->position();
}

void CoinScr::Touch(qx::Collider2D* other) {
    if (isReady && (GameScr::forMe(other) || GameScr::forMyStuff(other))) Take();
}

void CoinScr::Take() {
    if (!isReady) return;
    isReady = false;
    float hideAfter = 1.f;
    if (qx::Transform* picture = transform()->GetChild(0)) {
        qx::Ref<qx::Transform> p = picture;
        StartCoroutine(MyCoroutine::RotateTransform(p, 360, 5));
        if (flag == 1) {
            StartCoroutine(MyCoroutine::RescaleTransform(p, {0, 0, 0}, 0.05f));
        } else if (flag == 2) {
            StartCoroutine(MyCoroutine::MoveTransform(p, std::vector<qx::Vector3>{{0, 1, 0}, {0, 0, 0}}, 0.08f));
            StartCoroutine(MyCoroutine::RescaleTransform(p, {0, 0, 0}, 0.02f));
            // The hop is hidden after 0.45 seconds; the other two animations keep the full second.
            hideAfter = 0.45f;
        } else {
            StartCoroutine(MyCoroutine::MoveTransform(p, {0, 50, 0}, 0.3f, true));
        }
    }
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->TakeCoin();
    MenuCoinScr::AddCoin(1);
    Invoke("DestroyMe", hideAfter);
}

void CoinScr::DestroyMe() {
    gameObject()->SetActive(false);
}

void CoinScr::Refresh() {
    isReady = true;
    flag = 0;
    // A DestroyMe still pending would hide the refreshed coin again, and running coroutines would
    // go on moving the picture after the reset below.
    CancelInvoke();
    StopAllCoroutines();
    if (qx::Transform* picture = transform()->GetChild(0)) {
        picture->SetLocalPosition({0, 0, 0});
        picture->SetLocalEulerAngles({0, 0, 0});
        picture->SetLocalScale({1, 1, 1});
    }
    gameObject()->SetActive(true);
}

/*
 * Turns the first touch into a line while draw mode is on, then hands the points over for sending
 * and blocks drawing for a while. setDrawMode arms it, and Update starts the line, moves its last
 * point and ends it. The end of a stroke clears the draw mode, sets blockDraw and schedules
 * unblockDraw, which frees the button again. Received drawings come in through drawLine and share
 * the same creation and expiry steps.
 */
#include "presentation/MyLineDrawMouseScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyDestroyTimerScr.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Selectable.h"
#include "presentation/MyLineScr.h"

using qx::Vector3;

QX_COMPONENT(MyLineDrawMouseScr) {
    r.field("dl", &MyLineDrawMouseScr::dl)
        .field("maxRadius", &MyLineDrawMouseScr::maxRadius)
        .field("mlsPrefab", &MyLineDrawMouseScr::mlsPrefab)
        .field("_destrTime", &MyLineDrawMouseScr::_destrTime)
        .field("drawCd", &MyLineDrawMouseScr::drawCd)
        .method("setDrawMode", &MyLineDrawMouseScr::setDrawMode)
        .method("unblockDraw", &MyLineDrawMouseScr::unblockDraw);
}

MyLineDrawMouseScr::MyLineDrawMouseScr() : _destrTime(MyConst::DESTROY_TIMER) {}

void MyLineDrawMouseScr::Awake() { instance = this; }

void MyLineDrawMouseScr::SetDrawButton(bool interactable) {
    GameUIScr* ui = GameUIScr::instance.get();
    if (!ui || !ui->drawBtn) return;
    if (auto* s = ui->drawBtn->GetComponent<qx::Selectable>()) s->interactable = interactable;
}

void MyLineDrawMouseScr::setDrawMode(bool flag) {
    // During the cooldown a request is ignored, so the mode cannot be armed early.
    if (blockDraw) return;
    // The button goes off for either flag and comes back in unblockDraw.
    SetDrawButton(false);
    drawMode = flag;
}

void MyLineDrawMouseScr::unblockDraw() {
    SetDrawButton(true);
    blockDraw = false;
}

MyLineScr* MyLineDrawMouseScr::NewLine() {
    qx::GameObject* go = gameObject()->engine()->Instantiate(mlsPrefab);
    if (!go) return nullptr;
    auto* line = go->GetComponent<MyLineScr>();
    // An object without the line component is of no use here and is removed at once, or it would
    // stay in the scene.
    if (!line) gameObject()->engine()->Destroy(go);
    return line;
}

void MyLineDrawMouseScr::Expire(MyLineScr& line) {
    if (auto* timer = line.GetComponent<MyDestroyTimerScr>()) timer->act(_destrTime);
    else gameObject()->engine()->Destroy(line.gameObject(), _destrTime);
}

void MyLineDrawMouseScr::drawLine(const std::vector<Vector3>& points, qx::Color color) {
    MyLineScr* line = NewLine();
    if (!line) return;
    line->CreateLine(points);
    Expire(*line);
    // setColor paints pieces that already exist, so it has to follow CreateLine.
    line->setColor(color, color);
}

void MyLineDrawMouseScr::Update() {
    if (!drawMode || blockDraw || qx::Input::touchCount() == 0) return;
    qx::Camera* cam = qx::Camera::main();
    if (!cam) return;
    qx::Touch touch = qx::Input::GetTouch(0);
    mPos = cam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    mPos.z = 0;
    PlayerGOscr* me = PlayerGOscr::instance.get();
    bool alive = me && !me->IsDead() && me->hero;
    if (alive) {
        // The centre lies one radius above the hero, which puts the hero on the circle's lowest
        // point. With the hero at (0, 0) and radius 10, a touch at (30, 10) is pulled in to (10,
        // 10). Without a living hero no limit applies.
        radMid = me->hero->transform()->position() + Vector3{0, maxRadius, 0};
        radMid.z = 0;
        Vector3 d = mPos - radMid;
        float dist = d.magnitude();
        if (dist > maxRadius) mPos = radMid + d * (maxRadius / dist);
    }
    if (touch.phase == qx::TouchPhase::Began && !startTouch) {
        MyLineScr* line = NewLine();
        if (!line) return;
        ml = line;
        oldPos = mPos;
        startTouch = true;
        if (me && me->hs) line->color = me->hs->getLineColor();
        // Two equal points: the first stays where the touch began and the second follows the
        // finger.
        line->dots->assign({mPos, mPos});
        line->CreateLine();
    }
    if (!startTouch) return;
    MyLineScr* line = ml.get();
    bool ended = touch.phase == qx::TouchPhase::Ended || touch.phase == qx::TouchPhase::Canceled;
    // A line destroyed in mid-stroke ends it too, and the cooldown still starts because the state
    // is reset before the check for a missing line.
    if (ended || !line) {
        startTouch = false;
        drawMode = false;
        blockDraw = true;
        Invoke("unblockDraw", drawCd);
        if (!line) return;
        Expire(*line);
        if (GameScr* gs = GameScr::instance.get()) gs->CallSendPicture(*line->dots, line->color);
        return;
    }
    line->changeLastDot(mPos);
    // Once the finger is more than dl from the last fixed point, the moving point is left there
    // and a new one takes over. At MAX_DRAW_POINTS nothing is added, but the last point still
    // follows the finger.
    if ((mPos - oldPos).magnitude() > dl && line->pointCount() < MAX_DRAW_POINTS) {
        oldPos = mPos;
        line->addDot(mPos);
    }
}

#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "presentation/ICameraTarget.h"

class MyCameraScr;

// The play camera: after every frame's updates it follows its state (-1 free, 0 move to a place,
// 1 track the target, 2 glide to the target and then track), eases its own width and shakes.
// Bounds, dead zone and offsets are eased by routines that advance once per physics step; they
// resume in start order, so the newest ease of a value decides it.
class CameraFollowScr : public qx::Component {
public:
    static inline qx::Ref<CameraFollowScr> instance;
    // The local player's hero, for going back to it when the last camera target goes away. The
    // player object sets it; empty or answering null means there is no local player.
    static inline std::function<qx::Transform*()> localHero;

    qx::Ref<qx::Transform> target;
    float speed = 1.f;
    qx::Ref<qx::Transform> tr;
    qx::Vector3 vec;
    qx::Vector3 newPlace{0, 0, -10};
    bool move = false;
    int state = 0;
    int moveType = 0;
    bool isAcs = false;
    qx::Vector2 minMaxAcs;
    qx::Vector2 margin{2, 2};
    qx::Vector2 minXAndY;
    qx::Vector2 maxXAndY;
    qx::Vector2 addCords;
    qx::Vector2 addToMinXAndY;
    qx::Vector2 addToMaxXAndY;
    qx::Vector2 vec2;
    float camwid = 15.f;
    float newwid = 15.f;
    float cwspd = 1.f;
    qx::Vector2 oldaddCords;
    qx::Vector2 oldminMaxAcs;
    qx::Vector2 oldmaxXAndY;
    qx::Vector2 oldminXAndY;
    qx::Vector2 oldMargin;
    qx::Ref<MyCameraScr> mcs;
    qx::Vector3 startPosForMove;
    float moveToTargetSpeed = 8.f;
    float timeComeToTarget = 1.f;
    float timerCount_shelf = 0.f;
    bool firstLaunch = true;
    int shakeCadr = 0;
    int shakeDeltaSpd = 5;
    qx::Vector3 shakePosVec;
    qx::Vector3 shakeAngVec;
    float shakeAngSpd = 1.f;
    float shakeTime = 0.f;
    float shakeAngle = 0.f;
    float shakeDelta = 0.f;
    int ssi = 0;
    float cff = 2.f;
    qx::RoutineHandle corChangeMinMax;
    std::vector<qx::Ref<ICameraTarget>> nctList;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- follow state and target
    void setTarget(qx::Transform* newTarget, bool keepCameraTarget);
    void setState(int newState, float newSpeed);
    void Stop() { state = -1; }
    void free() { state = -1; }
    void SetState(int newState, float seconds);
    void setstateinv() { state = ssi; }
    void comeAndFollow(float newSpeed);
    void comeAndFollow(float newSpeed, float seconds);
    void cf();
    void moveToPlace(float x, float y, float newSpeed);
    void moveToPlace(float x, float y);
    void MoveToDirection(qx::Vector2 offset, float newSpeed);
    void setPlace(float x, float y, int newState);
    void shift(float dx, float dy, int newState);
    void toPlayer();

    // ---- camera targets
    void FollowToNewTarget(qx::Transform* newTarget, int glideMode, float glideSpeed);
    void AddToListOfTargets(ICameraTarget* cameraTarget);
    const std::vector<qx::Ref<ICameraTarget>>& GetNCTList() const { return nctList; }
    void ChouseNewTarget(ICameraTarget* cameraTarget);
    // oldTarget may be null or destroyed: it went away for good.
    void FindNewTarget(ICameraTarget* oldTarget);
    void RemoveNewTarget(ICameraTarget* oldTarget) { FindNewTarget(oldTarget); }

    // ---- bounds, dead zone and offset
    void changeMinMax(float minX, float maxX, float minY, float maxY, bool asRestore);
    void changeMinMax(qx::Vector2 lowerLeft, qx::Vector2 upperRight, float unusedSpeed, int newState);
    void ChangeMinMaxCordsCor(qx::Vector2 lowerLeft, qx::Vector2 upperRight, float changeSpeed,
                              bool asRestore, int moveMode);
    void changeMinCords(qx::Vector2 lowerLeft, float easeSpeed);
    void changeMaxCords(qx::Vector2 upperRight, float easeSpeed);
    void ChangeMinMaxXCords(qx::Vector2 minAndMaxX, float easeSpeed);
    void ChangeMinMaxYCords(qx::Vector2 minAndMaxY, float easeSpeed);
    void ChangeMargin(qx::Vector2 deadZone, float easeSpeed);
    void changeAddCords(qx::Vector2 offset, float easeSpeed);
    void SetAddToMinXAndY(qx::Vector2 offset, float easeSpeed);
    void SetAddToMaxXAndY(qx::Vector2 offset, float easeSpeed);
    void freezX();
    void freezY();
    void refresh();
    void refresh(float easeSpeed);

    // ---- view width, shake and queries
    void changeScale(float width) { newwid = width; }
    void setScale(float width);
    void startShake(float seconds, float angle, float jitter, int framesBetweenJitters);
    bool InCamera(qx::Vector3 position) const { return InCamera(position, 0.f); }
    bool InCamera(qx::Vector3 position, float inset) const;
    bool InCameraX(qx::Vector3 position, float inset) const;
    bool InCameraY(qx::Vector3 position, float inset) const;
    qx::Vector3 getPos() const;
    float getTopWC() const;
    float getBotWC() const;
    float getHeightWC() const { return getTopWC() - getBotWC(); }
    // Both clamp per axis with the lower limit tested first: below it gives it, otherwise above
    // the upper limit gives that one. The z of the value stays.
    static qx::Vector3 LetMargin(qx::Vector3 value, qx::Vector3 targetPosition, qx::Vector2 deadZone);
    qx::Vector3 StayInZone(qx::Vector3 value) const;

private:
    // The fields an ease that holds its goal can write; a newer one of a kind replaces the older.
    enum Held { kMargin, kMin, kMax, kMinMaxX, kMinMaxY, kAddToMin, kAddToMax, kHeldCount };

    MyCameraScr* Mcs();
    void StartHeld(Held field, qx::Vector2 start, qx::Vector2 goal, float easeSpeed);
    void WriteHeld(Held field, qx::Vector2 value);
    void StopBoundEases();
    void Glide(float dt);
    void EaseWidth(float dt);
    void Shake(float dt);

    qx::Routine HeldEase(Held field, qx::Vector2 start, qx::Vector2 goal, float easeSpeed);
    qx::Routine OffsetEase(qx::Vector2 start, qx::Vector2 goal, float easeSpeed);
    qx::Routine BoundsChange(qx::Vector2 goalMin, qx::Vector2 goalMax, float changeSpeed, int moveMode);

    std::array<qx::RoutineHandle, kHeldCount> heldEases;
};

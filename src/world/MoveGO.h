#pragma once
#include <optional>
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Events.h"
#include "world/ITileActivateScr.h"
#include "world/MoveTileScr.h"

// Moves an object along a list of points every physics step, in one of six modes: one way, loop,
// back and forth, loop with a jump back (also starting from point 1), and a circle. Riders get its
// displacement through the mover base. It restarts with the level and is an activation target.
class MoveGO : public MoveTileScr, public ITileActivateScr, public IRefresh {
public:
    // What needs freeing first and together (the private list too): a teardown then reads three
    // lines of the mover's own, not five.
    // Path points in the local coordinates of the object's parent; absent until a path is given.
    std::optional<std::vector<qx::Vector3>> posQueue;
    qx::SceneEvent<> inTheEnd;
    qx::SceneEvent<int> onPointReach;

private:
    std::vector<qx::Ref<MoveGO>> ancestors; // path movers above this one, nearest first

public:
    float speed = 4;
    float delay = 0;
    float acseleration = 0;
    bool onAwake = true;
    int mode = 0;
    bool fromMyPos = false;
    int Index = 0;
    int index_dir = 1;
    int startIndex = 0;
    int startMode = 0;
    bool isActive = false;
    bool goNext = false;
    qx::Vector3 startPos;
    float delitel = 100;
    float ostatok = 0;
    float delay_timer = 0;
    float endSpeed = 0;
    float startSpeed = 0;
    float angle = 0;
    float startAngle = 0;
    bool isRefresh = true;
    qx::Vector3 nowDeltaShelf; // this mover's own displacement of the step, in world space
    qx::Vector3 oldV;

    void Start() override;
    void FixedUpdate() override;

    // Its own displacement plus that of every path mover above it: riders move exactly with it.
    qx::Vector3 GetNowDelta() override;

    void Activate(qx::GameObject* activate_object) override;
    void Dectivate(qx::GameObject*) override {}
    void Check() override {}
    void Refresh() override;

    void Init();
    void checkInit();
    void go();
    void go(bool hard_move);
    void stop();
    void MoveTo(qx::Vector3 distinationPos_f);
    void TeleportToTheEnd();
    void Finish() { inTheEnd.Invoke(); }
    void SetPos(qx::Vector3 new_pos, bool localPos);
    void setPosAndSpeed(qx::Vector3 new_pos, float new_speed, int new_index, int new_index_turn, float new_angle);
    void SetActive(bool active_f) { isActive = active_f; }
    void SetIsActive(bool f_active) { isActive = f_active; }
    void SetRefresh(bool refresh_f) { isRefresh = refresh_f; }
    qx::Vector3 getPos() const;
    float getSpeed() const { return speed; }
    int getIndex() const { return Index; }
    int getIndexTurn() const { return index_dir; }
    float getAngle() const;
    qx::Vector2 getRbSpeed() const;
    qx::Vector3 getNowDelta() const { return nowDelta; }
    bool isHere(int index_f, bool move_f);
    void RevertCords();
    void AddPosForEdittor();
    // The points were written as world positions: turn them into the parent's local coordinates.
    void RevertMovePointsToNewLocalsCords();
    // Subtracts the parent's world position from point id (nothing without a parent).
    void RevertMovePointToNewLocalsCords(int id);
    void TrySetStartIndex();

    int PointCount() const { return posQueue ? static_cast<int>(posQueue->size()) : 0; }
    // Point i, or null when the list has no such point.
    const qx::Vector3* Point(int i) const;

private:
    bool initialised = false;
    void Publish(qx::Vector3 newLocal);
    void PublishNothing();
    qx::Vector3 MoveTowards(qx::Vector3 current, qx::Vector3 target, float maxDelta);
    // Puts Index back inside the list after a setter shortened it.
    void KeepIndexInRange();
};

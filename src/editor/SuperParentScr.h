#pragma once
#include "editor/ConstructorObjScr.h"

#include <vector>

// The editor's multi-selection: one hidden placed object that stands for the objects a rectangle
// caught and passes every placed-object operation on to them. In the link and child tools the same
// rectangle links, parents or detaches every object inside at once. It is never part of the map.
class SuperParentScr : public ConstructorObjScr {
public:
    static inline qx::Ref<SuperParentScr> instance;
    // How near the pointer a lone object is picked when a rectangle caught nothing.
    static constexpr float PICK_RADIUS = 0.2f;

    std::vector<qx::Ref<ConstructorObjScr>> cosList;      // the members
    std::vector<qx::Ref<ConstructorObjScr>> paramCosList; // caught by the last rectangle of a link or child tool
    qx::Ref<qx::GameObject> area;                          // the rectangle shown while dragging
    qx::Vector2 mp, start_pos, mid, my_size;
    bool isMouse = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetActive(bool on, bool changeSelCos, bool forCopy);
    void Cry();
    // Whether a press on the field in the current tool is the group's, not a tap on one object.
    static bool Catches();
    // The members that still exist, in order.
    std::vector<ConstructorObjScr*> Members() const;
    // The rectangle's work on release, apart from the pointer: what lies strictly inside it, in the
    // editor's order, and the fallback pick.
    std::vector<ConstructorObjScr*> Inside(qx::Vector2 centre, qx::Vector2 extent) const;
    // A whole drag of the object tool from one world point to another, as a press, drag and release do.
    void CatchObjects(qx::Vector2 from, qx::Vector2 to);

    void Init() override;
    void checkContur() override {}
    void addPos(qx::Vector3 d) override;
    void addSize(qx::Vector2 d) override;
    void addAngle(float d) override;
    void addRotateSpeed(float d) override;
    void SetColor(qx::Color c) override;
    int GetLayer() const override;
    void SetLayer(int l) override;
    void SetPosition(qx::Vector3 p) override;
    void SetAngle(float a) override;
    void addChild(qx::GameObject* child) override;
    void setParent(qx::GameObject* parent) override;
    void removeChild(qx::GameObject* child) override;
    void RemoveAllChild() override;
    void removeParent() override;
    void SetSize(qx::Vector2 s) override;
    void Delete() override;
    void SetState(int s) override;
    void set(float x, float y, float width, float height, float angle) override;

private:
    void Reset();
    void BeginRectangle();
    void FollowRectangle();
    void ObjectRelease();
    void LinkRelease();
    void ShowOutlines(bool shown) const;
};

#pragma once
#include "editor/ISetObject.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class ConstructorObjScr;
namespace qx {
class TextMesh;
}

// A path point marker of a placed object: point `id` of its owner's path (point 0 sits on the owner).
class ConDopObjScr : public qx::Component, public ISetObject {
public:
    qx::Ref<qx::TextMesh> tmp; // the number label of child 1
    int id = 0;
    qx::Ref<ConstructorObjScr> cos;

    void Awake() override;

    void SetSize(qx::Vector2) override {}
    void SetPosition(qx::Vector3 position) override { set(position.x, position.y); }
    void SetAngle(float) override {}
    qx::Vector3 GetPosition() const override;
    qx::Vector2 GetSize() const override;
    float GetAngle() const override;
    void CheckParamLines() override {}

    // Point 0 moves the whole object (the other points stay); any other point moves alone.
    void addPos(qx::Vector3 amount);
    void set(float x, float y);
    void setText(int n);
    void minusId() { setText(id - 1); }
    void select(bool value);
    // Finds the owner three levels up (marker, markers' parent, "Move", object).
    void FindOwner();
};

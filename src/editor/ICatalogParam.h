#pragma once

class ConstructorObjScr;
namespace qx {
class Transform;
}

// Parameter models that link other placed objects (setters, triggers).
class ICatalogParam {
public:
    virtual ~ICatalogParam() = default;
    virtual void PickCOS(ConstructorObjScr* cos, bool viaParam) = 0;
    virtual void ControlLines(bool show, qx::Transform* searchTarget) = 0;
};

#pragma once
#include <string>
#include <vector>

#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"

class CameraFollowScr;
class MyCameraScr;

// A map's camera zone: an invisible trigger area that, when the local hero (or, if allowed, a
// movable body) enters, changes the camera's bounds (mode 0) or its view width (mode 1), and can
// give the camera back its earlier values when the hero leaves.
class CamZone : public qx::Component, public ParameterHolder {
public:
    bool refreshOnExit = false;
    bool changeMargin = false;
    bool changeAddCord = false;
    bool changeMinMax = false;
    bool changeSize = false;
    qx::Vector2 newMargin;
    qx::Vector2 newAddCord;
    qx::Vector2 newMaxXandY;
    qx::Vector2 newMinXandY;
    float newSize = 10.f;
    int newState = -1;
    float changeAddCord_speed = 0.5f;
    float speed = 10.f; // 1000 means at once
    float sizeSpeed = 1.f;
    float oldSize = 0.f;
    qx::Vector2 oldMargin;
    qx::Vector2 oldAddCord;
    qx::Vector2 oldMaxXandY;
    qx::Vector2 oldMinXandY;
    bool forHero = true;
    bool forBody = false;
    bool noDeathRefresh = false;
    int speedMode = 0;
    bool isActivate = false;

    static constexpr float AT_ONCE = 1000.f;
    static constexpr float REARM_TIME = 0.3f;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

    void Deactive() { isActivate = false; }

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    CameraFollowScr* Camera() const;
    MyCameraScr* View() const;
};

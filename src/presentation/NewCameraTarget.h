#pragma once
#include <string>
#include <vector>

#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "presentation/ICameraTarget.h"

class CameraFollowScr;

// A map's camera target: while its object is active the camera glides to it and follows it,
// optionally with another view width. The most recently activated target wins; when the last one
// goes away the camera returns to the local hero.
class NewCameraTarget : public qx::Component, public ParameterHolder, public ICameraTarget {
public:
    // The next activation number; it only grows during a program run.
    static inline int idForAll = 1;

    float speed = 10.f;
    bool changeSize = false;
    float newSize = 15.f;
    float sizeSpeed = 1.f;
    int moveType = 1;
    int id = -2;
    bool changeAddCords = false;
    qx::Vector2 newAddCodrds;
    bool strongChange = false;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

    CameraTargetInfo GetCameraTargetInfo() const override;
    qx::Transform* GetCameraTargetTransform() const override { return transform(); }

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    CameraFollowScr* Camera();

    qx::Ref<CameraFollowScr> cfs;
};

/*
 * Announces a map object to the following camera as something to look at, and withdraws it when it
 * is disabled. Enabling draws a fresh activation number and offers the target, Start adds it to
 * the camera's list, and disabling asks the camera to look for another. The camera gets its
 * settings as a filled-in struct. Four of those settings can also be set from text parameters,
 * which expressions may then override.
 */
#include "presentation/NewCameraTarget.h"

#include "foundation/MyFunc.h"
#include "gameplay/FirstAwaker.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"

QX_COMPONENT(NewCameraTarget) {
    r.field("speed", &NewCameraTarget::speed)
        .field("changeSize", &NewCameraTarget::changeSize)
        .field("newSize", &NewCameraTarget::newSize)
        .field("sizeSpeed", &NewCameraTarget::sizeSpeed)
        .field("moveType", &NewCameraTarget::moveType)
        .field("changeAddCords", &NewCameraTarget::changeAddCords)
        .field("newAddCodrds", &NewCameraTarget::newAddCodrds)
        .field("strongChange", &NewCameraTarget::strongChange)
        .field("exprs", &NewCameraTarget::exprs);
}

CameraFollowScr* NewCameraTarget::Camera() {
    // Looked up on first need and kept. While FirstAwaker has no instance the result is null and
    // the next call tries again, so callers check it.
    if (!cfs && FirstAwaker::instance) cfs = FirstAwaker::instance->GetCFS();
    return cfs.get();
}

void NewCameraTarget::OnEnable() {
    // Drawn before the camera is told, so settings read during that call already carry the new
    // number.
    id = idForAll++;
    if (CameraFollowScr* cam = Camera()) cam->ChouseNewTarget(this);
}

void NewCameraTarget::Start() {
    // The sprite is switched off once the object starts, leaving only the target itself.
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
    if (CameraFollowScr* cam = Camera()) cam->AddToListOfTargets(this);
}

void NewCameraTarget::FixedUpdate() {
    // A turning target turns the view.
    if (qx::Camera* main = qx::Camera::main()) main->transform()->SetEulerAngles(transform()->eulerAngles());
}

void NewCameraTarget::OnDisable() {
    qx::Camera* main = qx::Camera::main();
    if (!main) return;
    // Numbers handed out start at 1, so -2 marks a target that is not active. It is set before the
    // camera looks for a replacement.
    id = -2;
    // Undoes the rotation FixedUpdate has been copying to the camera, which would otherwise stay
    // tilted.
    main->transform()->SetEulerAngles({});
    if (CameraFollowScr* cam = Camera()) cam->FindNewTarget(this);
}

CameraTargetInfo NewCameraTarget::GetCameraTargetInfo() const {
    CameraTargetInfo info;
    info.id = id;
    info.moveType = moveType;
    info.speed = speed;
    info.changeSize = changeSize;
    info.newSize = newSize;
    info.sizeSpeed = sizeSpeed;
    info.changeAddCords = changeAddCords;
    info.newAddCodrds = newAddCodrds;
    info.strongChange = strongChange;
    return info;
}

std::vector<std::string> NewCameraTarget::GetParameters() {
    // The order is a contract: SetParameters reads the same positions and the expression slots use
    // the same indexes 0 to 3.
    return {MyFunc::ToString(speed), MyFunc::ToString(changeSize), MyFunc::ToString(newSize),
            MyFunc::ToString(sizeSpeed)};
}

void NewCameraTarget::SetParameters(std::vector<std::string> par, int) {
    // A shorter list changes only the settings it reaches; the others keep their values.
    if (par.size() > 0) speed = MyFunc::ToFloat(par[0]);
    if (par.size() > 1) changeSize = MyFunc::ToBool(par[1]);
    if (par.size() > 2) newSize = MyFunc::ToFloat(par[2]);
    if (par.size() > 3) sizeSpeed = MyFunc::ToFloat(par[3]);
    // Runs last so that an expression wins over the constant just read for the same setting.
    ReplaceConstantsWithExpressions();
}

void NewCameraTarget::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) speed = static_cast<float>(*v);
    // A slot that yields no value leaves the setting alone. For this flag, 0 means false and any
    // other number true.
    if (auto v = ParameterSlots::Evaluate(exprs, 1, *this)) changeSize = *v != 0;
    if (auto v = ParameterSlots::Evaluate(exprs, 2, *this)) newSize = static_cast<float>(*v);
    if (auto v = ParameterSlots::Evaluate(exprs, 3, *this)) sizeSpeed = static_cast<float>(*v);
}

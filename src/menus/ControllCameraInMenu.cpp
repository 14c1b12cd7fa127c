/*
 * Starts one movement coroutine for each layer and the camera, towards fixed positions of the
 * chosen view. A separate component switches a panel by its scale and shows the menu when the
 * panel is closed.
 */
#include "menus/ControllCameraInMenu.h"

#include "foundation/MyCoroutine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "presentation/MyCameraScr.h"

QX_COMPONENT(ControllCameraInMenu) {
    r.field("front1", &ControllCameraInMenu::front1)
        .field("menu", &ControllCameraInMenu::menu)
        .field("story", &ControllCameraInMenu::story)
        .field("cam", &ControllCameraInMenu::cam)
        .method("CameraControll", &ControllCameraInMenu::CameraControll);
}

QX_COMPONENT(RectTransformScr) {
    r.field("menu", &RectTransformScr::menu).method("ChangeScale", &RectTransformScr::ChangeScale);
}

void ControllCameraInMenu::CameraControll(int position) {
    if (position != 0 && position != 1) return;
    // Stops the moves of an earlier call, which would otherwise pull the same transforms towards
    // the other view.
    StopAllCoroutines();
    qx::Ref<qx::Transform> camera = cam;
    if (!camera)
        if (MyCameraScr* c = MyCameraScr::instance.get()) camera = c->transform();
    const bool toStory = position == 1;
    // An unset transform is skipped, so the remaining layers still slide when one of them or the
    // camera is absent.
    auto move = [this](const qx::Ref<qx::Transform>& t, qx::Vector3 to, float step) {
        if (t) StartCoroutine(MyCoroutine::MoveTransform(t, to, step, true));
    };
    move(camera, toStory ? qx::Vector3{0, -80, -10} : qx::Vector3{0, 0, -10}, 1.8f);
    move(front1, toStory ? qx::Vector3{0, 10, 0} : qx::Vector3{0, 0, 0}, 1.f / 15.f);
    // The menu and story layers have targets 2000 apart in both views and use the same step, so
    // they travel together.
    move(menu, toStory ? qx::Vector3{0, 2000, 0} : qx::Vector3{0, 0, 0}, 40.f);
    move(story, toStory ? qx::Vector3{0, 0, 0} : qx::Vector3{0, -2000, 0}, 40.f);
}

void RectTransformScr::Awake() {
    transform()->SetLocalScale({1, 1, 1});
    gameObject()->SetActive(false);
}

void RectTransformScr::ChangeScale() {
    // The scale itself is the state. Only exact 0 and 1 are written here, so the exact comparison
    // holds; after Awake the first call closes the panel and shows the menu.
    const bool open = transform()->localScale().x == 1.f;
    transform()->SetLocalScale(open ? qx::Vector3{0, 0, 0} : qx::Vector3{1, 1, 1});
    if (menu) menu->SetActive(open);
}

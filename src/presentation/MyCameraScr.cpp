/*
 * Keeps the view's half-extents, the camera's orthographic size and the world size of a pixel in
 * step. Width changes go through setSize, while addSize zooms from the orthographic size and
 * derives the width from it. Timed changes run as a single coroutine that calls setSize on each
 * step. Awake publishes this component as the shared instance and lets the foundation code read
 * its size.
 */
#include "presentation/MyCameraScr.h"

#include <algorithm>

#include "foundation/MyFunc.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

QX_COMPONENT(MyCameraScr) {
    r.field("needWidth", &MyCameraScr::needWidth)
        .field("fixWidth", &MyCameraScr::fixWidth)
        .field("size", &MyCameraScr::size)
        .field("camSpd", &MyCameraScr::camSpd)
        .field("camMin", &MyCameraScr::camMin)
        .field("camMax", &MyCameraScr::camMax)
        .field("startWidth", &MyCameraScr::startWidth)
        .method("setZoomSpd", &MyCameraScr::setZoomSpd)
        .method("ChangeSize_editor", &MyCameraScr::ChangeSize_editor)
        .method("changeSize", &MyCameraScr::changeSize)
        .method("refresh", static_cast<void (MyCameraScr::*)()>(&MyCameraScr::refresh));
}

float MyCameraScr::OrthographicFor(float width) {
    // A zero-width screen (a window being created) would give infinity; keep the width instead.
    if (qx::Screen::width <= 0) return width;
    // Half-width 15 on a 1920 by 1080 screen gives 15 / 1920 * 1080 = 8.4375.
    return width / static_cast<float>(qx::Screen::width) * static_cast<float>(qx::Screen::height);
}

void MyCameraScr::Awake() {
    instance = this;
    // The on-screen tests of the foundation read the view's half-extents from here.
    MyFunc::cameraSize = [] {
        MyCameraScr* m = instance.get();
        return m ? m->size : qx::Vector2{};
    };
    setSize(needWidth, false, false);
    // The width at creation replaces whatever startWidth and fixWidth held before.
    startWidth = fixWidth = needWidth;
    // Raised last, so listeners find the size already set.
    instanceCreated.Invoke(this);
}

void MyCameraScr::OnDestroy() {
    instanceCreated.RemoveAllListeners();
    // If a newer camera has taken over the instance, its callback stays in place.
    if (instance.Raw() == this) MyFunc::cameraSize = nullptr;
}

void MyCameraScr::Update() {
    if (camSpd != 0.f) addSize(camSpd);
}

void MyCameraScr::UpdatePixelSize() {
    // Without a drawing surface there are no pixels to measure: keep the last value.
    if (qx::Screen::width <= 0 || qx::Screen::height <= 0) return;
    qx::Camera* cam = qx::Camera::main();
    if (!cam) cam = GetComponent<qx::Camera>();
    if (!cam) return;
    // World distance between screen columns 0 and 1. It depends on the orthographic size, so
    // callers set that first.
    pixelSize = cam->ScreenToWorldPoint({1, 0, 0}).x - cam->ScreenToWorldPoint({0, 0, 0}).x;
}

void MyCameraScr::setSize(float width, bool isFix, bool inEditor) {
    // In editor mode the number passed is itself the orthographic size, and x becomes twice it: 10
    // gives a size of (20, 10).
    float ortho = inEditor ? width : OrthographicFor(width);
    if (auto* cam = GetComponent<qx::Camera>()) cam->orthographicSize = ortho;
    size.x = inEditor ? 2.f * width : width;
    size.y = ortho;
    UpdatePixelSize();
    if (isFix) fixWidth = width;
}

void MyCameraScr::addSize(float amount) {
    float next = size.y + amount;
    // A step that would leave the range is dropped, not clamped: at 39.5 with camMax 40, adding 1
    // leaves 39.5. needWidth is not touched here, so a later ease starts from needWidth and not
    // from the zoomed width.
    if (next > camMax || next < camMin) return;
    auto* cam = GetComponent<qx::Camera>();
    float ortho = (cam ? cam->orthographicSize : size.y) + amount;
    if (cam) cam->orthographicSize = ortho;
    size.y = ortho;
    if (qx::Screen::height > 0)
        size.x = ortho / static_cast<float>(qx::Screen::height) * static_cast<float>(qx::Screen::width);
    UpdatePixelSize();
}

void MyCameraScr::changeSize(float width, float speed, bool isMain) {
    if (isMain) fixWidth = width;
    CorchangeSize(width, speed);
}

void MyCameraScr::CorchangeSize(float width, float speed) {
    // Eases resume in start order and never end, so a newer one overwrites an older one in every
    // step: the older one has nothing left to say.
    StopCoroutine(sizeEase);
    sizeEase = StartCoroutine(SizeEase(width, speed));
}

qx::Routine MyCameraScr::SizeEase(float width, float speed) {
    // needWidth follows the ease, so a new ease carries on from the width the stopped one had
    // reached.
    float start = needWidth;
    float t = 0.f;
    for (;;) {
        needWidth = start + (width - start) * std::clamp(t, 0.f, 1.f);
        setSize(needWidth, false, false);
        // Progress grows by speed per second of fixed time, so speed 2 arrives after about half a
        // second. It then stays at 1 and each step writes the target width again.
        t = std::min(t + qx::Time::fixedDeltaTime * speed, 1.f);
        co_await qx::NextStep{};
    }
}

void MyCameraScr::refresh(float speed) {
    StopAllCoroutines();
    CorchangeSize(startWidth, speed);
}

void MyCameraScr::refresh() {
    qx::Log::Debug("refresh");
    needWidth = startWidth;
    // A running ease would otherwise write its own width again on its next step.
    StopAllCoroutines();
    setSize(startWidth, false, false);
}

qx::Vector3 MyCameraScr::GetPos() const {
    return transform()->position();
}

void MyCameraScr::ChangeSize_editor() {
    // Changes only the camera; size and pixelSize keep their values.
    if (auto* cam = GetComponent<qx::Camera>()) cam->orthographicSize = needWidth * 0.5f;
}

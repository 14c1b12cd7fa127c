/*
 * Supplies a test fixture that owns an engine and builds the play camera from JSON. Build creates
 * the node and caches its components; tests then add bodies or fake targets, advance frames with
 * Steps and read the result through CamPos or the cached pointers. Screen size, log quietness,
 * localHero and instanceCreated are static state that outlives a test, so the destructor resets
 * them.
 */
#pragma once
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/ICameraTarget.h"
#include "presentation/MyCameraScr.h"

// A stand-in for the map's camera target: it only answers what the camera asks.
class FakeCameraTarget : public qx::Component, public ICameraTarget {
public:
    // Public so that a test can change the answer after registering the target, for instance by
    // lowering its id.
    CameraTargetInfo info;
    CameraTargetInfo GetCameraTargetInfo() const override { return info; }
    qx::Transform* GetCameraTargetTransform() const override { return transform(); }
};

struct ScreenCase {
    int width, height;
};
inline std::ostream& operator<<(std::ostream& os, const ScreenCase& s) {
    return os << s.width << "x" << s.height;
}

// A headless engine with the play camera object: a camera, the view size and the controller.
class CameraRig : public ::testing::Test {
protected:
    // The engine member already exists when this body runs, but no camera does, so components made
    // by Build see 1920x1080. The fixed seed makes random choices repeat from run to run.
    CameraRig() {
        qx::Log::SetQuiet(true);
        SetScreen({1920, 1080});
        qx::Random::Seed(11);
    }
    ~CameraRig() override {
        // Tests store lambdas here that capture a transform owned by this engine. This body runs
        // before the engine member is destroyed, so the hook never outlives what it points to.
        CameraFollowScr::localHero = nullptr;
        MyCameraScr::instanceCreated.RemoveAllListeners();
        SetScreen({1920, 1080});
        qx::Log::SetQuiet(false);
    }

    static void SetScreen(ScreenCase s) {
        qx::Screen::width = s.width;
        qx::Screen::height = s.height;
    }

    // Wide bounds unless the test gives its own; fields are those of the scene's content.
    void Build(nlohmann::json followFields = nlohmann::json::object(),
               nlohmann::json viewFields = nlohmann::json::object(), qx::Vector3 at = {0, 0, -10}) {
        nlohmann::json followNode = {
            {"type", "CameraFollowScr"}, {"minXAndY", {-100, -100}}, {"maxXAndY", {100, 100}}};
        // The update call throws on a null value, so null counts as no overrides. A given key
        // replaces the whole default value.
        if (!followFields.is_null()) followNode.update(followFields);
        nlohmann::json viewNode = {{"type", "MyCameraScr"}};
        if (!viewFields.is_null()) viewNode.update(viewFields);
        nlohmann::json node = {{"name", "Main Camera"},
                               {"tag", "MainCamera"},
                               {"position", {at.x, at.y, at.z}},
                               {"components", {{{"type", "Camera"}}, viewNode, followNode}}};
        // The cached pointers belong to the latest Build. They dangle once camGo is destroyed,
        // until Build runs again.
        camGo = engine.InstantiateJson(node, "camera rig");
        cam = camGo->GetComponent<qx::Camera>();
        view = camGo->GetComponent<MyCameraScr>();
        follow = camGo->GetComponent<CameraFollowScr>();
    }

    qx::Transform* Body(const std::string& name, qx::Vector3 at) {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }

    FakeCameraTarget* Target(const std::string& name, qx::Vector3 at, CameraTargetInfo info) {
        auto* t = Body(name, at)->gameObject()->AddComponent<FakeCameraTarget>();
        t->info = info;
        return t;
    }

    qx::Vector3 CamPos() const { return camGo->transform()->position(); }
    void Steps(int n) { engine.RunFrames(n); }

    // Declared before the engine, so it is destroyed after it and still captures output during
    // teardown.
    qx::LogCapture log; // keeps the developer output of the camera off the test output
    qx::Engine engine;
    qx::GameObject* camGo = nullptr;
    qx::Camera* cam = nullptr;
    MyCameraScr* view = nullptr;
    CameraFollowScr* follow = nullptr;
};

// Vectors within a small tolerance, with both shown on failure.
inline ::testing::AssertionResult Near(qx::Vector2 actual, qx::Vector2 expected, float tolerance = 1e-4f) {
    // Each axis is compared on its own. A NaN makes the comparison false and so fails.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
}

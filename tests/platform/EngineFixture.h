#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Events.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "support/TestsDir.h"

// What test components record, in call order.
std::vector<std::string>& TraceLog();
inline void Trace(const std::string& s) { TraceLog().push_back(s); }

// Records its lifecycle as "<label>.<callback>".
class Recorder : public qx::Component {
public:
    std::string label;  // defaults to the object's name
    int counter = 0;
    float speed = 0;
    qx::Ref<qx::GameObject> other;
    qx::Ref<Recorder> peer;
    std::vector<int> values;
    qx::SceneEvent<int> onFire;
    bool traceSteps = true;

    std::string L() const { return label.empty() ? gameObject()->name : label; }
    void Awake() override { Trace(L() + ".Awake"); }
    void OnEnable() override { Trace(L() + ".OnEnable"); }
    void Start() override { Trace(L() + ".Start"); }
    void FixedUpdate() override {
        if (traceSteps) Trace(L() + ".FixedUpdate");
    }
    void Update() override {
        if (traceSteps) Trace(L() + ".Update");
    }
    void LateUpdate() override {
        if (traceSteps) Trace(L() + ".LateUpdate");
    }
    void OnDisable() override { Trace(L() + ".OnDisable"); }
    void OnDestroy() override { Trace(L() + ".OnDestroy"); }
    void Ping() { Trace(L() + ".Ping"); }
    void Add(int n) {
        counter += n;
        Trace(L() + ".Add" + std::to_string(n));
    }
};

// Runs early: its class has a low execution order.
class EarlyRecorder : public Recorder {};

class Thrower : public qx::Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

struct ISpeaker {
    virtual ~ISpeaker() = default;
    virtual std::string Say() = 0;
};
class Speaker : public qx::Component, public ISpeaker {
public:
    std::string Say() override { return "hi"; }
};

// An engine over the test content folder beside this file.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { TraceLog().clear(); }
    ~EngineTest() override { qx::Content::OverrideRoot({}); }

    struct ContentRoot {
        ContentRoot() { qx::Content::OverrideRoot(qx::test::TestsDir() / "platform" / "content"); }
    } contentRoot;
    qx::Engine engine;

    std::vector<std::string>& trace() { return TraceLog(); }
    // Trace entries that start with one of the prefixes, to check one object's order.
    std::vector<std::string> TraceOf(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& s : TraceLog())
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }
};

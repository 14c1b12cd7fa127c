#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "support/TempDataFolder.h"

// An engine with the sound switches on, silent clips of known length ("one" 1 s, "half" 0.5 s)
// and a camera showing x and y from -10 to 10.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        qx::Time::Reset();
        MyConst::isSound = MyConst::isMusic = true;
        qx::AudioClips::Register(Clip("one", 1.f));
        qx::AudioClips::Register(Clip("half", 0.5f));
        MyFunc::cameraPosition = [] { return qx::Vector3{0, 0, 0}; };
        MyFunc::cameraSize = [] { return qx::Vector2{10, 10}; };
    }
    ~SoundTest() override {
        MyConst::isSound = MyConst::isMusic = true;
        MyFunc::cameraPosition = nullptr;
        MyFunc::cameraSize = nullptr;
        qx::AudioClips::Reset();
        qx::Time::Reset();
    }
    static std::shared_ptr<qx::AudioClip> Clip(const char* name, float seconds) {
        return qx::AudioClip::Create(name, std::vector<int16_t>(static_cast<size_t>(seconds * 600)), 1, 600);
    }
    // An object with a player of the clip and the given components (JSON, template form).
    qx::GameObject* Speaker(const char* name, nlohmann::json components, const char* clip = "one", float volume = 1.f) {
        nlohmann::json player = {{"type", "AudioSource"}, {"clip", clip}, {"volume", volume}};
        components.insert(components.begin(), player);
        return engine.InstantiateJson({{"name", name}, {"components", components}}, "test");
    }
    static qx::AudioSource* Player(qx::GameObject* go) { return go->GetComponent<qx::AudioSource>(); }
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5f)); }

    TempDataFolder data;
    qx::Engine engine;
    qx::LogCapture log;
};

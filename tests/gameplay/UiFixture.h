#pragma once
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/SensorConfigurator.h"
#include "platform/Input.h"
#include "platform/Time.h"

// A level in the "LoadMap" scene with its interface; records the interface's static control events.
class UiLevelTest : public LevelTest {
protected:
    UiLevelTest() {
        qx::Input::Reset();
        GameUIScr::touchUsed = false;
        SensorConfigurator::controls.clear();
        Listen(GameUIScr::OnLeft, "left");
        Listen(GameUIScr::OnRight, "right");
        Listen(GameUIScr::OnUp, "up");
        Listen(GameUIScr::OnDash, "dash");
        Listen(GameUIScr::OnHook, "hook");
        Listen(GameUIScr::OnZoom, "zoom");
        Listen(GameUIScr::OnPause, "pause");
        emoteId = GameUIScr::OnEmotion.AddListener([this](int n) { emotes.push_back(n); });
    }
    ~UiLevelTest() override {
        for (auto& [event, id] : listeners)
            event->RemoveListener(id);
        GameUIScr::OnEmotion.RemoveListener(emoteId);
        GameUIScr::touchUsed = false;
        SensorConfigurator::controls.clear();
        qx::Input::Reset();
        qx::Time::timeScale = 1;
    }

    GameUIScr& Ui() { return *GameUIScr::instance; }
    // One frame with the key going down, one with it coming up.
    void Tap(qx::KeyCode key) {
        Press(key, true);
        Press(key, false);
    }
    void Press(qx::KeyCode key, bool down) {
        qx::Input::FeedKey(key, down);
        engine.Step();
    }
    std::vector<std::string> TakeEvents() {
        auto out = std::move(events);
        events.clear();
        return out;
    }

    std::vector<std::string> events; // "left+" on press, "left-" on release
    std::vector<int> emotes;

private:
    void Listen(qx::Event<bool>& event, std::string name) {
        listeners.emplace_back(
            &event, event.AddListener([this, name](bool on) { events.push_back(name + (on ? "+" : "-")); }));
    }
    std::vector<std::pair<qx::Event<bool>*, int>> listeners;
    int emoteId = 0;
};

// Ground under the first checkpoint, the finish at x = 10.
inline std::vector<std::string> FlatLevel(const std::string& header = kHeader) {
    return {header, "2;1;0;0;1;1;;", "0;2;5;-1;20;1;;", "2;3;10;0;1;1;;"};
}

#pragma once
#include "platform/Engine.h"
#include "story/EnterAnimScr.h"

// Chapter 0 opens with the robot update, which brings the hero in. A test that wants the hero at once
// finishes the update the way a continued chapter does.
inline void FinishIntro(qx::Engine& engine) {
    if (auto* intro = engine.FindObjectOfType<EnterAnimScr>()) intro->LoadUpdateRobot();
}

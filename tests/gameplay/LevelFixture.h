#pragma once
#include <gtest/gtest.h>

#include "foundation/MyConst.h"
#include "gameplay/GameParameter.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "gameplay/SynchMaster.h"
#include "mapdata/LoadMapFixture.h"
#include "platform/render/TextMesh.h"
#include "world/CheckPointScr.h"

#include <string>
#include <vector>

// A level played from map text in the "LoadMap" scene, with the local hero moved by hand.
class LevelTest : public LoadMapTest {
protected:
    LevelTest() { ResetStatics(); }
    ~LevelTest() override { ResetStatics(); }

    static void ResetStatics() {
        GameScr::mode = 0;
        GameScr::isRestart = false;
        MyConst::WANT_OFFLINE = false;
        SaveManager::check_point_ID_when_continue = -1;
        CheckPointScr::nowId = -1;
    }

    GameScr& Level(const std::vector<std::string>& lines) {
        Play(lines);
        engine.RunFrames(1);
        return *GameScr::instance;
    }
    GameScr& Gs() { return *GameScr::instance; }
    PlayerGOscr& Hero() { return *PlayerGOscr::instance; }
    // Puts the hero there and lets the physics see it. A hand-placed hero stays where it is put:
    // these tests are about the level, not about falling.
    void MoveHero(float x, float y) {
        if (HeroMoveScr* move = Hero().hms.get()) {
            move->SetGravityScale(0);
            move->setSpeed({0, 0});
        }
        Hero().hs->setPosTo({x, y, 0});
        engine.RunFrames(2);
    }
    std::vector<bool> Lamps() {
        std::vector<bool> out;
        for (auto& cp : Gs().checkPointsList)
            out.push_back(cp->IsLit());
        return out;
    }
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60) + 2); }
};

// Checkpoints at x = 0, 10, 20, 30; one-way saving unless the header says otherwise.
inline std::vector<std::string> FourCheckpoints(const std::string& header = kHeader) {
    return {header, "2;1;0;0;1;1;;", "2;2;10;0;1;1;;", "2;3;20;0;1;1;;", "2;4;30;0;1;1;;"};
}

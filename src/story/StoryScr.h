#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
}

// The chapter controller of a story scene: the chapter's number, the stage saved last, the hero's
// creation and the progress kept at checkpoints, save points and the finish. It sits on the level
// controller's object, which finds it there and calls it at the chapter's start, deaths and the win.
class StoryScr : public qx::Component {
public:
    // Chapter reached only by the last story passage: its start unlocks an achievement.
    static constexpr int ACHIEVEMENT_LEVEL = 21;
    // Spawned things closer than this to the respawn checkpoint go when the hero dies.
    static constexpr float SPAWN_CLEAR_DIST = 6.f;

    static inline qx::Ref<StoryScr> instance;

    int level = 0; // the chapter's number, counted from 1: scene "story" + N holds level N + 1
    int stage = 0; // the checkpoint stage saved last in this chapter; -1 once the finish is touched
    bool createHero = true;
    std::string map; // the chapter's level under the content's "maps" folder, without extension

    void Awake() override;

    virtual void Win();
    // The local hero died and comes back at the checkpoint at `p`.
    virtual void HeroDie(qx::Vector3 p) { (void)p; }
    virtual void LoadStage(int s) { (void)s; }
    virtual void SaveLevel();
    virtual void SaveStage(int s);

    // The play controller's hero at the current stage, and the chapter's shared room unless the chapter
    // is played offline only.
    void CreateHero();
    // Every checkpoint's story part, in the level's checkpoint order, puts back what its stage set up.
    void StoryPointsRecheck();
    void StoryInit();
    void Resp() {}

protected:
    // Publishes this controller; the chapter-21 achievement on its first chapter start.
    void Publish();
};

// A chapter with spawned enemies: a death clears those standing near the checkpoint the hero comes
// back to.
class Story1Scr : public StoryScr {
public:
    qx::Ref<qx::Transform> spawner; // its children are the chapter's spawned things

    void HeroDie(qx::Vector3 p) override;
};

// As Story1Scr, measured at each spawned thing's own first child (the moving part of a carrier).
class Story2scr : public StoryScr {
public:
    qx::Ref<qx::Transform> spawner;

    void HeroDie(qx::Vector3 p) override;
    void Win() override { StoryScr::Win(); }
};

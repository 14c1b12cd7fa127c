#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// The chapter controller of a story scene. So far: the chapter's number and its stage, which the
// level controller reads and sets; the chapter's flow comes with the story mode's own work.
class StoryScr : public qx::Component {
public:
    static inline qx::Ref<StoryScr> instance;

    int level = 0; // the chapter number
    int stage = 0; // the chapter's current checkpoint

    void Awake() override { instance = this; }
};

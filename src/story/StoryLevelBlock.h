#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace SomeUI {

// The coming-next icon of a locked book: the farther the player is from opening it, the fainter
// and smaller its sparkles.
class StoryAddBoock : public qx::Component {
public:
    qx::Ref<qx::GameObject> ps;

    // d: levels still missing before the book opens, less one (0 one level short).
    void Configure(int arg);
};

// A book of chapters in the story window: hidden until the player has reached openFrom, with the
// coming-next icon in its place during the last five levels before.
class StoryLevelBlock : public qx::Component {
public:
    int openFrom = 0;
    qx::Ref<qx::GameObject> NextPart;

    void Start() override;
};

} // namespace SomeUI

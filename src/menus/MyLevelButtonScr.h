#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Text;
} // namespace qx

// A challenge-level button: its number, the marks of the level's win and tasks, and its lock.
class MyLevelButtonScr : public qx::Component {
public:
    // A level won with all three tasks shows in this colour; a locked one greys its label.
    static constexpr qx::Color ALL_TASKS_COLOR{226.f / 255.f, 201.f / 255.f, 253.f / 255.f, 1.f};
    static constexpr qx::Color LOCKED_LABEL_COLOR{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 1.f};

    int id = 0; // counted from 1: its place among its siblings + addToId + 1
    int addToId = 0;
    qx::Ref<qx::Text> tmp;
    qx::Ref<qx::Text> playersOnLevel;
    qx::Ref<qx::GameObject> wcoin, wtime, wdeath, wall, winImage;

    void Awake() override;
    void click();
    // The count of players in the level's shared solo room; shown only in solo play and when not 0.
    void SetPlayers(int n);

private:
    void Show(const qx::Ref<qx::GameObject>& go, bool show);
};

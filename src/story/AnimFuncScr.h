#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Collider2D;
class GameObject;
} // namespace qx

// What a chapter's animations call from their events: showing and hiding objects, creating the hero,
// flipping a collider between trigger and solid, and the object's own end.
class AnimFuncScr : public qx::Component {
public:
    std::string animPlay; // an animator state played at creation; empty for none
    std::vector<qx::Ref<qx::GameObject>> EnableGo, DisableGo;
    qx::Ref<qx::Collider2D> col;

    void Awake() override;

    void SetEnableAll();
    void SetDisableAll();
    void SetEnable(int i);
    // Hides EnableGo[i]: the list SetEnable shows.
    void SetDisable(int i);
    void DestroyComp();
    void CreateHero();
    void DestroyAndCreate();
    void Destroy();

private:
    void Switch(int i, bool show);
};

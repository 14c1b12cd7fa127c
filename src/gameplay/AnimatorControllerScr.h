#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class PlayerGOscr;
namespace qx {
class Animator;
class GameObject;
} // namespace qx

// Switches the hero's pictures between its forms and mirrors each change to the other players'
// copies. Forms: 0 normal, 1 flying, 2 dash effect, 3 hook, 4 running.
class AnimatorControllerScr : public qx::Component {
public:
    static constexpr int FORM_NORMAL = 0;
    static constexpr int FORM_FLY = 1;
    static constexpr int FORM_DASH = 2;
    static constexpr int FORM_HOOK = 3;
    static constexpr int FORM_RUN = 4;

    qx::Ref<qx::Animator> anim;
    bool isRun = false;
    qx::Ref<PlayerGOscr> pv; // the player object, whose network view this hero shares
    qx::Ref<qx::GameObject> flyImage;
    qx::Ref<qx::GameObject> heroImage;
    qx::Ref<qx::GameObject> dashAnim;
    qx::Ref<qx::GameObject> hookMain;
    qx::Ref<qx::GameObject> hookSt;

    void Awake() override;
    void Update() override;

    void SetOfflineForm(int form, qx::Vector3 position, bool flag);
    void SetFormOther(int form, qx::Vector3 position, bool flag);
    // Receiver of "FormTo": only from the hero's owner.
    void FormTo(int form, qx::Vector3 position, bool flag, int sender);
};

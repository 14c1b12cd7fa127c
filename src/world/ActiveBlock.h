#pragma once
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class ITileActivateScr;
namespace qx {
class AudioSource;
class GameObject;
class SpriteRenderer;
} // namespace qx

// The contact activator: while the local hero, a movable body or the hero's hook presses it, its
// target is on; the last presser leaving turns it off. A hero at its side presses it only while
// pushing against it.
class ActiveBlock : public qx::Component, public IRefresh {
public:
    bool active = false;
    bool ContinueCheck = false; // any presser leaving turns the target off
    bool OnceCheck = false;     // the target hears only of changes
    bool checkStay = true;      // re-evaluated every physics step of a lasting contact
    qx::Ref<ITileActivateScr> itas;
    int actCount = 0;
    std::vector<qx::Ref<qx::GameObject>> goList;
    qx::Ref<qx::AudioSource> aus;
    qx::Color startColor = qx::Color::white();
    qx::Ref<qx::SpriteRenderer> sr;
    bool isHook = false;
    bool isActive = true;
    bool canActivate = true;
    bool canDeactivate = true;

    void Awake() override;
    void OnCollisionEnter2D(const qx::Collision2D& collision) override;
    void OnCollisionStay2D(const qx::Collision2D& collision) override;
    void OnCollisionExit2D(const qx::Collision2D& collision) override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

    void SetActive(bool on);
    void SetITAS(ITileActivateScr* target) { itas = target; }
    void SetColor(bool on);
    void Activate(qx::GameObject* o);
    void Deactivate(qx::GameObject* o);

    void Check() override {}
    void Refresh() override;

private:
    void Evaluate(const qx::Collision2D& collision);
    void PlayAus(qx::GameObject* o, bool on);
};

#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class PlayerGOscr;
namespace qx {
class Collider2D;
class SpriteMask;
class SpriteRenderer;
} // namespace qx

// A dead hero's grave. Standing next to it fills its ring; a full ring revives its player (team
// mode) or gives the solo player's life token back, and the grave breaks.
class GraveScr : public qx::Component {
public:
    float timer = 1.f;
    bool isResp = false; // the revival was asked for since the grave was shown
    qx::Ref<qx::SpriteRenderer> graveSR;
    qx::Ref<qx::SpriteRenderer> _circleBack;
    qx::Ref<qx::SpriteRenderer> _circle;
    qx::Ref<qx::SpriteMask> _spriteMask;
    qx::Ref<qx::Collider2D> col;
    qx::Ref<PlayerGOscr> pgs;
    qx::Color clrC;
    qx::Color clrCB;

    void Awake() override;
    void Update() override;

    void SetTo(qx::Vector3 position);
    void Hide(bool withEffect);
    void revGo();
    void Disapear();

    bool IsShown() const;
    // A shown grave whose ring can still be filled.
    bool CanRevive() const { return IsShown() && !isFinal; }
    // Close enough to count down.
    bool Near(qx::Vector3 position) const;

private:
    void Count(float dt);
    void Show();
    bool isFinal = false;
    bool recorded = false;
};

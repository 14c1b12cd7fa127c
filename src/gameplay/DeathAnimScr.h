#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class HeroMoveScr;
namespace qx {
class Collider2D;
class GameObject;
class Transform;
} // namespace qx

// The death burst: the hero's body and trouser pieces thrown by its last velocity; also the win,
// where the pieces rise in one colour.
class DeathAnimScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> body;
    qx::Ref<qx::GameObject> pants;
    std::vector<qx::Vector3> pB;
    std::vector<qx::Vector3> pP;
    qx::Ref<qx::Transform> hero;
    qx::Ref<qx::Collider2D> graveCol;

    void Init(qx::Color bodyColor, qx::Color pantsColor);
    void Show(qx::Vector3 position, qx::Vector2 velocity, const HeroMoveScr* hms);
    void Win(qx::Vector3 position);
    void Hide();

private:
    // Moves the effect there, drops pending calls, restores the pieces and shows it.
    bool Reset(qx::Vector3 position);
    std::vector<qx::GameObject*> Groups() const;
};

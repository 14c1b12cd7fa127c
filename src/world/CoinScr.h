#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace qx {
class Collider2D;
}

// A coin: the local hero or its hook takes it once; it counts in the player's coin total.
class CoinScr : public qx::Component {
public:
    bool isReady = true; // not taken yet
    int flag = 0;        // the take animation: 0 fly up, 1 shrink, 2 hop and shrink
    qx::Vector3 startPos;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override { Touch(other); }
    void OnTriggerStay2D(qx::Collider2D* other) override { Touch(other); }
    void OnTriggerExit2D(qx::Collider2D* other) override { Touch(other); }

    void Take();
    bool IsWaste() const { return !isReady; }
    // Back as it was before it was taken; content may call it, play does not.
    void Refresh();
    void DestroyMe();

private:
    void Touch(qx::Collider2D* other);
};

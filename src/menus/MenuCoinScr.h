#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// The menu's coin counter over the player's lifetime total (preference "coin"). A menu that comes
// back from a game counts up from the total it showed last to the new one, with a twinkle.
class MenuCoinScr : public qx::Component {
public:
    static inline int nowCoin = 0;  // the total; 0 until the store was read
    static inline int wasCoin = 0;  // the total when the last counter went

    qx::Ref<qx::Text> coinText;
    qx::Ref<qx::GameObject> twinkle;
    float time = 1.5f;

    static void AddCoin(int n);
    static int GetCoins();

    void Start() override;
    void OnDestroy() override;
};

#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class MapInfo;

// The level controller of a play scene. So far: the map header it takes from the map loader; the
// flow of the level comes with its own work.
class GameScr : public qx::Component {
public:
    static inline qx::Ref<GameScr> instance;

    bool isDash = true;
    bool isHook = true;

    void Awake() override { instance = this; }
    // Applies a map header: sky colour, dash and hook, camera width and bounds, and for headers of
    // version above 0 the play options beside this controller.
    void SetMainInfo(const MapInfo& mapInfo);
};

#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class MyLineScr;

// Finger drawing in play: one touch becomes a short polyline confined to a circle above the local
// hero, shown to the other players of the room, gone after a few seconds, then a cooldown.
class MyLineDrawMouseScr : public qx::Component {
public:
    static inline qx::Ref<MyLineDrawMouseScr> instance;
    // A stroke keeps no more fixed points than a peer accepts.
    static constexpr size_t MAX_DRAW_POINTS = 400;

    float dl = 0.5f;
    float maxRadius = 10;
    std::string mlsPrefab = "fx/drawing";
    qx::Ref<MyLineScr> ml;
    bool startTouch = false;
    bool drawMode = false;
    bool blockDraw = false;
    float _destrTime;
    float drawCd = 10;
    qx::Vector3 mPos, oldPos, radMid;

    MyLineDrawMouseScr();
    void Awake() override;
    void Update() override;

    void setDrawMode(bool flag);
    void unblockDraw();
    // Shows a drawing received from another player.
    void drawLine(const std::vector<qx::Vector3>& points, qx::Color color);

private:
    void SetDrawButton(bool interactable);
    MyLineScr* NewLine();
    // The line goes `_destrTime` seconds from now.
    void Expire(MyLineScr& line);
};

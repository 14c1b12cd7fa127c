#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace qx {
class Sprite;
}

// A background tile that picks its sprite, and unless told otherwise its colour, from lists.
class BackgroundBlockScr : public qx::Component {
public:
    int id = 0;
    std::vector<std::shared_ptr<qx::Sprite>> sprites;
    std::vector<qx::Color> colors;
    bool castomColor = false;

    void SetTile(int tile);
    void Plus();
    void Minus();
    // Onto whole units, depth 0.
    void ChangeCords();
};

// The same tile under the name some scenes use.
class BgStringMaster : public BackgroundBlockScr {};

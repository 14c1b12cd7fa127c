#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace qx {
class GameObject;
class Image;
} // namespace qx

// The screen transition: a grid of square cells that fade in or out in random batches. A covering
// run (StartAnim(true)) hides the screen before a scene change, an uncovering run reveals the new one.
class ScreenBridge : public qx::Component {
public:
    static inline qx::Ref<ScreenBridge> instance;

    qx::Ref<qx::GameObject> grid; // its children are the cells
    std::string cell;             // the cell template
    int cells = 100;
    int columns = 0;       // of the grid MakeCells lays out; 0 as many as rows
    int siz = 10;          // cells started per physics step
    float dis_spd = 0.15f; // alpha change of a cell per physics step
    qx::Color color{0.11f, 0.14f, 0.22f, 1.f};

    std::vector<int> lint; // cells not started in this run
    bool isEnable = false; // the last run covered the screen
    bool block = false;    // a run is going on

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartAnim(bool appear);
    // Unless a run is going on, the opposite of the last run.
    void Click();
    // Fills the grid with cells - 1 copies of the cell template beside the first cell, in rows and
    // columns that cover it.
    void MakeCells();
    void PaintCells();
    // The base colour a little darker or lighter now and then.
    qx::Color GetColor() const;

private:
    void EnsureCells();
    qx::Image* CellImage(int index) const;
    qx::Routine Run(bool appear);
    qx::Routine Fade(qx::Ref<qx::Image> image, float target);
};

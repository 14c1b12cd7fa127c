#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Texture2D.h"

// The picture of the pixel skin editor: 20 × 18 cells, cell (x, y) counted from the bottom-left at
// entry x + 20·y, with the skin's text forms and the flood fill.
class SkinPicture {
public:
    static constexpr int SkinWidth = 20;
    static constexpr int SkinHeight = 18;
    static constexpr int kCells = SkinWidth * SkinHeight;
    static constexpr qx::Color32 emptyColor{0, 0, 0, 0};

    std::vector<qx::Color32> pixels = std::vector<qx::Color32>(kCells, emptyColor);

    static bool Inside(int x, int y) { return x >= 0 && x < SkinWidth && y >= 0 && y < SkinHeight; }
    // A cell outside the grid reads as empty and is never written.
    qx::Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, qx::Color32 c);
    void ClearSkin();

    // The preference key of skin slot n: "skin" + n.
    static std::string SlotKey(int slot) { return "skin" + std::to_string(slot); }
    // Clears the picture and loads the slot's stored skin when there is one.
    void Open(int slot);
    // Stores the picture in the slot; the skin worn ("nowSkin") stays as it was.
    void Save(int slot) const;

    // 360 "RRGGBBAA;" items, top row first.
    std::string PixelsToString() const;
    // Takes the first 360 items of a pixel skin text; false, and the picture unchanged, when the
    // text has fewer or one of them is no colour.
    bool LoadSkin(std::string_view colorListStr);
    // The clipboard form: "qxSkin1" and the compressed text.
    std::string ExportText() const;
    // False (the picture unchanged) for a text without the prefix or that does not decode to a skin.
    bool ImportText(std::string_view clipboard);

    // Recolours every cell of the pressed cell's colour reachable through its eight neighbours; a
    // fill with the colour the cell already has changes nothing.
    void Fill(int x, int y, qx::Color32 color);
};

struct SkinCell {
    int x = 0, y = 0;
    bool operator==(const SkinCell&) const = default;
};

// The editor's four tools and their strokes, frame by frame.
class SkinBrush {
public:
    enum Tool { Pencil = 0, Eraser = 1, FillTool = 2, Eyedropper = 3 };

    explicit SkinBrush(SkinPicture& picture) : picture(picture) {}

    qx::Color32 selectedColor{0, 0, 0, 255};
    // The eyedropper gives the colour picker the cell's colour (which then sets selectedColor).
    std::function<void(qx::Color32)> onPick;

    Tool tool() const { return current; }
    bool IsDrawing() const { return drawing; }
    // Switching tools ends a stroke in progress.
    void SetTool(int tool);
    // One frame of the primary button: pressed and released in this frame, held now, and the cell
    // under the pointer when it is inside the drawing area.
    void Frame(bool pressed, bool held, bool released, bool inside, SkinCell cell);

    // The cell under a point given relative to the centre of a drawing area of `size`; the right and
    // top edges belong to the last column and row.
    static SkinCell ScreenPosToPixel(qx::Vector2 local, qx::Vector2 size);

private:
    void OnPress(SkinCell cell);
    void Act(SkinCell cell);

    SkinPicture& picture;
    Tool current = Pencil;
    bool drawing = false;
};

// A skin slot button's hold: a tap on a filled slot chooses it, holding it 0.4 s opens the editor
// (and the release still chooses it), a press on an empty slot opens the editor at once.
class SkinSlotHold {
public:
    static constexpr float kHold = 0.4f;
    enum class Action { None, Edit, Choose };

    Action Down(bool filled, float now);
    // The editor opens once the hold has lasted kHold.
    Action Update(float now);
    Action Up(bool filled);

private:
    bool pending = false;
    float due = 0;
};

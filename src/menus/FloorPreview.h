#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Transform;
} // namespace qx

// The small picture of a floor in the floor window: 40 x 20 cells around the first checkpoint, each a
// catalogue object as the editor shows it, with everything of the editor taken off.
//
// The text comes from the editor's preview scanner or from the web service (other players' floors),
// so it is read leniently and never builds more than one picture's worth of cells.
class FloorPreviewShower : public qx::Component {
public:
    static constexpr int COLUMNS = 40;
    static constexpr int ROWS = 20;
    static constexpr int MAX_CELLS = COLUMNS * ROWS;
    static constexpr int EMPTY_CELL = -1;
    static constexpr int CHECKPOINT_CELL = 2; // the owner's figure stands there

    qx::Ref<qx::Transform> body;        // the whole preview area
    qx::Ref<qx::GameObject> bodyOfLevel; // the parent of the drawn cells
    qx::Ref<qx::GameObject> emptyGO;     // shown for a floor without a preview
    qx::Ref<qx::GameObject> hero;        // the owner's figure

    std::vector<int> idList; // the decoded cells, EMPTY_CELL for nothing
    int w = COLUMNS;
    int h = ROWS;
    int ver = 0; // the layout the scene expects
    std::string firstPreview;

    // The floor window's entry: an empty text shows the placeholder.
    void Show(const std::string& str);
    // The preview of the offline own floor, as the editor stored it.
    void Show();
    // The text of a file under the maps folder, no extension added.
    void ShowFromFile(const std::string& path);
    void Hide();
    qx::GameObject* GetHero() const { return hero.get(); }
    const std::string& GetFirstPreview() const { return firstPreview; }

    void Create(const std::string& str);
    // The cells of a preview text; with a layout other than 0 expected, a text of another layout
    // decodes to nothing.
    void Decode(int layout, const std::vector<std::string>& items, size_t firstCell);
    void Build();

    // Splits a text into its items and finds where the cells begin: the editor writes exactly
    // MAX_CELLS bare cells; any other text starts with its layout item.
    struct Items {
        std::vector<std::string> items;
        size_t firstCell = 0;
        std::string layout = "0"; // the layout item, "0" for the editor's bare cells
    };
    static Items Split(std::string_view str);
    // The local place of cell i in a layout w cells wide and h high, one unit per cell.
    static qx::Vector3 CellPlace(int i, int w, int h);
    // A catalogue template as the preview builds it: editor components and their aids removed.
    static nlohmann::json Stripped(const nlohmann::json& node);

private:
    void LoadTemplates();
    void ClearCells();
    std::vector<nlohmann::json> listGO; // the stripped catalogue templates by type code
    bool templatesLoaded = false;
};

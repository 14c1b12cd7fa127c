#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

#include <string>
#include <vector>

class CatalogButton;
class ICatalog;
namespace qx {
class Graphic;
}

// A row of entry buttons, one per linked object, with the catalogue's own add and remove buttons.
// Taps go to the panel that owns the catalogue.
class CatalogScr : public qx::Component {
public:
    std::string buttonPrefab = "constructor/ui/catalog_button";
    qx::Ref<qx::Transform> buttonsParent;
    std::vector<qx::Ref<qx::Graphic>> buttonImages; // 0 add, 1 remove
    qx::Color selectColor{1.f, 0.85f, 0.2f, 1};
    std::vector<qx::Color> firstColors; // each button image's own colour, taken at creation
    std::vector<qx::Ref<CatalogButton>> buttons;

    void Awake() override;

    void Clear();
    // An entry labelled `info` (its number when `info` is empty) that keeps `stuff`.
    CatalogButton* AddButton(const std::string& info, qx::GameObject* stuff);
    // Image `id` in the selection colour, the others in their own; -1 paints none.
    void SelectButton(int selected);
    // The add and remove buttons of the scene call these.
    void ClickAdd();
    void ClickRemove();
    // The button image shown in the selection colour, -1 for none.
    int Selected() const { return selectedImage; }

private:
    ICatalog* Owner() const;
    void TakeColors();
    int selectedImage = -1;
};

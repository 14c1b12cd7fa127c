/*
 * Holds the user's own pictures as sprites by name, with a button for each where a prefab and a
 * store exist. Pictures come from a typed file path or from the entries of an opened map, and both
 * ways meet in CreateTextureFromBytes, which checks size, format and duplicates before anything is
 * stored. A click on a button makes its name the shared selection and dresses the selected object.
 * Outside the table a picture goes by its map entry, a prefix and suffix around the name;
 * EntryName and SpriteNameOf convert between the two, and ToFiles and LoadMapTextures carry the
 * pictures out to a map and back.
 */
#include "editor/CustomSpriteManager.h"

#include "editor/UserFileName.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

QX_COMPONENT(CustomSpriteButton) {
    r.field("selection", &CustomSpriteButton::selection)
        .field("text", &CustomSpriteButton::text)
        .method("HandleClick", &CustomSpriteButton::HandleClick);
}

QX_COMPONENT(CustomSpriteManager) {
    r.field("buttonPrefab", &CustomSpriteManager::buttonPrefab)
        .field("buttonStores", &CustomSpriteManager::buttonStores)
        .field("window", &CustomSpriteManager::window)
        .field("importDialog", &CustomSpriteManager::importDialog)
        .field("pathField", &CustomSpriteManager::pathField)
        .field("status", &CustomSpriteManager::status)
        .method("ClkWindow", &CustomSpriteManager::ClkWindow)
        .method("ClkClose", &CustomSpriteManager::ClkClose)
        .method("ImportSprite", &CustomSpriteManager::ImportSprite)
        .method("ConfirmImport", &CustomSpriteManager::ConfirmImport)
        .method("CancelImport", &CustomSpriteManager::CancelImport)
        .method("DeleteSprite", &CustomSpriteManager::DeleteSprite);
}

namespace {

// Cuts at the last dot: "a.b.png" gives "a.b". A name whose one dot comes first, such as ".png",
// stays whole rather than becoming empty.
std::string Stem(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// The size a PNG declares in its header chunk; false for bytes that are no PNG.
bool PngSize(std::string_view bytes, int& w, int& h) {
    static constexpr std::string_view SIGNATURE("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, and 4 each for
    // width and height, so the reads at 16 and 20 stay inside the data.
    if (bytes.size() < 24 || bytes.substr(0, 8) != SIGNATURE || bytes.substr(12, 4) != "IHDR") return false;
    auto word = [&](size_t at) {
        uint32_t v = 0;
        // PNG stores the high byte first: 0, 0, 1, 0 gives 256. The cast to unsigned char keeps
        // bytes above 127 from being sign-extended into the higher bits.
        for (size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const uint32_t width = word(16), height = word(20);
    // A declared size of 2^31 or more could turn negative as an int and pass the check against
    // MAX_SIDE; clamped, it stays a huge positive number.
    w = static_cast<int>(std::min<uint32_t>(width, INT32_MAX));
    h = static_cast<int>(std::min<uint32_t>(height, INT32_MAX));
    return true;
}

} // namespace

void CustomSpriteButton::Awake() {
    if (!btn) btn = GetComponent<qx::Button>();
    if (btn) btn->onClick.AddListener([this] { HandleClick(); });
}

// The label gets the shortened name, while spriteName keeps the full one, which is the key in the
// manager's maps. A fresh button starts without the selection mark.
void CustomSpriteButton::Set(const std::shared_ptr<qx::Sprite>& sprite, const std::string& name) {
    if (auto* image = GetComponent<qx::Image>()) image->sprite = sprite;
    if (!text) text = GetComponentInChildren<qx::Text>(true);
    if (text) text->text = Stem(name);
    spriteName = name;
    DisableSelection();
}

void CustomSpriteButton::HandleClick() {
    // Has to run before selectedSprite changes, because it finds the old button by that name.
    // Clicking the chosen button again turns its mark off and straight back on.
    if (CustomSpriteManager* table = CustomSpriteManager::instance.get()) table->DisableButtonContour();
    if (selection) selection->SetActive(true);
    CustomSpriteManager::selectedSprite = spriteName;
    // The chosen picture dresses the selected object.
    if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) sel->SetSprite(CustomSpriteManager::EntryName(spriteName));
}

void CustomSpriteButton::DisableSelection() {
    if (selection) selection->SetActive(false);
}

void CustomSpriteManager::Awake() {
    instance = this;
    // The selection is static and may still hold a name from an earlier manager.
    selectedSprite.clear();
    if (importDialog) importDialog->SetActive(false);
    extrasListener = SaveLoadMap::extrasRead.AddListener([this](const MapFormat::MapEntries& extras) {
        std::map<std::string, std::string> files(extras.begin(), extras.end());
        LoadMapTextures(files);
    });
}

void CustomSpriteManager::OnDestroy() {
    SaveLoadMap::extrasRead.RemoveListener(extrasListener);
    // If another manager has already taken over, its instance and selection are left alone.
    if (instance.get() == this) {
        instance = nullptr;
        selectedSprite.clear();
    }
}

void CustomSpriteManager::ClkWindow() {
    if (window && window->activeSelf())
        ClkClose();
    else if (window)
        window->SetActive(true);
}

void CustomSpriteManager::ClkClose() {
    // Closing the window also takes down an import dialog left open.
    CancelImport();
    if (window) window->SetActive(false);
}

// The desktop has no native file dialog in our window layer: the dialog takes a typed path.
void CustomSpriteManager::ImportSprite() {
    if (!importDialog) return;
    // The path and message of the previous import are emptied, so the dialog opens blank.
    if (pathField) pathField->SetTextWithoutNotify("");
    if (status) status->text.clear();
    importDialog->SetActive(true);
}

void CustomSpriteManager::ConfirmImport() {
    if (!pathField) return;
    // After a refusal the dialog stays open, with the reason in the status text and the path still
    // there to correct.
    if (ImportFile(std::filesystem::path(pathField->text)) && importDialog) importDialog->SetActive(false);
}

void CustomSpriteManager::CancelImport() {
    if (importDialog) importDialog->SetActive(false);
}

// The checks on type, size and name come before reading, so a refused file is not loaded into
// memory. The file's stem becomes the sprite's name.
bool CustomSpriteManager::ImportFile(const std::filesystem::path& path) {
    const std::string where = std::string("Sprite not imported from \"").append(path.string()).append("\": ");
    std::error_code ec;
    if (path.extension() != ENTRY_SUFFIX || !std::filesystem::is_regular_file(path, ec)) {
        Refuse(std::string(where).append("not a .png file"));
        return false;
    }
    // A size that cannot be read sets ec and is refused here as well.
    if (std::filesystem::file_size(path, ec) > MAX_FILE_BYTES || ec) {
        Refuse(std::string(where).append("the file is too large"));
        return false;
    }
    const std::string name = path.stem().string();
    if (!UserFileName::IsValid(name)) {
        Refuse(std::string(where).append("its name cannot be a sprite name"));
        return false;
    }
    const std::optional<std::string> bytes = qx::Storage::ReadFile(path);
    if (!bytes) {
        Refuse(std::string(where).append("cannot read it"));
        return false;
    }
    return CreateTextureFromBytes(name, *bytes);
}

// A picture that does not decode is refused rather than stood in for by a white square.
bool CustomSpriteManager::CreateTextureFromBytes(const std::string& name, std::string_view bytes) {
    // The declared size is checked before decoding: a small file may ask for a huge picture.
    int w = 0, h = 0;
    // The byte limit is tested again because map entries arrive here without passing through
    // ImportFile. The size test comes first, so PngSize is not run on oversized data.
    const bool picture = bytes.size() <= MAX_FILE_BYTES && PngSize(bytes, w, h);
    if (picture && (w > MAX_SIDE || h > MAX_SIDE)) {
        Refuse(std::string("Sprite \"")
                   .append(name)
                   .append("\" refused: larger than ")
                   .append(std::to_string(MAX_SIDE))
                   .append(" pixels on a side"));
        return false;
    }
    // Data over the byte limit or without a PNG header skips the decoder and ends in the "not a
    // picture" refusal below.
    std::shared_ptr<qx::Texture2D> texture = picture ? qx::Texture2D::FromImage(bytes) : nullptr;
    if (!texture) {
        Refuse(std::string("Sprite \"").append(name).append("\" refused: not a picture"));
        return false;
    }
    if (!AddSprite(texture, name)) {
        Refuse(std::string("Sprite \"").append(name).append("\" not added: the same picture is in the list"));
        return false;
    }
    return true;
}

// The search covers the pictures under all names, so opening a map whose pictures are already in
// the list adds no second copies.
bool CustomSpriteManager::AddSprite(const std::shared_ptr<qx::Texture2D>& texture, const std::string& name) {
    if (IsThereSameTexture(texture.get())) return false;
    // One unit wide, from its lower left corner.
    texture->filterMode = qx::FilterMode::Point;
    // The width doubles as pixels per unit: a 32 by 16 picture becomes 1 unit wide and 0.5 high.
    const qx::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    RawAddSprite(qx::Sprite::Create(texture, whole, {0, 0}, static_cast<float>(texture->width())), name);
    return true;
}

void CustomSpriteManager::RawAddSprite(const std::shared_ptr<qx::Sprite>& sprite, const std::string& name) {
    // A second picture under a taken name replaces the first, so one button stands for each name.
    DropButton(name);
    // Stored before the button is attempted, so the sprite can be found and saved even when there
    // is no prefab or store for a button.
    mapSprites[name] = sprite;
    // Imported pictures use the second store, index 1; Layout arranges the same one.
    qx::Transform* store = buttonStores.size() > 1 ? buttonStores[1].get() : nullptr;
    if (buttonPrefab.empty() || !store) return;
    qx::GameObject* go = qx::Engine::Current()->Instantiate(buttonPrefab, store);
    CustomSpriteButton* button = go ? go->GetComponent<CustomSpriteButton>() : nullptr;
    if (!button) return;
    button->Set(sprite, name);
    mapSpritesBtns[name] = button;
    Layout();
}

// Also reached while a map loads, when the dialog may be hidden; ImportSprite empties the text
// before showing it.
void CustomSpriteManager::Refuse(const std::string& why) {
    qx::Log::Warning(why);
    if (status) status->text = why;
}

// Removes the button alone. The sprite stays in mapSprites, for RawAddSprite to overwrite or
// DeleteSprite to erase.
void CustomSpriteManager::DropButton(const std::string& name) {
    auto it = mapSpritesBtns.find(name);
    if (it == mapSpritesBtns.end()) return;
    if (CustomSpriteButton* b = it->second.get()) {
        // Out of the store at once, so the buttons after it close up this frame.
        b->transform()->SetParent(nullptr);
        qx::Engine::Current()->Destroy(b->gameObject());
    }
    mapSpritesBtns.erase(it);
    Layout();
}

// Rows as wide as the store, from its top left corner; the store's height follows so it scrolls.
void CustomSpriteManager::Layout() {
    qx::Transform* store = buttonStores.size() > 1 ? buttonStores[1].get() : nullptr;
    qx::RectTransform* area = store ? qx::RectTransform::Of(store->gameObject()) : nullptr;
    if (!area) return;
    constexpr float GAP = 4;
    float rowHeight = 0;
    int columns = 1;
    for (int i = 0; i < store->childCount(); ++i) {
        qx::RectTransform* rt = qx::RectTransform::Of(store->GetChild(i)->gameObject());
        if (!rt) continue;
        // The first button sets the row height and column count for the whole grid, so the layout
        // relies on buttons of equal size.
        if (i == 0) {
            rowHeight = rt->sizeDelta.y + GAP;
            // A store 220 wide with buttons 50 wide gives 216 / 54 = 4 columns. The minimum of 1
            // keeps a store that is too narrow, or has no width yet, from causing a division by
            // zero below.
            columns = std::max(1, static_cast<int>((area->size().x - GAP) / (rt->sizeDelta.x + GAP)));
        }
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
        // With 4 columns and buttons of 50 by 50, button 5 falls in column 1 of row 1, at 58, -58.
        rt->anchoredPosition = {GAP + static_cast<float>(i % columns) * (rt->sizeDelta.x + GAP),
                                -GAP - static_cast<float>(i / columns) * rowHeight};
    }
    // Rounds up: 9 buttons in 4 columns need (9 + 3) / 4 = 3 rows, which makes the store 4 + 3 *
    // 54 = 166 high. An empty store has 0 rows and keeps just the gap.
    const int rows = (store->childCount() + columns - 1) / columns;
    area->sizeDelta.y = GAP + static_cast<float>(rows) * rowHeight;
}

bool CustomSpriteManager::IsThereSameTexture(const qx::Texture2D* texture) const {
    // A missing texture counts as already present, which makes AddSprite turn it away before using
    // it.
    if (!texture) return true;
    for (const auto& [name, sprite] : mapSprites)
        if (sprite && sprite->texture && CompareTextures(*sprite->texture, *texture)) return true;
    return false;
}

// Same size and the same pixels: a picture turned on its side is another picture.
bool CustomSpriteManager::CompareTextures(const qx::Texture2D& texture1, const qx::Texture2D& texture2) {
    // The pixel lists alone cannot tell shapes apart: 1 by 4 and 2 by 2 in a single colour hold
    // the same four pixels. It also spares fetching pixels for most unequal pictures.
    if (texture1.width() != texture2.width() || texture1.height() != texture2.height()) return false;
    return texture1.GetPixels32() == texture2.GetPixels32();
}

// The selection is the key for both removals, so it is cleared last. A name found in neither map
// changes nothing.
void CustomSpriteManager::DeleteSprite() {
    DropButton(selectedSprite);
    mapSprites.erase(selectedSprite);
    selectedSprite.clear();
}

void CustomSpriteManager::DisableButtonContour() {
    if (auto it = mapSpritesBtns.find(selectedSprite); it != mapSpritesBtns.end() && it->second)
        it->second->DisableSelection();
}

std::string CustomSpriteManager::EntryName(const std::string& name) {
    return std::string(ENTRY_PREFIX).append(name).append(ENTRY_SUFFIX);
}

// The inverse of EntryName, giving nothing for entries that are no sprites, so callers can pass it
// whatever a map contains.
std::optional<std::string> CustomSpriteManager::SpriteNameOf(std::string_view entry) {
    // The length is tested first, since otherwise the subtraction for the suffix could wrap around
    // on a short entry. Equal length is refused too, as it leaves no character for the name.
    if (entry.size() <= ENTRY_PREFIX.size() + ENTRY_SUFFIX.size() ||
        entry.substr(0, ENTRY_PREFIX.size()) != ENTRY_PREFIX ||
        entry.substr(entry.size() - ENTRY_SUFFIX.size()) != ENTRY_SUFFIX)
        return std::nullopt;
    std::string name(
        entry.substr(ENTRY_PREFIX.size(), entry.size() - ENTRY_PREFIX.size() - ENTRY_SUFFIX.size()));
    if (!UserFileName::IsValid(name)) return std::nullopt;
    return name;
}

std::map<std::string, std::string> CustomSpriteManager::ToFiles() const {
    std::map<std::string, std::string> files;
    // The files are encoded anew from the pixels, so their bytes may differ from those of the
    // imported file.
    for (const auto& [name, sprite] : mapSprites)
        if (sprite && sprite->texture) files[EntryName(name)] = sprite->texture->EncodeToPNG();
    return files;
}

void CustomSpriteManager::LoadMapTextures(const std::map<std::string, std::string>& mapData) {
    // Entries of other kinds are passed over, and a refused picture does not stop the ones after
    // it.
    for (const auto& [entry, bytes] : mapData)
        if (const std::optional<std::string> name = SpriteNameOf(entry)) CreateTextureFromBytes(*name, bytes);
}

// Expects the full entry, the form HandleClick gives to SetSprite; a bare sprite name without
// prefix and suffix finds nothing.
std::shared_ptr<qx::Sprite> CustomSpriteManager::Find(std::string_view entry) const {
    const std::optional<std::string> name = SpriteNameOf(entry);
    if (!name) return nullptr;
    auto it = mapSprites.find(*name);
    return it == mapSprites.end() ? nullptr : it->second;
}

#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {
class Button;
class Image;
class InputField;
class Sprite;
class Text;
class Texture2D;
} // namespace qx

// One button of the custom sprite list: shows the sprite and chooses it.
class CustomSpriteButton : public qx::Component {
public:
    qx::Ref<qx::GameObject> selection; // shown while its sprite is the chosen one
    qx::Ref<qx::Text> text;
    qx::Ref<qx::Button> btn;
    std::string spriteName;

    void Awake() override;
    void Set(const std::shared_ptr<qx::Sprite>& sprite, const std::string& name);
    void HandleClick();
    void DisableSelection();
};

// The table of pictures a level maker imports as named sprites for placed objects, with the
// archive entry form "custom/" + name + ".png" that would carry them in a map file.
class CustomSpriteManager : public qx::Component {
public:
    static inline qx::Ref<CustomSpriteManager> instance;
    static inline std::string selectedSprite;
    // A picture larger than this on a side, or a file larger than MAX_FILE_BYTES, is refused.
    static constexpr int MAX_SIDE = 1024;
    static constexpr size_t MAX_FILE_BYTES = 16u << 20;
    static inline const std::string ENTRY_PREFIX = "custom/";
    static inline const std::string ENTRY_SUFFIX = ".png";

    std::string buttonPrefab;
    std::vector<qx::Ref<qx::Transform>> buttonStores; // entry 1 holds the map's sprites
    qx::Ref<qx::GameObject> window;                   // the sprite list's window
    qx::Ref<qx::GameObject> importDialog;             // titled "Load", confirmed by "Select"
    qx::Ref<qx::InputField> pathField;                // the typed path of the picture to load
    qx::Ref<qx::Text> status;                         // why the last picture was not taken
    std::map<std::string, std::shared_ptr<qx::Sprite>> mapSprites;
    std::map<std::string, qx::Ref<CustomSpriteButton>> mapSpritesBtns;
    int extrasListener = -1; // takes the pictures a map opened in the editor carries

    void Awake() override;
    void OnDestroy() override;

    // The window's opening button (a second tap shuts it) and its close button.
    void ClkWindow();
    void ClkClose();
    void ImportSprite();
    // The dialog's confirm and cancel buttons.
    void ConfirmImport();
    void CancelImport();
    // Reads a picture file chosen by the user; false, with a log line, when it is refused.
    bool ImportFile(const std::filesystem::path& path);
    bool CreateTextureFromBytes(const std::string& name, std::string_view bytes);
    bool AddSprite(const std::shared_ptr<qx::Texture2D>& texture, const std::string& name);
    void RawAddSprite(const std::shared_ptr<qx::Sprite>& sprite, const std::string& name);
    bool IsThereSameTexture(const qx::Texture2D* texture) const;
    static bool CompareTextures(const qx::Texture2D& texture1, const qx::Texture2D& texture2);
    void DeleteSprite();
    void DisableButtonContour();
    std::map<std::string, std::string> ToFiles() const;
    void LoadMapTextures(const std::map<std::string, std::string>& mapData);

    // "custom/Tree.png" for Tree, and back; nothing for a name that is no custom sprite entry.
    static std::string EntryName(const std::string& name);
    static std::optional<std::string> SpriteNameOf(std::string_view entry);
    std::shared_ptr<qx::Sprite> Find(std::string_view entry) const;

private:
    // Logged, and shown in the dialog for the level maker.
    void Refuse(const std::string& why);
    void DropButton(const std::string& name);
    void Layout();
};

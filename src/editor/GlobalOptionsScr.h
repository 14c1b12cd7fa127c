#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <optional>
#include <string>
#include <string_view>

class MapInfo;
namespace qx {
class Graphic;
class InputField;
class Slider;
class Text;
} // namespace qx

// The map-options panel: the edited map's header (sky, hook and dash, camera size and bounds,
// closing text, grave and checkpoint modes) and its name. Every change goes into the header at once.
class GlobalOptionsScr : public qx::Component {
public:
    static constexpr const char* DEFAULT_MIN = "-100000";
    static constexpr const char* DEFAULT_MAX = "100000";
    static constexpr const char* DEFAULT_CAMERA_SIZE = "15";

    // The sky colour picker: hue, saturation and value.
    qx::Ref<qx::Slider> skyHue, skySaturation, skyValue;
    qx::Ref<qx::Graphic> skyColor;
    qx::Ref<qx::Text> txtDash, txtHook, mapName, lastWords, txtGrave, txtCP_mode;
    qx::Ref<qx::InputField> minX, minY, maxX, maxY, sizeCam, IF_mapName, IF_lastWords;
    qx::Ref<qx::GameObject> window; // shown and hidden by the options button

    void Start() override;

    void Init();
    void SetLastWords(const std::string& new_word);
    void SetMapName(const std::string& new_word);
    void CheckGraveMode();
    void CheckCPMode();
    void setColor(qx::Color clr);
    void ChangeSkyHSV(float);
    void clkHook();
    void clkDash();
    void ChangeCamSize(const std::string& value);
    void ChangeCamMaxX(const std::string& value);
    void ChangeCamMaxY(const std::string& value);
    void ChangeCamMinX(const std::string& value);
    void ChangeCamMinY(const std::string& value);
    void RefreshCam();
    void ChangeName();
    void ChangeLastWords();
    void ClkGrave();
    void ClkCPMode();
    void ClkOptions();

    // A whole 32-bit decimal integer, or nothing.
    static std::optional<int> StrictInt(std::string_view text);

private:
    static MapInfo* Header();
    static void SetHeaderInt(int MapInfo::*field, const std::string& value);
    void ShowSky(qx::Color clr, bool movePicker);
    bool settingPicker = false;
};

/*
 * Binds the options panel to the header held by SaveLoadMap. Init copies header to widgets; the
 * Change and click handlers write the player's input back to the header and refresh labels where
 * needed. Widgets are filled without notification so that showing a value does not count as an
 * edit. The map's name is the exception: it lives in ConstructionScr, which does the renaming.
 * Header() is looked up for each use, and without a loader nothing is written.
 */
#include "editor/GlobalOptionsScr.h"

#include "editor/EditorColorPicker.h"

#include "editor/ConstructionScr.h"
#include "foundation/MyFunc.h"
#include "mapdata/MapInfo.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

QX_COMPONENT(GlobalOptionsScr) {
    r.field("skyHue", &GlobalOptionsScr::skyHue)
        .field("skySaturation", &GlobalOptionsScr::skySaturation)
        .field("skyValue", &GlobalOptionsScr::skyValue)
        .field("skyColor", &GlobalOptionsScr::skyColor)
        .field("txtDash", &GlobalOptionsScr::txtDash)
        .field("txtHook", &GlobalOptionsScr::txtHook)
        .field("mapName", &GlobalOptionsScr::mapName)
        .field("lastWords", &GlobalOptionsScr::lastWords)
        .field("txtGrave", &GlobalOptionsScr::txtGrave)
        .field("txtCP_mode", &GlobalOptionsScr::txtCP_mode)
        .field("minX", &GlobalOptionsScr::minX)
        .field("minY", &GlobalOptionsScr::minY)
        .field("maxX", &GlobalOptionsScr::maxX)
        .field("maxY", &GlobalOptionsScr::maxY)
        .field("sizeCam", &GlobalOptionsScr::sizeCam)
        .field("IF_mapName", &GlobalOptionsScr::IF_mapName)
        .field("IF_lastWords", &GlobalOptionsScr::IF_lastWords)
        .field("window", &GlobalOptionsScr::window)
        .method("ClkOptions", &GlobalOptionsScr::ClkOptions)
        .method("Init", &GlobalOptionsScr::Init)
        .method("ChangeSkyHSV", &GlobalOptionsScr::ChangeSkyHSV)
        .method("clkHook", &GlobalOptionsScr::clkHook)
        .method("clkDash", &GlobalOptionsScr::clkDash)
        .method("ChangeCamSize", &GlobalOptionsScr::ChangeCamSize)
        .method("ChangeCamMaxX", &GlobalOptionsScr::ChangeCamMaxX)
        .method("ChangeCamMaxY", &GlobalOptionsScr::ChangeCamMaxY)
        .method("ChangeCamMinX", &GlobalOptionsScr::ChangeCamMinX)
        .method("ChangeCamMinY", &GlobalOptionsScr::ChangeCamMinY)
        .method("RefreshCam", &GlobalOptionsScr::RefreshCam)
        .method("ChangeName", &GlobalOptionsScr::ChangeName)
        .method("ChangeLastWords", &GlobalOptionsScr::ChangeLastWords)
        .method("ClkGrave", &GlobalOptionsScr::ClkGrave)
        .method("ClkCPMode", &GlobalOptionsScr::ClkCPMode);
}

namespace {

const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

void Show(const qx::Ref<qx::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Sets the text silently; a notification would send the shown value back through the bound change
// handler.
void Show(const qx::Ref<qx::InputField>& field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

} // namespace

// Points straight into the loader's own MapInfo, so writes take effect there at once. Null while
// there is no loader, which every caller has to test.
MapInfo* GlobalOptionsScr::Header() {
    SaveLoadMap* loader = SaveLoadMap::instance.get();
    return loader ? &loader->mapInfo : nullptr;
}

// Rejects rather than guesses: "12a" stops before the end, "99999999999" overflows, and blanks or
// a leading plus sign are not accepted by from_chars. "-40" gives -40.
std::optional<int> GlobalOptionsScr::StrictInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end) return std::nullopt;
    return value;
}

void GlobalOptionsScr::Start() {
    Init();
}

// Safe to repeat, and ClkOptions does so at each opening. Besides the widgets it also sets the
// main camera's background, so the scene shows the header's sky.
void GlobalOptionsScr::Init() {
    const MapInfo* h = Header();
    if (!h) return;
    ShowSky(h->skyColor, true);
    if (qx::Camera* cam = qx::Camera::main()) cam->backgroundColor = h->skyColor;
    Show(txtHook, OnOff(h->isHook));
    Show(txtDash, OnOff(h->isDash));
    Show(minX, MyFunc::ToString(h->minX));
    Show(minY, MyFunc::ToString(h->minY));
    Show(maxX, MyFunc::ToString(h->maxX));
    Show(maxY, MyFunc::ToString(h->maxY));
    Show(sizeCam, MyFunc::ToString(h->cameraSize));
    // This also stores the text back into the header it came from, which changes nothing.
    SetLastWords(h->lastWords);
    SetMapName(ConstructionScr::loadMap);
    CheckGraveMode();
    CheckCPMode();
}

void GlobalOptionsScr::SetLastWords(const std::string& new_word) {
    Show(lastWords, new_word);
    Show(IF_lastWords, new_word);
    if (MapInfo* h = Header()) h->lastWords = new_word;
}

// Shows a name and no more; the renaming itself happens in ChangeName.
void GlobalOptionsScr::SetMapName(const std::string& new_word) {
    Show(mapName, new_word);
    Show(IF_mapName, new_word);
}

void GlobalOptionsScr::CheckGraveMode() {
    if (const MapInfo* h = Header()) Show(txtGrave, OnOff(h->graveMode == 1));
}

// Any mode other than 0 and 1 leaves the label's previous text standing.
void GlobalOptionsScr::CheckCPMode() {
    const MapInfo* h = Header();
    if (!h) return;
    if (h->CPmode == 0)
        Show(txtCP_mode, "STD");
    else if (h->CPmode == 1)
        Show(txtCP_mode, "LAST");
}

// With movePicker false just the swatch changes; with true the three sliders are also moved to the
// colour.
void GlobalOptionsScr::ShowSky(qx::Color clr, bool movePicker) {
    if (skyColor) skyColor->color = clr;
    if (!movePicker) return;
    const qx::Vector3 hsv = EditorColorPicker::ToHSV(clr);
    // Makes ChangeSkyHSV ignore calls that arrive while the sliders are being placed, so a shown
    // colour is not rebuilt from half-moved sliders.
    settingPicker = true;
    if (skyHue) skyHue->SetValueWithoutNotify(hsv.x);
    if (skySaturation) skySaturation->SetValueWithoutNotify(hsv.y);
    if (skyValue) skyValue->SetValueWithoutNotify(hsv.z);
    settingPicker = false;
}

// Puts the colour in the header, the live camera and the swatch together, so all three agree.
void GlobalOptionsScr::setColor(qx::Color clr) {
    if (MapInfo* h = Header()) h->skyColor = clr;
    if (qx::Camera* cam = qx::Camera::main()) cam->backgroundColor = clr;
    // The sliders are left alone: a grey converts back to hue 0, so dragging the saturation down
    // to 0 would lose the chosen hue.
    ShowSky(clr, false);
}

void GlobalOptionsScr::ChangeSkyHSV(float) {
    if (settingPicker) return;
    // Missing sliders count as hue 0, saturation 0 and value 1, which together make white.
    const float hue = skyHue ? skyHue->value : 0.f;
    const float sat = skySaturation ? skySaturation->value : 0.f;
    const float val = skyValue ? skyValue->value : 1.f;
    setColor(qx::Color::HSVToRGB(hue, sat, val));
}

void GlobalOptionsScr::clkHook() {
    if (MapInfo* h = Header()) {
        h->isHook = !h->isHook;
        Show(txtHook, OnOff(h->isHook));
    }
}

void GlobalOptionsScr::clkDash() {
    if (MapInfo* h = Header()) {
        h->isDash = !h->isDash;
        Show(txtDash, OnOff(h->isDash));
    }
}

// Text that is no whole number, or a size outside the limits, leaves the header's size unchanged.
// The input field is not rewritten, so it keeps what was typed until the next Init or RefreshCam.
void GlobalOptionsScr::ChangeCamSize(const std::string& value) {
    MapInfo* h = Header();
    const std::optional<int> v = StrictInt(value);
    // A view the game cannot show is refused here rather than corrected at the next load.
    if (h && v && *v >= MapInfo::MIN_CAMERA_SIZE && *v <= MapInfo::MAX_CAMERA_SIZE) h->cameraSize = *v;
}

// The member pointer lets the four bounds share one parser and one null check. Unreadable text
// keeps the old bound, which matters while a number is half typed: "-" alone changes nothing.
void GlobalOptionsScr::SetHeaderInt(int MapInfo::*field, const std::string& value) {
    if (MapInfo* h = Header())
        if (const std::optional<int> v = StrictInt(value)) h->*field = *v;
}

void GlobalOptionsScr::ChangeCamMaxX(const std::string& value) {
    SetHeaderInt(&MapInfo::maxX, value);
}

void GlobalOptionsScr::ChangeCamMaxY(const std::string& value) {
    SetHeaderInt(&MapInfo::maxY, value);
}

void GlobalOptionsScr::ChangeCamMinX(const std::string& value) {
    SetHeaderInt(&MapInfo::minX, value);
}

void GlobalOptionsScr::ChangeCamMinY(const std::string& value) {
    SetHeaderInt(&MapInfo::minY, value);
}

// The reset reaches the header too: fields showing defaults the map does not have would mislead.
void GlobalOptionsScr::RefreshCam() {
    Show(minX, DEFAULT_MIN);
    Show(minY, DEFAULT_MIN);
    Show(maxX, DEFAULT_MAX);
    Show(maxY, DEFAULT_MAX);
    Show(sizeCam, DEFAULT_CAMERA_SIZE);
    // Filling the fields above was silent, so the header has to be written by these explicit
    // calls. They go through the same parsing as typed text, and the camera size also through its
    // range check.
    ChangeCamMinX(DEFAULT_MIN);
    ChangeCamMinY(DEFAULT_MIN);
    ChangeCamMaxX(DEFAULT_MAX);
    ChangeCamMaxY(DEFAULT_MAX);
    ChangeCamSize(DEFAULT_CAMERA_SIZE);
}

// The label takes the new name only once the map file has it; a refused name goes back to the old.
void GlobalOptionsScr::ChangeName() {
    ConstructionScr* cs = ConstructionScr::instance.get();
    if (!cs || !IF_mapName) return;
    // A copy, because SetMapName below rewrites the field this text came from.
    const std::string wanted = IF_mapName->text;
    // The comparison comes first so that confirming an unchanged name does not start a rename.
    if (wanted != ConstructionScr::loadMap && !cs->ChangeName(wanted))
        qx::Log::Warning(std::string("The map keeps its name: ").append(ConstructionScr::loadMap));
    // Reads loadMap again after the attempt, which covers both outcomes: the new name if it was
    // taken, the old one if not.
    SetMapName(ConstructionScr::loadMap);
}

void GlobalOptionsScr::ChangeLastWords() {
    if (IF_lastWords) SetLastWords(IF_lastWords->text);
}

void GlobalOptionsScr::ClkGrave() {
    // Steps 0 to 1 and any positive mode back to 0. A negative mode climbs by one, so -1 becomes
    // 0.
    if (MapInfo* h = Header()) h->graveMode = h->graveMode > 0 ? 0 : h->graveMode + 1;
    CheckGraveMode();
}

void GlobalOptionsScr::ClkCPMode() {
    // Same stepping as the grave mode, so the label alternates between "STD" and "LAST".
    if (MapInfo* h = Header()) h->CPmode = h->CPmode > 0 ? 0 : h->CPmode + 1;
    CheckCPMode();
}

void GlobalOptionsScr::ClkOptions() {
    if (!window) return;
    const bool show = !window->activeSelf();
    // Filled before it appears, so the panel opens with the header's current values, including
    // changes made elsewhere while it was hidden.
    if (show) Init();
    window->SetActive(show);
}

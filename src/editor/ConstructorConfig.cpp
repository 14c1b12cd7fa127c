/*
 * Reads the editor's settings from a JSON file in the data folder's configs directory when the
 * component awakes, and falls back on the default text when the file is absent or can't be parsed.
 * Apply merges what was read into the one static EditorConfig, which outlives the component. Awake
 * also sets pathToConfig, and Save writes nothing until that is done. A change of line style
 * updates the settings first and then goes out through a static event. The help switch is kept
 * apart from the file, in PlayerPrefs.
 */
#include "editor/ConstructorConfig.h"

#include "foundation/MyConst.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

QX_COMPONENT(ConstructorConfig) {
    r.field("defaultJson", &ConstructorConfig::defaultJson)
        .method("ChangeLineAppearanceType", &ConstructorConfig::ChangeLineAppearanceType)
        .method("SetIsHelp", &ConstructorConfig::SetIsHelp);
}

EditorConfig& ConstructorConfig::EC() {
    static EditorConfig config;
    return config;
}

qx::Event<LineAppeareanceType>& ConstructorConfig::lineAppearanceChangeEvent() {
    static qx::Event<LineAppeareanceType> event;
    return event;
}

void ConstructorConfig::Awake() {
    instance = this;
    const std::filesystem::path folder = qx::Storage::DataFolder() / "configs";
    MyConst::PATH_TO_CONFIG = folder.string();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    pathToConfig = (folder / FILE_NAME).string();

    std::vector<std::string> problems;
    EditorConfig fallback;
    if (!EditorConfig::FromJson(defaultJson, fallback, problems)) {
        qx::Log::Error("ConstructorConfig: the default settings are faulty: " + problems.front());
        EditorConfig::FromJson(DEFAULT_JSON, fallback, problems);
    }
    // Cleared so that remarks on the default text are not logged below as if they were about the
    // file.
    problems.clear();
    if (!std::filesystem::exists(pathToConfig, ec)) {
        qx::Storage::WriteFileAtomic(pathToConfig, defaultJson);
        Apply(fallback);
        return;
    }
    const std::string text = qx::Storage::ReadFile(pathToConfig).value_or("");
    if (text.empty()) return; // nothing to read: the settings stay as they are
    EditorConfig read;
    if (!EditorConfig::FromJson(text, read, problems)) {
        qx::Log::Warning("ConstructorConfig: " + pathToConfig + ": " + problems.front() +
                         "; the defaults are used");
        Apply(fallback);
        return;
    }
    // A text that parses may still leave remarks on single values; these are logged and the rest
    // of the file is applied.
    for (const std::string& p : problems)
        qx::Log::Warning("ConstructorConfig: " + pathToConfig + ": " + p + "; the default is kept");
    Apply(read);
}

void ConstructorConfig::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Steps are merged, not assigned: with 1 and 0.5 in memory and 0.5 and 0.25 in the file, the list
// becomes 1, 0.5, 0.25. Nothing is saved while loading.
void ConstructorConfig::Apply(const EditorConfig& read) {
    for (float step : read.csm)
        AddSnap(step, false);
    EC().lineAppeareance = read.lineAppeareance;
    lineAppearanceChangeEvent().Invoke(EC().lineAppeareance);
    ShowLineMode();
}

void ConstructorConfig::ShowLineMode() {
    lineAppearanceText = EditorConfig::lineAppearanceLabels[static_cast<size_t>(EC().lineAppeareance)];
}

// The sign is dropped first, so -0.5 counts as 0.5 and is refused if 0.5 is already there. Zero,
// NaN, infinity, a duplicate or a full list returns false, and then nothing is saved either.
bool ConstructorConfig::AddSnap(float snapMove, bool save) {
    std::vector<float>& csm = EC().csm;
    const float step = std::fabs(snapMove);
    if (step == 0 || !std::isfinite(step) || csm.size() >= MAX_SNAPS ||
        std::find(csm.begin(), csm.end(), step) != csm.end())
        return false;
    csm.push_back(step);
    if (save) Save();
    return true;
}

// The value must equal the stored one exactly, and stored steps are positive. With save set, the
// file is written even if no step matched.
void ConstructorConfig::RemoveSnap(float snapMove, bool save) {
    std::vector<float>& csm = EC().csm;
    if (auto it = std::find(csm.begin(), csm.end(), snapMove); it != csm.end()) csm.erase(it);
    if (save) Save();
}

bool ConstructorConfig::Save() const {
    if (pathToConfig.empty()) return false;
    return qx::Storage::WriteFileAtomic(pathToConfig, EC().ToJson());
}

void ConstructorConfig::ChangeLineAppearanceType() {
    // The style goes round 0, 1, 2 and back to 0, so the 3 here has to match the number of styles.
    EC().lineAppeareance = static_cast<LineAppeareanceType>((static_cast<int>(EC().lineAppeareance) + 1) % 3);
    lineAppearanceChangeEvent().Invoke(EC().lineAppeareance);
    ShowLineMode();
    Save();
}

void ConstructorConfig::SetIsHelp(bool arg) {
    qx::PlayerPrefs::SetString(MyConst::PP_IS_HELP_BS, arg ? "1" : "0");
    qx::PlayerPrefs::Save();
}

bool ConstructorConfig::IsHelp() {
    // With nothing stored, help counts as on; only the exact text "0" turns it off.
    return qx::PlayerPrefs::GetString(MyConst::PP_IS_HELP_BS, "1") != "0";
}

#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// When the link lines of parameter models are drawn.
enum class LineAppeareanceType { ShowOnSelection = 0, AlwaysShow = 1, AlwaysHide = 2 };

// The editor's settings as kept in "configs/ConstructorConfig.json": the snap steps in the order added
// (all positive and distinct) and the link-line mode.
struct EditorConfig {
    static inline const std::array<std::string, 3> lineAppearanceLabels = {"SHOW ON SELECTION", "ALWAYS SHOW",
                                                                           "ALWAYS HIDE"};
    std::vector<float> csm;
    LineAppeareanceType lineAppeareance = LineAppeareanceType::ShowOnSelection;

    // {"csm": [...], "lineAppeareance": n}
    std::string ToJson() const;
    // The file's text read leniently: a value out of range or of the wrong kind keeps the default and
    // is named in `problems`; a text that is no JSON object gives nothing.
    static bool FromJson(const std::string& text, EditorConfig& out, std::vector<std::string>& problems);
};

/*
 * Converts the editor settings to JSON text and back. Reading starts from the defaults and takes
 * over each value that passes its check, adding a message to problems for each one that does not,
 * so one bad entry does not cost the others.
 */
#include "editor/EditorConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

std::string EditorConfig::ToJson() const {
    nlohmann::ordered_json j;
    j["csm"] = csm;
    j["lineAppeareance"] = static_cast<int>(lineAppeareance);
    return j.dump();
}

bool EditorConfig::FromJson(const std::string& text, EditorConfig& out, std::vector<std::string>& problems) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        problems.emplace_back("the file is not a JSON object");
        return false;
    }
    // Reset only after the text has proved to be an object, so a failed read leaves the caller's
    // settings as they were.
    out = EditorConfig{};
    if (auto it = j.find("csm"); it != j.end()) {
        if (!it->is_array()) {
            problems.emplace_back("\"csm\" is not a list");
        } else {
            for (const auto& step : *it) {
                // NAN stands for an entry of the wrong kind, which lets the finite test below
                // reject it too.
                const double v = step.is_number() ? step.get<double>() : NAN;
                // A step the inspector can snap to: a finite number that fits a float.
                if (std::isfinite(v) && std::fabs(v) <= 1e6)
                    out.csm.push_back(static_cast<float>(v));
                else
                    problems.emplace_back("the snap step " + step.dump() + " is not a usable number");
            }
        }
    }
    if (auto it = j.find("lineAppeareance"); it != j.end()) {
        // A whole number written as a float is accepted: 1.0 counts as 1, while 1.5 is refused.
        // The -1 below makes a value that is no number fail the range test.
        const bool whole = it->is_number_integer() ||
                           (it->is_number_float() && std::trunc(it->get<double>()) == it->get<double>());
        const double v = it->is_number() ? it->get<double>() : -1;
        if (whole && v >= 0 && v <= 2)
            out.lineAppeareance = static_cast<LineAppeareanceType>(static_cast<int>(v));
        else
            problems.emplace_back("\"lineAppeareance\" " + it->dump() + " is not 0, 1 or 2");
    }
    return true;
}

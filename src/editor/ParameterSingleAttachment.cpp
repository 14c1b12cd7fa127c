/*
 * Holds the values of a setter that has no links of its own: Awake draws a display number from the
 * editor, SetParam lays a stored list over the template's values, and GetParam hands them back for
 * writing.
 */
#include "editor/ParameterSingleAttachment.h"

#include "editor/ConstructionScr.h"
#include "mapdata/MapFormat.h"
#include "platform/Registry.h"
#include "platform/render/TextMesh.h"

#include <algorithm>

QX_COMPONENT(ParameterSingleAttachment) {
    r.base<ConParam>()
        .field("typeTag", &ParameterSingleAttachment::type)
        .field("text", &ParameterSingleAttachment::text);
}

void ParameterSingleAttachment::Awake() {
    ConstructionScr* cs = ConstructionScr::instance.get();
    if (!cs) return;
    id = cs->GetIdForSetter(type);
    if (text) text->text = std::to_string(id);
}

void ParameterSingleAttachment::SetParam(std::vector<std::string> list) {
    param_shelf = list;
    if (param.empty()) {
        // A template that names no values takes the stored list as it comes.
        param = std::move(list);
    } else {
        // Surplus stored items are ignored and missing ones keep the default: values a, b, c with
        // the list x, "§" become x, b, c.
        for (size_t i = 0; i < std::min(param.size(), list.size()); ++i)
            if (list[i] != MapFormat::dev_in_param) param[i] = list[i];
    }
    RefreshLook();
}

std::vector<std::string> ParameterSingleAttachment::GetParam() {
    std::vector<std::string> out = param;
    if (type == "SPar") out.emplace_back(MapFormat::dev_in_param);
    return out;
}

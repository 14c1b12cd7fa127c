/*
 * Holds a parameter list for other blocks and hands it to them on a fire. SetParameters splits its
 * own list into values and target ids, Init resolves the ids into goList, and DoIt configures the
 * targets. Check and Refresh leave the saving and restoring of the targets' parameters to their
 * records.
 */
#include "logic/SetterParam.h"

#include "logic/ParameterSlots.h"
#include "logic/SetterTargets.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

QX_COMPONENT(SetterParam) {
    r.field("newParam", &SetterParam::newParam)
        .field("param_shelf", &SetterParam::param_shelf)
        .method("DoIt", &SetterParam::DoIt);
}

void SetterParam::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

void SetterParam::SetParameters(std::vector<std::string> par, int) {
    auto sep = std::find(par.begin(), par.end(), SaveLoadMap::dev_in_param);
    // Values stand before the separator and ids after it: {a, b, separator, 7} gives newParam {a,
    // b} and param_shelf {7}.
    newParam.assign(par.begin(), sep);
    if (sep == par.end()) return; // values alone keep the targets
    std::vector<std::string> ids(sep + 1, par.end());
    if (!ids.empty()) param_shelf = std::move(ids);
}

void SetterParam::Init() {
    // Without ids goList is left alone, so targets that were put there directly survive.
    if (!param_shelf.empty()) goList = SetterTargets::Objects(*this, param_shelf);
}

void SetterParam::DoIt() {
    // A target may re-target this very block's list: walk a copy.
    const std::vector<qx::Ref<qx::GameObject>> targets = goList;
    for (const auto& target : targets) {
        IParameters* configurable = ParameterSlots::FirstOf(target.get());
        if (!configurable) continue;
        configurable->SetParameters(newParam, 0);
        // Init has to follow SetParameters: a target such as another SetterParam only stores its
        // new ids there and resolves them here.
        configurable->Init();
    }
}

void SetterParam::Check() {
    for (const auto& target : goList)
        if (SetObjScr* sos = SetterTargets::RecordOf(target.get())) sos->SaveOldParams();
}

void SetterParam::Refresh() {
    for (const auto& target : goList)
        if (SetObjScr* sos = SetterTargets::RecordOf(target.get())) sos->RefreshParams();
}

#pragma once
#include "editor/DownParamsParent.h"

// The general panel: one row per value of the selected object, typed by the value's kind.
class ParamWindow : public DownParamsParent {
public:
    void Awake() override;
    void OnEnable() override;
    void ReadParams() override;
    void ChangeParam(int id, const std::string& value) override;
};

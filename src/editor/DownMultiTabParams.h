#pragma once
#include "editor/DownDoubleCatalogSetterParam.h"
#include "editor/PointReachListPattern.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

#include <map>
#include <string>

// The two-list panel of the point-reach trigger: besides the watched and the fired lists it reads
// its points value into a table of (watched object, points). The value itself is edited in row 0.
class DownMultiTabParams : public DownDoubleCatalogSetterParam {
public:
    qx::Ref<qx::GameObject> observablesDropDown;
    qx::Ref<qx::Transform> observablesButtonsParent;
    std::string buttonPrefab;
    std::map<int, PointReachListPattern> observables;

    int ActiveID() const { return _id; }
    void ActiveID(int value) { _id = value; }

    void ReadParams() override;
    void ChangeParam(int index, const std::string& value) override;
    void SelectObservable();

private:
    int _id = -1;
};

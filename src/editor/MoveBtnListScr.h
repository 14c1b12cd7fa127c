#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class ClkPointButtonScr;

// The row of the selected object's path point buttons: one shown per point, the selected point's
// lit. The row keeps its buttons and shows as many as the path has, making more from pointButton
// when a path outgrows them.
class MoveBtnListScr : public qx::Component {
public:
    static inline qx::Ref<MoveBtnListScr> instance;

    qx::Ref<qx::GameObject> content; // the buttons' holder; its own object when not set
    std::string pointButton;
    std::vector<qx::Ref<ClkPointButtonScr>> bList;
    int count = 1;  // buttons shown
    int lastId = 0; // the lit one

    void Awake() override;
    void OnDestroy() override;
    void Init();
    // As many buttons as the selection has points, the selected point's lit.
    void refresh();
    // A point was added (and selected), one was deleted, one was tapped.
    void AddOne();
    void RemoveOne();
    void chouseOne();
    void refreshColor();
    void clean();

private:
    qx::Transform* Holder();
    void Ensure(int n);
    void Show(int shown);
    void LightSelected();
};

#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// Keeps its object inactive while targer is inactive. It takes the target's flag at creation and
// afterwards only ever switches itself off.
class MyActiveScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> targer;

    void Awake() override;
    void Update() override;
};

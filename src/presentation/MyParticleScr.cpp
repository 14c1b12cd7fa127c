/*
 * Fills its object with copies of one particle object when it is created, switching each copy on
 * and capping how many are made.
 */
#include "presentation/MyParticleScr.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"

QX_COMPONENT(MyParticleScr) {
    r.field("psGo", &MyParticleScr::psGo).field("Count", &MyParticleScr::Count);
}

void MyParticleScr::Awake() {
    if (!psGo) return;
    if (Count > MAX_COPIES)
        qx::Log::Error(std::string("MyParticleScr on \"").append(gameObject()->name).append("\": ")
                           .append(std::to_string(Count)).append(" copies asked, making ")
                           .append(std::to_string(MAX_COPIES)));
    // The limit applies to the loop as well as the message: a Count of 300 makes 256 copies, and
    // zero or less makes none.
    int n = std::min(Count, MAX_COPIES);
    for (int i = 0; i < n; ++i)
        if (qx::GameObject* copy = qx::Instantiate(psGo.get(), transform())) copy->SetActive(true);
}

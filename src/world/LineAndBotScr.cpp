#include "world/LineAndBotScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "presentation/MyLine.h"
#include "world/PositionMovingScr.h"

QX_COMPONENT(LineAndBotScr) {
    r.field("line", &LineAndBotScr::line)
        .method("CreateLine", &LineAndBotScr::CreateLine)
        .method("AddPosForBot", &LineAndBotScr::AddPosForBot);
}

void LineAndBotScr::CreateLine() {
    auto* walker = GetComponent<PositionMovingScr>();
    MyLine* l = line.get();
    if (!walker || !l) return;
    // The line shares the list: what the walker is given later shows on the line too.
    l->AddDots(walker->posQueue);
    l->CreateLine();
}

void LineAndBotScr::AddPosForBot() {
    auto* walker = GetComponent<PositionMovingScr>();
    MyLine* l = line.get();
    if (walker && l) walker->CopyDots(l->dotsTr.get());
}

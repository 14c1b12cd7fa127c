#pragma once
#include "logic/IParameters.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "world/MoveTileScr.h"

// A tile that moves only when its pushers push it. So far: its place, its size operation and its
// configuration, which belongs to its first child (the built-in pusher of a push block); the
// stepping comes with the shift tiles.
class ShiftTileScr : public MoveTileScr, public IParameters {
public:
    qx::Vector2 direction;
    float ostatok = 0;
    qx::Vector3 startPos;
    float speed = 1;
    bool canSlide = false;
    int type = 0; // the record type code, from the first SetParameters that named one
    int areaId = -1;
    bool isBlock = false;
    bool isTest = false;
    qx::Ref<qx::Transform> child; // first child: the built-in pusher of a push block

    void Awake() override;

    // Resizes the built-in pusher's block instead of the tile.
    void SetSize(qx::Vector2 size);

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void SetExpressions(const std::vector<std::string>& expressions) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override {}

private:
    qx::Transform* Child();
    IParameters* ChildParameters();
};

#pragma once
#include "mapdata/IExpressionWorld.h"

class SaveLoadMap;

// What map expressions read of the play world, over a loader's record id table, the main camera and
// the touches. The local hero answers none until the hero exists.
class MapExpressionWorld : public IExpressionWorld {
public:
    explicit MapExpressionWorld(const SaveLoadMap& loader) : loader(loader) {}

    std::optional<ExpressionPlacement> ObjectPlacement(int id) const override;
    std::optional<qx::Vector2> ObjectSize(int id) const override;
    std::optional<qx::Color> ObjectColor(int id) const override;
    std::optional<int> ObjectLayer(int id) const override;
    std::optional<int> ObjectParent(int id) const override;
    std::optional<ExpressionPath> ObjectPath(int id) const override;
    qx::Vector2 ObjectPathPoint(int id, int index) const override;
    std::optional<float> ObjectRotationSpeed(int id) const override;

    std::optional<ExpressionPlacement> HeroPlacement() const override { return std::nullopt; }
    std::optional<qx::Vector2> HeroScale() const override { return std::nullopt; }

    std::optional<ExpressionPlacement> CameraPlacement() const override;
    std::optional<qx::Vector2> CameraSize() const override;
    std::optional<qx::Color> SkyColor() const override;

    int TouchCount() const override;
    qx::Vector2 TouchWorldPoint(int index) const override;

private:
    const SaveLoadMap& loader;
};

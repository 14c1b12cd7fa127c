#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Registry.h"

namespace qx {
class GameObject;
class Transform;

// A point list that a line may share with whoever handed it over.
template <class T>
struct FieldCodec<std::shared_ptr<std::vector<T>>> {
    static void Read(std::shared_ptr<std::vector<T>>& value, const nlohmann::json& j, RefContext& ctx) {
        if (!value) value = std::make_shared<std::vector<T>>();
        FieldCodec<std::vector<T>>::Read(*value, j, ctx);
    }
    static void Write(const std::shared_ptr<std::vector<T>>& value, RefContext& ctx, nlohmann::json& out) {
        if (value) FieldCodec<std::vector<T>>::Write(*value, ctx, out);
        else jsonio::MakeArray(out);
    }
};
} // namespace qx

using DotList = std::shared_ptr<std::vector<qx::Vector3>>;

// Where a segment piece goes between two points: turned from the second point back to the first,
// as long as the gap, centred between them.
struct SegmentFit {
    float angle = 0;  // degrees about z
    float length = 0;
    qx::Vector3 mid;
    static SegmentFit Between(qx::Vector3 a, qx::Vector3 b);
};

// A polyline drawn from sprite pieces: a dot piece at every point under child 0 and a stretched
// segment piece between consecutive points under child 1. Points are world positions, or relative
// to the line's root. Edits of one point refit only the pieces touching it.
class SpriteLine : public qx::Component {
public:
    bool worldCord = false;
    float size = 1;
    qx::Color color = qx::Color::white();
    DotList dots = std::make_shared<std::vector<qx::Vector3>>();
    std::string circle;  // dot template
    std::string line;    // segment template, one unit long along x
    qx::Ref<qx::Transform> dotsTr, lineTr;

    void CreateByDots();
    void refreshCords();
    void AddDots(DotList list) { dots = list ? std::move(list) : std::make_shared<std::vector<qx::Vector3>>(); }
    void changeDot(int index, qx::Vector3 position);
    virtual void CreateLineForPoint(int index);
    void removeDot(int index);
    void setColor(qx::Color c);
    void setColor() { setColor(color); }
    void setSize(float s);
    qx::Transform* getDots();
    // Applies `color` and `size` to the pieces, after the settings changed.
    void OnValidate();

    size_t pointCount() const { return dots->size(); }
    qx::GameObject* DotPiece(int i) const;
    qx::GameObject* SegmentPiece(int i) const;

protected:
    void FindChildren();
    void DestroyPieces();
    // Destroys every piece, then lays them out again from the points.
    void Rebuild();
    virtual void ColourDot(int index, qx::GameObject& dot) { (void)index, (void)dot; }
    // Appends a dot piece and a zero-length segment at a copy of the last point.
    void AppendCopyOfLast();
    qx::Vector3 Placed(qx::Vector3 p) const;   // a point as a world position
    qx::Vector3 Stored(qx::Vector3 world) const;  // a world position as a point
    void FitSegment(qx::GameObject& seg, qx::Vector3 a, qx::Vector3 b) const;
    static void Paint(qx::GameObject& piece, qx::Color c);
};

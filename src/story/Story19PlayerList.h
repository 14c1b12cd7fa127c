#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Transform;
} // namespace qx

namespace StoryOnly {

// Chapter 19's "online lobby": the player's own line, the maker's handle and eighteen of the story
// nicknames, each with a status mark, in a new order on every visit.
class Story19PlayerList : public qx::Component {
public:
    static constexpr int LISTED = 18;

    std::string playername = "player";
    // 0 the player's line, 1 "(x) ", 2 "(o) " and the closing line, 3 "(z) "
    std::vector<qx::Color> clrs;
    std::vector<std::string> players;
    std::string text;

    void Start() override;
    void Build();
    static std::string GetLine(std::string_view s, qx::Color c);

private:
    qx::Color Colour(size_t i) const;
};

// A name over a figure: the labels take the story nicknames in the order they are made.
class Story19RandomNameFromList : public qx::Component {
public:
    static inline int allIds = 0;
    int myId = 0;

    void Awake() override;
};

// Shows where the player's fingers are on a pretend screen: a marker per touch, four at most.
class Story19TouchShow : public qx::Component {
public:
    static constexpr int MARKERS = 4;

    qx::Vector3 mPos;
    qx::Vector2 size{1, 1};
    std::vector<qx::Ref<qx::GameObject>> objects;
    std::array<qx::Ref<qx::Transform>, MARKERS> markers;

    void Awake() override;
    void Update() override;
};

} // namespace StoryOnly

#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One group of the grouped reading of a point-reach trigger's points value: an observed object's
// record id, the number of point indices announced for it and those indices, all joined by "‖".
class PointReachListPattern {
public:
    int observable = 0;
    int pointsLen = 0;
    std::vector<int> points;

    // Complete groups in text order; an unfinished group at the end is dropped.
    static std::vector<PointReachListPattern> SplitList(std::string_view input);
    static std::string DictToString(const std::map<int, PointReachListPattern>& dict);

    // [observable, pointsLen] and, unless pointsLen is 0, every point.
    std::vector<int> AsList() const;
    PointReachListPattern& Set(const PointReachListPattern& prlp);
    // A copy of the group; the group itself and the counter start over.
    PointReachListPattern ClearClone(int& i);
};

/*
 * Turns a "‖"-joined run of integers into groups and back. SplitList fills one working group piece
 * by piece and passes it on through ClearClone, which also restarts the piece counter.
 * DictToString flattens the groups again through AsList.
 */
#include "editor/PointReachListPattern.h"

#include "foundation/MyFunc.h"
#include "mapdata/MapFormat.h"

PointReachListPattern& PointReachListPattern::Set(const PointReachListPattern& prlp) {
    observable = prlp.observable;
    pointsLen = prlp.pointsLen;
    points = prlp.points;
    return *this;
}

PointReachListPattern PointReachListPattern::ClearClone(int& i) {
    PointReachListPattern copy;
    copy.Set(*this);
    observable = 0;
    pointsLen = 0;
    points.clear();
    i = 0;
    return copy;
}

std::vector<int> PointReachListPattern::AsList() const {
    std::vector<int> out{observable, pointsLen};
    // The count is written as stored, not taken from the points, so code that edits the points
    // must update pointsLen as well.
    if (pointsLen != 0) out.insert(out.end(), points.begin(), points.end());
    return out;
}

std::vector<PointReachListPattern> PointReachListPattern::SplitList(std::string_view input) {
    std::vector<PointReachListPattern> groups;
    PointReachListPattern work;
    int i = 0;
    const std::string_view sep = MapFormat::double_pipe;
    size_t start = 0;
    while (start <= input.size()) {
        // For the last piece find returns npos, which is cut to the input size; start then lands
        // past the end and the loop stops.
        const size_t end = std::min(input.find(sep, start), input.size());
        const std::string_view piece = input.substr(start, end - start);
        start = end + sep.size();
        if (piece.empty()) continue;
        const int value = MyFunc::ToInt(piece);
        // The counter i is the position inside the current group. "5‖2‖8‖9‖6‖0" gives observable 5
        // with points 8 and 9, closed at i = 4, then observable 6 with none, closed at i = 2.
        if (i == 0)
            work.observable = value;
        else if (i == 1)
            work.pointsLen = value;
        else if (work.pointsLen != 0)
            work.points.push_back(value);
        ++i;
        // A count of 0 or less closes its group at once.
        // Wide arithmetic: a stored count near the integer limit must not overflow.
        if (i >= static_cast<long long>(work.pointsLen) + 2) groups.push_back(work.ClearClone(i));
    }
    return groups;
}

std::string PointReachListPattern::DictToString(const std::map<int, PointReachListPattern>& dict) {
    std::string out;
    // The key only sets the order; the id written is the group's own observable.
    for (const auto& [key, group] : dict) {
        for (int v : group.AsList()) {
            if (!out.empty()) out.append(MapFormat::double_pipe);
            out.append(std::to_string(v));
        }
    }
    return out;
}

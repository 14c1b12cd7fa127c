// The record line of a placed object: written by getInfo, read back by SetInfo.
#include "editor/AddMyItemScr.h"
#include "editor/ConDopObjScr.h"
#include "editor/ConMoveScr.h"
#include "editor/ConParam.h"
#include "editor/ConstructorObjScr.h"
#include "editor/ICatalogParam.h"
#include "editor/RecordWriter.h"
#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/SetObjScr.h"
#include "mapdata/TypeCode.h"
#include "platform/Log.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A missing item gives a reference to a static empty string, which stays valid after the call.
const std::string& Item(const std::vector<std::string>& items, size_t i) {
    static const std::string empty;
    return i < items.size() ? items[i] : empty;
}

} // namespace

// ---- writing

std::string ConstructorObjScr::CompilateMainInfo(int type, int id, float x, float y, float w, float h,
                                                 int parent_id, float angle, int state) {
    // The fields go by position: type, id, x, y, width, height, parent, angle, state. The last two
    // are left out when they hold their defaults: angle 0 with state 1 gives seven fields, angle
    // 90 with state 1 gives eight.
    RecordWriter line("");
    line.Field(type);
    line.Field(id);
    line.Field(x);
    line.Field(y);
    line.Field(w);
    line.Field(h);
    // An object without a parent still writes an empty field, which keeps angle and state in their
    // places.
    line.Field(parent_id < 0 ? std::string() : MyFunc::ToString(parent_id));
    // An angle of 0 is written as well when the state is not 1, because SetInfo looks for the
    // state at index 8, right after the angle.
    if (state != 1 || angle != 0) line.Field(angle);
    if (state != 1) line.Field(state);
    return line.Text();
}

std::string ConstructorObjScr::GetParameters() const {
    if (!parameters) return {};
    RecordWriter group(Where());
    group.Group(MapFormat::parameter_symbol, parameters->GetParam());
    return group.Text();
}

std::string ConstructorObjScr::GetMoveInfo() const {
    // A negative moveType means there is no path, and no group is written.
    if (!moveInfo || moveInfo->moveType < 0) return {};
    // Type and speed come first and the x, y pairs follow, so SetInfo starts reading coordinates
    // at index 2.
    std::vector<std::string> values{MyFunc::ToString(moveInfo->moveType), MyFunc::ToString(moveInfo->speed)};
    for (const auto& marker : moveInfo->mpList) {
        if (!marker) continue;
        const qx::Vector3 p = marker->transform()->position();
        values.push_back(MyFunc::ToString(p.x));
        values.push_back(MyFunc::ToString(p.y));
    }
    // A curve that shapes the path follows its points.
    if (!moveInfo->curve.empty()) values.push_back(moveInfo->curve);
    RecordWriter group(Where());
    group.Group(MapFormat::move_symbol, values);
    return group.Text();
}

std::string ConstructorObjScr::GetRotateInfo() const {
    if (rotateSpeed == 0) return {};
    RecordWriter group(Where());
    group.Group(MapFormat::rotate_symbol, {MyFunc::ToString(rotateSpeed)});
    return group.Text();
}

std::string ConstructorObjScr::GetColorInfo() const {
    const float dr = myColor.r - defColor.r, dg = myColor.g - defColor.g, db = myColor.b - defColor.b,
                da = myColor.a - defColor.a;
    // The squared distance over all four channels is compared, so a difference of less than about
    // 0.00001 in one channel counts as the same colour.
    const bool sameColor = dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
    // A change in colour, layer or sprite alone is enough to write the group. Colour and layer
    // then both go in, since the reader tells them apart by position.
    if (sameColor && GetLayer() == defLayer && spriteEntry.empty()) return {};
    RecordWriter group(Where());
    // A custom sprite's name follows the layer.
    std::vector<std::string> items{MyFunc::ToString(myColor), MyFunc::ToString(GetLayer())};
    if (!spriteEntry.empty()) items.push_back(spriteEntry);
    group.Group(MapFormat::color_symbol, items);
    return group.Text();
}

std::string ConstructorObjScr::GetExpressions() const {
    if (!parameters) return {};
    const std::vector<std::string> list = parameters->GetExpressions();
    // One filled expression writes the whole list, blanks included, so that each keeps its index.
    // An empty list counts as all blank.
    if (std::all_of(list.begin(), list.end(),
                    [](const std::string& e) { return ParameterSlots::IsBlank(e); }))
        return {};
    RecordWriter group(Where());
    group.Group(MapFormat::var_symbol, list);
    return group.Text();
}

// Position is taken in world space, and a missing parent is passed as -1. A group that holds only
// defaults adds nothing to the line. SetInfo finds the groups by their tags, so it does not depend
// on the order used here.
std::string ConstructorObjScr::getInfo() const {
    const ConstructorObjScr* parent = ParentCos();
    const qx::Vector3 p = transform()->position();
    std::string line =
        CompilateMainInfo(type, id, p.x, p.y, size.x, size.y, parent ? parent->id : -1, GetAngle(), state);
    line += GetParameters();
    line += GetMoveInfo();
    line += GetRotateInfo();
    line += GetColorInfo();
    line += GetExpressions();
    return line;
}

// ---- reading

void ConstructorObjScr::SetInfo(const Groups& infoDic, int myObj_f) {
    // Groups are applied one after the other, and a malformed one throws std::invalid_argument. By
    // then the groups before it have taken effect, so the caller must expect a partly filled
    // object. A group that is absent leaves its part of the object unchanged.
    myObj = myObj_f;
    // NaN and infinity are read as 0 with a warning, so one bad number does not reject the whole
    // record.
    auto finite = [&](const std::string& text, const char* what) {
        const float v = MyFunc::ToFloat(text);
        if (std::isfinite(v)) return v;
        qx::Log::Warning(Where() + ": " + what + " '" + text + "' is not a finite number; read as 0");
        return 0.f;
    };
    auto group = [&](const std::string& tag) -> const std::vector<std::string>* {
        auto it = infoDic.find(tag);
        return it == infoDic.end() ? nullptr : &it->second;
    };

    if (const auto* main = group(MapFormat::main_symbol)) {
        const auto& f = *main;
        // The six are type, id, x, y, width and height; parent, angle and state may be missing.
        if (f.size() < 6)
            throw std::invalid_argument(std::string("a record needs six leading fields, this one has ")
                                            .append(std::to_string(f.size())));
        gameObject()->name = f[1];
        id = MyFunc::ToInt(f[1]);
        SetPosition({finite(f[2], "x"), finite(f[3], "y"), 0});
        SetSize({finite(f[4], "width"), finite(f[5], "height")});
        if (f.size() > 8) SetState(MyFunc::ToInt(f[8]));
        if (f.size() > 7) SetAngle(finite(f[7], "angle"));
        // The parent is looked up among the objects of the map for myObj 0 and of the saved group
        // for 1. If the lookup gives null, the object stays without a parent and no message is
        // logged.
        if (f.size() >= 7 && !f[6].empty()) {
            ConstructorObjScr* parent = nullptr;
            if (myObj == 0 && SaveLoadMap::instance) parent = SaveLoadMap::instance->GetCOS(f[6]);
            // A saved group's parent is one of the group's own objects, by the file's id.
            if (myObj == 1 && AddMyItemScr::instance) parent = AddMyItemScr::instance->GetCOS(f[6]);
            if (parent) parent->addChild(gameObject());
        }
    }
    if (const auto* path = group(MapFormat::move_symbol); path && !path->empty()) {
        std::vector<std::string> items = *path;
        std::string curve;
        // The curve is recognised only after type and speed, and it is taken off before the
        // coordinates are counted. Type, speed, x, y and a curve are five items; without the curve
        // two coordinates remain, which is one point.
        if (items.size() > 2 && MapFormat::EntryItem(items.back(), MapFormat::CURVE_PREFIX, MapFormat::CURVE_SUFFIX)) {
            curve = items.back();
            items.pop_back();
        }
        const auto* m = &items;
        // Eight items make six coordinates, so three points. The count is checked before
        // setMoveType, so a malformed path throws before the object's path is touched.
        const size_t coordinates = m->size() > 2 ? m->size() - 2 : 0;
        if (coordinates % 2 != 0) throw std::invalid_argument("the path has an odd number of coordinates");
        if (coordinates / 2 > static_cast<size_t>(SetObjScr::MAX_PATH_POINTS))
            throw std::invalid_argument(std::string("a path of ")
                                            .append(std::to_string(coordinates / 2))
                                            .append(" points passes the limit of ")
                                            .append(std::to_string(SetObjScr::MAX_PATH_POINTS)));
        setMoveType(MyFunc::ToInt((*m)[0]));
        if (moveInfo) moveInfo->speed = finite(Item(*m, 1), "path speed");
        for (size_t i = 2; i + 1 < m->size(); i += 2) {
            const qx::Vector3 at{finite((*m)[i], "path x"), finite((*m)[i + 1], "path y"), 0};
            // The first point moves the marker the path already has; adding one instead would
            // leave an extra point at the start.
            if (i == 2 && movePoint)
                movePoint->transform()->SetPosition(at);
            else
                AddMovePoint(at);
        }
        // Assigned even when empty, so a record without a curve clears an earlier one.
        if (moveInfo) moveInfo->curve = curve;
    }
    if (const auto* r = group(MapFormat::rotate_symbol); r && !r->empty())
        rotateSpeed = finite((*r)[0], "rotation speed");
    std::vector<std::string> colourItems;
    if (const auto* c = group(MapFormat::color_symbol)) colourItems = *c;
    // A custom sprite named after the layer is worn; the items before it are the colour forms.
    if (!colourItems.empty() &&
        MapFormat::EntryItem(colourItems.back(), MapFormat::SPRITE_PREFIX, MapFormat::SPRITE_SUFFIX)) {
        SetSprite(colourItems.back());
        colourItems.pop_back();
    }
    if (const auto* c = &colourItems; !c->empty()) {
        auto layerOf = [&](const std::string& text) {
            // Layers outside the range from -MAX_LAYER to MAX_LAYER are pulled to the nearer end.
            return std::clamp(MyFunc::ToInt(text), -SetObjScr::MAX_LAYER, SetObjScr::MAX_LAYER);
        };
        // One item is a colour in a single text and two are that colour with a layer, the form
        // GetColorInfo writes. From four items on the colour is read from the list, with the layer
        // as the fifth.
        if (c->size() == 3) throw std::invalid_argument("a colour group of three items is neither form");
        if (c->size() < 3) {
            SetColor(MyFunc::ToColor((*c)[0]));
            if (c->size() == 2) SetLayer(layerOf((*c)[1]));
        } else {
            SetColor(MyFunc::ToColor(*c));
            if (c->size() >= 5) SetLayer(layerOf((*c)[4]));
        }
    }
    if (const auto* p = group(MapFormat::parameter_symbol)) {
        // The model may not have been made yet, so it is asked for first; only if there is still
        // none does the group count as an error.
        InitParams();
        if (!parameters) throw std::invalid_argument("a parameter group on an object without parameters");
        SetParameter(*p);
    }
    if (const auto* x = group(MapFormat::var_symbol)) {
        InitParams();
        if (!parameters) throw std::invalid_argument("an expression group on an object without parameters");
        SetExpressions(*x);
    }
}

// ---- parameters

bool ConstructorObjScr::IsTriggerType() const {
    // Apart from the one fixed type, the answer depends on a component beside the parameter model.
    // SetParameter therefore calls InitParams before it asks.
    if (type == TypeCode::TRIGGER_BLOCK) return true;
    return parameters && parameters->gameObject()->GetComponent<ICatalogParam>() != nullptr;
}

void ConstructorObjScr::SetParameter(const std::vector<std::string>& list) {
    if (list.empty()) return;
    InitParams();
    if (!parameters) return;
    // A record is a single line, so line breaks inside a value must not get into the model.
    std::vector<std::string> clean = RecordWriter::WithoutLineBreaks(list);
    // A model whose template names no values takes the list as it is.
    if (type == TypeCode::TRIGGER_BLOCK || type == TypeCode::BUTTON ||
        type == TypeCode::POINT_REACH_TRIGGER || IsTriggerType() || parameters->param.empty()) {
        parameters->SetParam(std::move(clean));
        return;
    }
    // Each value goes through the checks and the look update of the single overload. A refused
    // value leaves its slot as it was and the rest carry on; with three slots and five values the
    // last two are dropped.
    for (size_t i = 0; i < clean.size(); ++i)
        SetParameter(static_cast<int>(i), clean[i]);
}

// Returns true only when the value was stored. Refusal and range are checked before anything
// changes, and the look is updated after the model has the value.
bool ConstructorObjScr::SetParameter(int index, const std::string& value) {
    if (const std::string why = RecordWriter::Refusal(value, MapFormat::parameter_symbol); !why.empty()) {
        qx::Log::Warning(Where() + ": parameter " + std::to_string(index) + " not changed: " + why);
        return false;
    }
    if (!parameters || index < 0 || index >= static_cast<int>(parameters->param.size())) return false;
    const std::string v = RecordWriter::WithoutLineBreaks(value);
    parameters->SetParam(index, v);
    // A label that counts trigger blocks links them, and still shows its text.
    if (type == TypeCode::TEXT_LABEL && index == 0) TextLook(v, 0);
    // For trigger types the stored value is all there is to do; the looks below are for the other
    // types.
    if (IsTriggerType()) return true;
    switch (type) {
    case TypeCode::SONG_CUBE:
        // Only the first parameter of this type is shown as text; the others go on to the choice
        // by value type below.
        if (index != 0) break;
        TextLook(v, 0);
        return true;
    case TypeCode::SIGN:
    case TypeCode::HINT_SIGN:
    case TypeCode::DISPLAY_FIGURE:
    case TypeCode::CONDITION_RELAY:
        TextLook(v, 0);
        return true;
    default:
        break;
    }
    const size_t at = static_cast<size_t>(index);
    // List values are shown by their text. Everything else, including an index with no entry in
    // valueType, is read as a number.
    if (at < parameters->valueType.size() && MyFunc::IsListValueType(parameters->valueType[at]))
        TextLook(v, index);
    else
        NumberLook(index, MyFunc::ToFloat(v));
    return true;
}

// Makes the model if needed, but checks no index itself; the index goes to the model as given.
bool ConstructorObjScr::SetExpression(int index, const std::string& value) {
    if (const std::string why = RecordWriter::Refusal(value, MapFormat::var_symbol); !why.empty()) {
        qx::Log::Warning(Where() + ": expression " + std::to_string(index) + " not changed: " + why);
        return false;
    }
    InitParams();
    if (!parameters) return false;
    parameters->SetExpression(index, RecordWriter::WithoutLineBreaks(value));
    return true;
}

void ConstructorObjScr::SetExpressions(const std::vector<std::string>& list) {
    InitParams();
    // An object without a model is passed over quietly here, whereas SetInfo throws for it before
    // calling.
    if (!parameters) return;
    parameters->SetExpressions(RecordWriter::WithoutLineBreaks(list));
}

void ConstructorObjScr::ReSetParams() {
    // Works only on a model that already exists and never makes one.
    if (!parameters) return;
    parameters->Init();
    // A linking model takes its stored list whole: the label's look follows its text once read.
    if (type == TypeCode::TEXT_LABEL && !parameters->param.empty()) TextLook(parameters->param.front(), 0);
}

#pragma once
#include "editor/ISetObject.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <map>
#include <string>
#include <vector>

class ConDopObjScr;
class ConMoveScr;
class ConParam;
class MyLine;
namespace qx {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
} // namespace qx

// The editor's component of a placed object: everything the editor can change about it, and the only
// writer of its record line in the map file. The same line is read back here when the editor opens a
// map, and by the play loader's record component when the map is played.
//
// A placed object's parts, found by name among its children: "Move" (child 0 the markers' parent with
// point 0, child 1 the ghost, child 2 the path line), "Depend" ("child", the container of its child
// objects, and "line"), "Additional Sprites", and optionally "Other" ("Countur", "Disabled").
class ConstructorObjScr : public qx::Component, public ISetObject {
public:
    using Groups = std::map<std::string, std::vector<std::string>>;

    // ---- catalogue settings (the template sets them)
    int type = 0;
    qx::Vector2 size;
    bool isCell = false;  // play: one copy per unit cell
    bool isScale = false; // sized by scaling
    bool isConst = false; // fixed size: dragging only moves it
    bool isWtoH = false;  // with isScale: height always equals width
    bool affectColorToChildren = true;
    bool isConstLayer = false;
    qx::Vector2 posShift;
    qx::Vector2 scaleShift;
    float minScale = 0.5f;
    // Extra look parts that parameter values switch (text label, arrow, alternative pictures).
    std::vector<qx::Ref<qx::GameObject>> dopObj;

    // ---- state
    qx::Ref<ConMoveScr> moveInfo;
    std::vector<qx::Ref<ConParam>> linkedParams; // models of other objects that link to this one
    int id = 0;
    float rotateSpeed = 0;
    qx::Ref<ConParam> parameters;
    int state = 1;
    qx::Color myColor = qx::Color::white();
    qx::Color defColor = qx::Color::white();
    int defLayer = 0;
    qx::Ref<qx::Transform> childTr, additionalSpritesTr;
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Ref<qx::BoxCollider2D> bc;
    bool isSelect = false;
    bool isInitParams = false;
    qx::Ref<qx::GameObject> disableCountur, selectCountur;
    qx::Ref<qx::GameObject> moveStuff, moveLine, movePoint, ghost, mpPrefab;
    qx::Ref<ConDopObjScr> cdos;
    qx::Ref<MyLine> speedLine, dependLine; // the path line and the line to the children
    qx::Color oldColor;
    bool isMenu = false;
    int myObj = 0;
    std::string spriteEntry; // "custom/NAME.png" while the object wears a custom sprite

    void Awake() override;
    void OnDestroy() override;

    // ---- the virtual operations, in slot order
    virtual void Init();
    virtual void checkContur();
    virtual void addPos(qx::Vector3 amount);
    virtual void addSize(qx::Vector2 amount);
    virtual void addAngle(float amount);
    virtual void addRotateSpeed(float amount) { rotateSpeed += amount; }
    virtual void SetSprite(const std::string& spriteName);
    virtual void SetColor(qx::Color clr);
    virtual int GetLayer() const;
    virtual void SetLayer(int layer);
    void SetPosition(qx::Vector3 position) override;
    void SetAngle(float angle) override;
    virtual void addChild(qx::GameObject* child);
    virtual void setParent(qx::GameObject* parent);
    virtual void removeChild(qx::GameObject* child);
    virtual void RemoveAllChild();
    virtual void removeParent();
    void SetSize(qx::Vector2 wh) override;
    virtual void Delete();
    virtual void SetState(int value);

    qx::Vector3 GetPosition() const override;
    qx::Vector2 GetSize() const override { return size; }
    float GetAngle() const override;
    void CheckParamLines() override;
    void CheckParamLines(const std::vector<qx::Ref<ConParam>>& lp);

    // ---- editing (what the inspector, the edit panel and the taps call)
    // Typed values: nothing when the width or the height is 0 or less.
    virtual void set(float x, float y, float width, float height, float angle);
    // The drag that places a new object, from grid point start to grid point end.
    void setFromTo(qx::Vector2 start, qx::Vector2 end);
    // true: the tap rules of the current tool mode; false: only the selection mark goes.
    void setSelected(bool value);
    void ShowCountur(bool show);
    void Blink();
    void GoOldColor();
    void refreshLine();
    std::vector<qx::Transform*> GetAllMyChildren() const;
    std::vector<ConstructorObjScr*> GetAllChildren() const;
    std::vector<ConstructorObjScr*> GetAllParents() const;

    // ---- the record
    std::string getInfo() const;
    static std::string CompilateMainInfo(int type, int id, float x, float y, float w, float h, int parent_id,
                                         float angle, int state);
    std::string GetParameters() const;
    std::string GetMoveInfo() const;
    std::string GetRotateInfo() const;
    std::string GetColorInfo() const;
    std::string GetExpressions() const;
    // Applies a parsed record; throws std::invalid_argument for a record that cannot be applied (the
    // editor's loader skips it and names it).
    void SetInfo(const Groups& infoDic, int myObj_f);
    void SetInitColor();
    // Typed values: false, and nothing kept, for a value the record line could not carry.
    void SetParameter(const std::vector<std::string>& list);
    bool SetParameter(int index, const std::string& value);
    bool SetExpression(int index, const std::string& value);
    void SetExpressions(const std::vector<std::string>& list);
    void ReSetParams();
    void InitParams();
    bool IsTriggerType() const;
    void PickNewIds();
    template <class T> T* ParamAs() const { return dynamic_cast<T*>(parameters.get()); }

    // ---- path and parents
    int getMoveType() const;
    void setMoveType(int value);
    // The answer to the curve library: the path follows the named curve of the map in play (an
    // object without a path takes one, back and forth); an empty name lets the curve go.
    void SetCurve(std::string name);
    static constexpr int CURVE_MOVE_TYPE = 2;
    void AddMovePoint(qx::Vector3 position);
    // A new point where the current marker is, made the selected one.
    void AddMovePoint();
    void setMovePointList(const std::vector<qx::Vector3>& points);
    void cdosRemoved(int i);
    void cdosMoved(int i);
    void selectCdos(int i);
    void refreshMoveLine();
    void addSpeed(float amount);
    void moveAllCdos(qx::Vector3 amount);
    bool IsChild() const;
    // The placed object whose child container holds this one, or null at the top level.
    ConstructorObjScr* ParentCos() const;
    static std::string GetLayerName(int layer_id);

private:
    void TextLook(const std::string& value, int index);
    void NumberLook(int index, float v);
    void ShowPart(size_t index, bool shown) const;
    qx::Transform* WorldRoot() const;
    std::string Where() const;
    void RedrawParentLine() const;
    void ParamLinesOfSubtree();
    ConDopObjScr* Marker(size_t i) const;
    bool blinking = false;
};

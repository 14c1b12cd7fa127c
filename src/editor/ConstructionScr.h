#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

#include <string>
#include <vector>

class ConstructorObjScr;

// The editor scene's controller: so far its registry of placed objects (every placed object, the
// checkpoints among them, the catalogue of editor templates, the world root) and the id rules the
// loader and the saver share. Tool modes and taps build on it.
class ConstructionScr : public qx::Component {
public:
    static inline qx::Ref<ConstructionScr> instance;
    // Name of the map being edited, under the maps folder, without extension.
    static inline std::string loadMap;

    qx::Ref<qx::GameObject> world; // root of the placed objects (set in the scene)
    qx::Ref<qx::Transform> worldTr;
    std::vector<std::string> stuffList; // editor template of each type code
    std::vector<qx::Ref<ConstructorObjScr>> cosList;
    std::vector<qx::Ref<ConstructorObjScr>> cpList;

    void Awake() override;
    void OnDestroy() override;

    // The smallest id no placed object holds (0 up).
    int GetIdForCos() const;
    // The largest id in use plus 1.
    int GetUniqIdForCos() const;
    // Every id unique: the placed objects sorted by id, and the second of each equal pair given the
    // largest id plus k, k counting from 1. Returns how many were renumbered.
    int CheckCosIDs();

    void Register(ConstructorObjScr* cos);
    void Unregister(const ConstructorObjScr* cos);
};

#include "editor/ConstructorObjScr.h"

#include "platform/Registry.h"

// In content the key "type" names the component class, so the type code is "typeCode".
QX_COMPONENT(ConstructorObjScr) {
    r.field("typeCode", &ConstructorObjScr::type)
        .field("size", &ConstructorObjScr::size)
        .field("isCell", &ConstructorObjScr::isCell)
        .field("isScale", &ConstructorObjScr::isScale)
        .field("isConst", &ConstructorObjScr::isConst)
        .field("isWtoH", &ConstructorObjScr::isWtoH)
        .field("affectColorToChildren", &ConstructorObjScr::affectColorToChildren)
        .field("isConstLayer", &ConstructorObjScr::isConstLayer)
        .field("posShift", &ConstructorObjScr::posShift)
        .field("scaleShift", &ConstructorObjScr::scaleShift)
        .field("minScale", &ConstructorObjScr::minScale)
        .field("dopObj", &ConstructorObjScr::dopObj)
        .field("id", &ConstructorObjScr::id)
        .field("rotateSpeed", &ConstructorObjScr::rotateSpeed)
        .field("state", &ConstructorObjScr::state)
        .field("parentId_FL", &ConstructorObjScr::parentId_FL)
        .field("myColor", &ConstructorObjScr::myColor)
        .field("defColor", &ConstructorObjScr::defColor)
        .field("defLayer", &ConstructorObjScr::defLayer)
        .field("myObj", &ConstructorObjScr::myObj);
}

#pragma once
#include <string>

// What the floor window asks of its preview area: draw a preview text (empty: the placeholder),
// hide it, and paint the owner's figure with a full look code.
class IFloorPreview {
public:
    virtual ~IFloorPreview() = default;
    virtual void Show(const std::string& preview) = 0;
    virtual void Hide() = 0;
    virtual void SetOwnerLook(const std::string& lookCode) = 0;
};

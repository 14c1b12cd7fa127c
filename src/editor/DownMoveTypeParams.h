#pragma once
#include "editor/DownSetterParams.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace qx {
class Image;
}

// The move-type setter's panel: a button cycles the path move type the setter gives its targets,
// -1 (no path) and 0 to 3, and shows the type's picture.
class DownMoveTypeParams : public DownSetterParams {
public:
    int currentType = -1;
    std::vector<std::string> sprites; // pictures of the types -1, 0, 1, 2, 3
    qx::Ref<qx::Image> btnImg;

    void ChangeParam(int id, const std::string& value) override;
    void IncrementMoveType();
    void SetMoveType(const std::string& type);

private:
    void ShowPicture();
};

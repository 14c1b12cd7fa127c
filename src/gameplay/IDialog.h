#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qx {
class Sprite;
}

// A dialogue source the dialog box shows line by line. A non-negative step indexes GetText().
class IDialog {
public:
    virtual ~IDialog() = default;
    virtual std::vector<std::string> GetText() = 0;
    // One picture per line, or none.
    virtual std::optional<std::vector<std::shared_ptr<qx::Sprite>>> GetFace() = 0;
    virtual void ShowId(int step) = 0;
    // The next line to show, or a negative number once the dialogue has ended.
    virtual int GetDialogStep() = 0;
    virtual void AddStep() = 0;
    virtual void DialogEnd() = 0;
    // Whether the lines may carry the text widget's markup; texts from outside (maps) may not.
    virtual bool IsRichText() { return true; }
};

#pragma once

// The editor's tool mode: what a press, a drag and a tap on the field do.
enum class ConstructorMode {
    None = 0,
    Build = 1,
    Edit = 2,
    Move = 3,
    AddParent = 4,
    RemoveChild = 5,
    AddChild = 6,
    Parameter = 7,
    Trigger = 8,
    Catalog = 9,
};

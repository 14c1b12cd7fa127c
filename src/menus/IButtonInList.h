#pragma once

// A row of a ListOfButtons: it fills itself from its record and hands it back.
template <class T>
class IButtonInList {
public:
    virtual ~IButtonInList() = default;
    virtual void SetInfo(const T& info) = 0;
    virtual T GetInfo() const = 0;
};

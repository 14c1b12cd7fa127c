#pragma once

class HeroScr;

// Something a hero carries along (a key): it follows its carrier's body. The level lists them so
// that whatever a hero carries can go with it to the hero that takes its place.
class ICarried {
public:
    virtual ~ICarried() = default;
    virtual HeroScr* Carrier() const = 0;
    virtual void SetCarrier(HeroScr* hero) = 0;
};

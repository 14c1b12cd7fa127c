#pragma once
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

// Owns the size of the view. Sizes are view half-widths in world units; the camera's orthographic
// size (the half-height) follows from the screen's aspect.
class MyCameraScr : public qx::Component {
public:
    // World width of one screen pixel, for dragging and pinch zoom in the editor.
    static inline float pixelSize = 0.f;
    static inline qx::Ref<MyCameraScr> instance;
    // Raised at the end of creation; every destroyed component drops all its listeners.
    static inline qx::Event<MyCameraScr*> instanceCreated;

    float needWidth = 15.f; // current width
    float fixWidth = 15.f;  // the main width zoom returns to
    qx::Vector2 size;       // view half-extents: x the half-width, y the orthographic size
    float camSpd = 0.f;     // added to the orthographic size every frame while non-zero
    float camMin = 0.5f;
    float camMax = 40.f;
    float startWidth = 15.f; // the width at creation; refresh returns to it

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void setSize(float width, bool isFix, bool inEditor);
    // Pinch zoom: keeps the orthographic size within camMin..camMax, else does nothing.
    void addSize(float amount);
    void changeSize(float width, float speed, bool isMain);
    // Starts the size ease; it keeps holding the width until refresh stops it.
    void CorchangeSize(float width, float speed);
    void refresh(float speed);
    void refresh();
    void setZoomSpd(float speed) { camSpd = speed; }
    qx::Vector3 GetPos() const;
    void ChangeSize_editor();

    // Orthographic size of a view half-width on the current screen.
    static float OrthographicFor(float width);

private:
    qx::Routine SizeEase(float width, float speed);
    void UpdatePixelSize();

    qx::RoutineHandle sizeEase;
};

#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Camera;
class Canvas;
class RectTransform;

/// The canvas that all pages are on. It is built on first use and goes with its scene, taking the pages along.
class VoUIRoot : public Component {
public:
    static VoUIRoot& Instance();

    /// The canvas, which also takes the touches.
    static inline Ref<Canvas> graphicRaycaster;

    Ref<Node> root;
    Ref<RectTransform> rootRect;
    // The layers, from back to front.
    Ref<Node> normalRoot;
    Ref<Node> fixedRoot;
    Ref<Node> popupRoot;
    Ref<Camera> uiCamera;

protected:
    void OnDestroy() override;

private:
    static void InitRoot();

    static inline Ref<VoUIRoot> m_Instance;
};

}  // namespace fm

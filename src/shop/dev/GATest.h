#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class Dropdown;
class Image;
class Slider;

/// How the phone is held. The desktop's window keeps its shape; the panel only asks for a turn.
enum class ScreenOrientation { Portrait, LandscapeLeft };

/// The debug panel of the developer's overlay: huge grants of coins and gems, the language, the pages hidden for
/// pictures, a turn of the screen, and the camera's zoom, angles, speed and a pose to come back to. It opens and
/// closes at its corner button.
class GATest : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr double kCoins = 1e83;
    static constexpr double kGems = 1e88;

    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;

    /// The corner button that opens and closes the panel.
    Ref<Image> btnHidden;
    /// The panel's content.
    Ref<Node> node;
    Ref<Dropdown> dropdown;
    /// The camera's zoom.
    Ref<Slider> slider;
    /// The rig's tilt and turn, in degrees.
    Ref<Slider> sliderCamera_x;
    Ref<Slider> sliderCamera_y;
    Ref<Slider> sliderSpeed;
    /// How long the way back to the stored pose takes.
    Ref<Slider> sliderResetSpeed;
    /// The stored pose of the camera's rig; at first the pose at the world's start.
    Vec3 cameraPos{0};
    Quat quater{1, 0, 0, 0};

    void BtnHidden();
    /// Hides every page, and shows them again.
    void HiddenGameui();
    void BtnRotateScreen();
    /// By a place in the dropdown: Chinese, English, traditional Chinese, Japanese, Korean. The place is stored in any
    /// case; one outside them changes nothing else.
    void BtnChangeLanguage(int value);
    void BtnCoin();
    void BtnDiamond();
    void BtnChangeSlider(float value);
    void SetCameraPos();
    void ResetCameraPos();
    void BtnChangeCameraSlider(float value);
    void BtnChangeCameraSliderY(float value);
    void BtnSliderSpeed(float value);

protected:
    void OnStart() override;

private:
    /// The angle sliders follow the rig once it is back at the stored pose.
    void ShowCameraAngles();
};

}  // namespace fm

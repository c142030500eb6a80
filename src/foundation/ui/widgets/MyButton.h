#pragma once

#include "engine/core/List.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace fm {

class ButtonInfo;
class Image;

/// The game's button: it sounds, shrinks when pressed, and can repeat while held, faster and faster.
///
/// It has handler lists of its own and never raises `Button::onClick`. A method that its template binds counts as its
/// first click handler. The tutorial's handlers also run while it is not interactable.
class MyButton : public Button {
public:
    /// Held down; only for a hold-to-repeat button. Clearing it ends the hold.
    bool isPress = false;
    /// Hold-to-repeat: the handlers run on the press and its repeats, not on the click.
    bool isAutoClick = false;
    bool isClickAudioOn = true;
    bool isClickAnimOn = true;

    /// Also swaps the face, if its `ButtonInfo` has both.
    void SetInteractable(bool isOn);
    void SetClickAnimSwitch(bool isOn) { isClickAnimOn = isOn; }
    void SetClickAudioSwitch(bool isOn) { isClickAudioOn = isOn; }
    void SetIsAutoBtn(bool isAuto) { isAutoClick = isAuto; }

    /// A hold-to-repeat handler goes with the presses, any other with the clicks. A tutorial handler also runs while
    /// the button is not interactable.
    void AddBtnEvent(const Action& handler, bool isAuto = false, bool isGuide = false);
    void AddBtnDownEvent(const Action& handler) { Add(onBtnDownEvent, btnDownHandlers, handler); }
    void AddBtnClickEvent(const Action& handler) { Add(onBtnClickEvent, btnClickHandlers, handler); }
    void AddBtnGuideDownEvent(const Action& handler) { Add(onBtnGuideDownEvent, btnGuideDownHandlers, handler); }
    void AddBtnGuideClickEvent(const Action& handler) { Add(onBtnGuideClickEvent, btnGuideClickHandlers, handler); }
    /// Also from the tutorial's presses.
    void RemoveBtnDownEvent(const Action& handler);
    /// Also from the tutorial's clicks.
    void RemoveBtnClickEvent(const Action& handler);
    /// Removes every handler that was ever added, and turns hold-to-repeat off.
    void RemoveAllClickEvent();

    void OnBtnDown();
    void OnBtnClick();
    void BtnClickAudio();
    void playClickAni(float duration = kPressSeconds);
    void resetClickAni(float duration = kPressSeconds);

    Ref<ButtonInfo> buttonInfo();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr float kPressSeconds = 0.2f;
    // Each wait between repeats is `pressLess` of the one before, from `pressStart` down to `pressLvUpTime`.
    static constexpr float pressStart = 0.6f;
    static constexpr float pressLess = 0.7f;
    static constexpr float pressLvUpTime = 0.01f;

    static void Add(Event<>& handlers, List<Action>& listed, const Action& handler);
    static void Remove(Event<>& handlers, const List<Action>& listed, const Action& handler);
    void Repeat();

    Event<> onBtnDownEvent;
    Event<> onBtnClickEvent;
    Event<> onBtnGuideDownEvent;
    Event<> onBtnGuideClickEvent;
    // Every handler ever added to the event of the same name, once, so that all can be removed.
    List<Action> btnDownHandlers;
    List<Action> btnClickHandlers;
    List<Action> btnGuideDownHandlers;
    List<Action> btnGuideClickHandlers;

    Ref<ButtonInfo> _buttonInfo;
    Ref<Image> _buttonImg;
    /// Its scale when it was created, to which it always returns.
    Vec3 orgScale{1};
    Vec3 clickScale{1};
    Tween m_twer;
    /// Lets it spring back between two repeats.
    Subscription disposable;
    /// The present wait between repeats, and what is left of it.
    float count = 0;
    float timer = 0;
};

}  // namespace fm

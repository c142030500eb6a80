#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "drive/Eyes.h"
#include "drive/Hands.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace fm {
namespace {

enum class Move { TapButton, TapAnywhere, Hold, Drag, Wheel, Wait, Away };

/// In percent, in the order of `Move`.
constexpr Array kOdds{52, 14, 6, 10, 3, 14, 1};
constexpr Array kAbsences{2.0, 90.0, 3600.0, 90'000.0};
constexpr Array kWords{"Sunny Acre", "a", "<b>{0}", "農場"};

Move ChooseMove(Random& random) {
    int roll = random.Range(0, 100);
    int move = 0;
    while (roll >= kOdds[move]) roll -= kOdds[move++];
    return static_cast<Move>(move);
}

Vec2 AnyPoint(Random& random) {
    return Vec2{random.Value(), random.Value()} * Screen::Size();
}

Vec2 AnyButton(Random& random) {
    const List<SeenButton> buttons = ReachableButtons();
    return buttons.empty() ? AnyPoint(random) : buttons[random.Range(0, buttons.Count())].point;
}

}  // namespace

void MakeRandomMove(Driver& driver) {
    Random& random = driver.GetRandom();
    Hands hands(driver);
    if (Input::TextEntry()) hands.Type(kWords[random.Range(0, kWords.Count())]);

    const Move move = ChooseMove(random);
    const Vec2 point = move == Move::TapButton || move == Move::Hold ? AnyButton(random) : AnyPoint(random);
    switch (move) {
        case Move::TapButton:
        case Move::TapAnywhere: hands.Tap(point); break;
        case Move::Hold: hands.Hold(point, random.Range(0.3f, 2.0f)); break;
        case Move::Drag: hands.Drag(point, AnyPoint(random)); break;
        case Move::Wheel: hands.Wheel(random.Range(-4.0f, 4.0f)); break;
        case Move::Wait: driver.RunSeconds(random.Range(0.5f, 5.0f)); break;
        case Move::Away: driver.StayAway(kAbsences[random.Range(0, kAbsences.Count())]); break;
    }
    // Often nothing, so that the next touch lands while things are still moving.
    driver.RunSeconds(random.Range(-0.3f, 0.5f));
}

}  // namespace fm

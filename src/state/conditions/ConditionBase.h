#pragma once

namespace fm {

/// A yes or no about the state of the game. A rule overrides the one form that it needs; the others say yes.
class ConditionBase {
public:
    virtual ~ConditionBase() = default;

    virtual bool MatchRule() const { return true; }
    virtual bool MatchRule(int /*paramInt1*/) const { return true; }
    virtual bool MatchRule(int /*paramInt1*/, int /*paramInt2*/) const { return true; }
};

}  // namespace fm

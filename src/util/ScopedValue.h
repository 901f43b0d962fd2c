// A variable that holds a value for the life of a scope.
#pragma once

#include <utility>

// Gives Variable the value Value while the scope lives; however the scope is left (also by an
// exception), Variable goes back to what it held, so a guard such as "painting now" is never
// left set by a failure, and a borrowed pointer is never kept past the call that lent it.
template <typename T> class TScopedValue
{
public:
    TScopedValue(T& Variable, T Value)
        : FVariable(Variable)
        , FWas(std::exchange(Variable, std::move(Value)))
    {
    }
    ~TScopedValue() { FVariable = std::move(FWas); }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

private:
    T& FVariable;
    T FWas;
};

// A guard flag set for the life of a scope.
class TFlagScope : public TScopedValue<bool>
{
public:
    explicit TFlagScope(bool& Flag)
        : TScopedValue(Flag, true)
    {
    }
};

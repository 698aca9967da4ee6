/*
 * Computes the result of one operation code from operands the caller supplies, keeping no state
 * between calls. The angle codes convert degrees on the way in or out, while the logarithms test
 * their argument first. The outcome returned beside the number tells the caller how to present it.
 */
#include "engine/Operations.h"

#include "engine/CountsAsZero.h"
#include "engine/NumberText.h"

#include <cmath>
#include <limits>

namespace Operation
{
namespace
{
constexpr double dDegrees = 180.0;

// Degrees to radians: divide first, then multiply.
double ToRadians(double x, int nAngleMode) { return nAngleMode == 1 ? x / dDegrees * dAngleConstant : x; }

// Radians to degrees: multiply first, then divide.
double FromRadians(double r, int nAngleMode) { return nAngleMode == 1 ? r * dDegrees / dAngleConstant : r; }

Result Value(double r) { return {Outcome::Value, r}; }

double TwoToThe(double x)
{
    // Truncation would turn a not-a-number into 0 and the result into 1, so it is passed through
    // here.
    if (std::isnan(x))
        return std::numeric_limits<double>::quiet_NaN();
    // The exponent loses its fraction first: 2.9 gives 4 and -0.5 gives 1.
    return std::ldexp(1.0, NumberText::TruncateToInt32(x));
}
} // namespace

Result Apply(int nCode, const Operands& o, int nInverse, int nAngleMode)
{
    const double x = o.x;
    switch (nCode)
    {
    case Add:
        return Value(o.y + x);
    case Subtract:
        return Value(o.y - x);
    case Negate:
        return Value(-1.0 * x);
    case Reciprocal:
        // 1/0 shows 0 rather than an error.
        return Value(CountsAsZero(x) ? 0.0 : 1.0 / x);
    case SquareRoot:
        return Value(std::pow(x, 0.5));
    case Square:
        return Value(x * x);
    case Cube:
        return Value((x * x) * x);
    case Power:
        // With the inverse on, base 8 and exponent 3 give 8 to the power 1/3, which is 2.
        return Value(nInverse == 1 ? std::pow(o.dBase, 1.0 / o.dExponent) : std::pow(o.dBase, o.dExponent));
    case Percent:
        return Value(x * 0.01);
    case Log10:
        // The negated test also catches a not-a-number, which x <= 0 would let through.
        if (!(x > 0.0))
            return {Outcome::DomainError, 0.0};
        return Value(std::log10(x));
    case LogE:
        if (!(x > 0.0))
            return {Outcome::DomainError, 0.0};
        return Value(std::log(x));
    case Sine:
        return Value(std::sin(ToRadians(x, nAngleMode)));
    case Cosine:
        return Value(std::cos(ToRadians(x, nAngleMode)));
    case Tangent:
        return Value(std::tan(ToRadians(x, nAngleMode)));
    case TenToX:
        return Value(std::pow(10.0, x));
    case EToX:
        return Value(std::exp(x));
    case ArcSine:
        return Value(FromRadians(std::asin(x), nAngleMode));
    case ArcCosine:
        return Value(FromRadians(std::acos(x), nAngleMode));
    case ArcTangent:
        return Value(FromRadians(std::atan(x), nAngleMode));
    case Scientific:
        return {Outcome::Scientific, std::pow(10.0, o.dExponent) * o.dBase};
    case TwoToX:
        return Value(TwoToThe(x));
    case Divide:
        return Value(o.y / x);
    case Multiply:
        return Value(o.y * x);
    // None, Marker and Evaluated end up here, since they carry no arithmetic.
    default:
        return {Outcome::Nothing, 0.0};
    }
}
} // namespace Operation

#pragma once

// The one table of operation codes, shared by the evaluation of the operand
// stack and by the evaluation of a function on explicit operands.
namespace Operation
{
enum Code
{
    None = 0,
    Add = 3,
    Subtract = 4,
    Marker = 5,
    Negate = 6,
    Reciprocal = 7,
    SquareRoot = 8,
    Square = 9,
    Cube = 10,
    Power = 11,
    Percent = 12,
    Log10 = 14,
    LogE = 15,
    Sine = 16,
    Cosine = 17,
    Tangent = 18,
    TenToX = 19,
    EToX = 20,
    ArcSine = 21,
    ArcCosine = 22,
    ArcTangent = 23,
    Scientific = 24,
    TwoToX = 25,
    Divide = 101,
    Multiply = 102,
    // Pushed by the operator keys after a parenthesis; carries no operation.
    Evaluated = -1,
};

// The value of the pi key and the constant of every degree/radian conversion:
// fifteen significant digits, a little below the true value.
inline constexpr double dAngleConstant = 3.14159265358979;

enum class Outcome
{
    Nothing,     // no operation: the empty text
    DomainError, // logarithm of a value not greater than 0: "Error"
    Value,       // an ordinary result, formatted and trimmed
    Scientific,  // code 24: printed with "%e" and not trimmed
};

struct Operands
{
    double x;         // one-operand codes; right operand of the binary codes
    double y;         // left operand of add, subtract, multiply, divide
    double dBase;     // base of the power, mantissa of scientific notation
    double dExponent; // exponent of the power, power of ten of scientific notation
};

struct Result
{
    Outcome outcome;
    double r;
};

// nInverse: 1 turns the power into a root; nAngleMode: 1 degrees, 0 radians.
Result Apply(int nCode, const Operands& operands, int nInverse, int nAngleMode);
} // namespace Operation

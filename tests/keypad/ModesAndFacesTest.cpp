#include "KeypadHarness.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using namespace Control;

// The nine keys whose face follows INV mode: control, plain face, red face.
struct InverseKey
{
    int nControl;
    int nPlain;
    int nRed;
};

const InverseKey kInverseKeys[] = {
    {nInv, Icon::nInv, Icon::nInvOn},
    {nLog, Icon::nLog, Icon::nTenToX},
    {nLn, Icon::nLn, Icon::nEToX},
    {nSin, Icon::nSin, Icon::nArcSin},
    {nCos, Icon::nCos, Icon::nArcCos},
    {nTan, Icon::nTan, Icon::nArcTan},
    {nSci, Icon::nSci, Icon::nFixed},
    {nPower, Icon::nPower, Icon::nRoot},
    {nSquare, Icon::nSquare, Icon::nInverseSquare},
};

const std::map<int, int> kStartingFaces = {
    {nMS, Icon::nMS},   {nMR, Icon::nMR},       {nSqrt, Icon::nSqrt}, {nSquare, Icon::nSquare},
    {nSci, Icon::nSci}, {nPower, Icon::nPower}, {nPi, Icon::nPi},     {nDegRad, Icon::nDegrees},
    {nInv, Icon::nInv}, {nLog, Icon::nLog},     {nLn, Icon::nLn},     {nSin, Icon::nSin},
    {nCos, Icon::nCos}, {nTan, Icon::nTan},     {nOpen, Icon::nOpen}, {nClose, Icon::nClose},
};

const std::map<int, int> kMarkedFaces = {
    {nMS, Icon::nMarkedMS},         {nMR, Icon::nMarkedMR},          {nSqrt, Icon::nMarkedSqrt},
    {nSquare, Icon::nMarkedSquare}, {nSci, Icon::nMarkedSci},        {nPower, Icon::nMarkedPower},
    {nPi, Icon::nMarkedPi},         {nLog, Icon::nMarkedLog},        {nLn, Icon::nMarkedLn},
    {nSin, Icon::nMarkedSin},       {nCos, Icon::nMarkedCos},        {nTan, Icon::nMarkedTan},
    {nInv, Icon::nMarkedInv},       {nDegRad, Icon::nMarkedDegrees}, {nOpen, Icon::nMarkedOpen},
    {nClose, Icon::nMarkedClose},
};

const std::map<int, std::string> kMarkedTexts = {
    {nSign, "+/-F9"}, {n0, "&0"},      {n1, "&1"},
    {n2, "&2"},       {n3, "&3"},      {n4, "&4"},
    {n5, "&5"},       {n6, "&6"},      {n7, "&7"},
    {n8, "&8"},       {n9, "&9"},      {nClear, "&Clear"},
    {nPoint, "&."},   {nPlus, "&+"},   {nMinus, "&-"},
    {nTimes, "&*"},   {nDivide, "&/"}, {nReciprocal, "1/&x"},
    {nSqrt, "S&qRt"}, {nEquals, "&="}, {nPercent, "&percnt"},
};

const std::map<int, std::string> kTemplateTexts = {
    {nSign, "+/-"},  {n0, "0"},      {n1, "1"},       {n2, "2"},     {n3, "3"},      {n4, "4"},
    {n5, "5"},       {n6, "6"},      {n7, "7"},       {n8, "8"},     {n9, "9"},      {nClear, "Clear"},
    {nPoint, "."},   {nPlus, "+"},   {nMinus, "-"},   {nTimes, "*"}, {nDivide, "/"}, {nReciprocal, "1/x"},
    {nSqrt, "SqRt"}, {nEquals, "="}, {nPercent, "%"},
};

void ExpectFaces(const Calculator& calc, const std::map<int, int>& faces)
{
    for (const auto& [nControl, nIcon] : faces)
        EXPECT_EQ(nIcon, calc.window.KeyFace(nControl)) << "face of key " << nControl;
}

void ExpectTexts(const Calculator& calc, const std::map<int, std::string>& texts)
{
    for (const auto& [nControl, strText] : texts)
        EXPECT_EQ(strText, calc.window.KeyText(nControl)) << "text of key " << nControl;
}

TEST(StartUp, ShowsZeroTheStartingFacesAndNoText)
{
    g_bOperatorLast = 1;
    Calculator calc;
    EXPECT_EQ("0", calc.Display());
    EXPECT_EQ("", calc.view.m_strDisplay);
    EXPECT_EQ("", calc.engine.m_strEntry);
    EXPECT_EQ(0, g_bOperatorLast);
    EXPECT_EQ("Ready", calc.Status());
    ExpectFaces(calc, kStartingFaces);
    for (const auto& [nControl, strText] : kTemplateTexts)
        EXPECT_EQ("", calc.window.KeyText(nControl)) << "the initial update sets no text face";
}

TEST(InverseMode, FirstPressGivesTheNineRedFaces)
{
    Calculator calc;
    calc.Press("INV");
    EXPECT_EQ(1, calc.engine.m_bInverse);
    for (const InverseKey& key : kInverseKeys)
        EXPECT_EQ(key.nRed, calc.window.KeyFace(key.nControl)) << "key " << key.nControl;
    EXPECT_EQ(Icon::nMS, calc.window.KeyFace(nMS));
}

TEST(InverseMode, SecondPressRestoresThePlainFaces)
{
    Calculator calc;
    calc.Press("INV INV");
    EXPECT_EQ(0, calc.engine.m_bInverse);
    for (const InverseKey& key : kInverseKeys)
        EXPECT_EQ(key.nPlain, calc.window.KeyFace(key.nControl)) << "key " << key.nControl;
    EXPECT_EQ("2", calc.Press("100 log").back());
}

TEST(InverseMode, ChangesNothingButModeAndFaces)
{
    Calculator calc;
    calc.Press("2 + 3 y^x 2");
    const CCalculatorEngine before = calc.engine;
    const std::string strStatus = calc.Status();
    calc.Press("INV");
    EXPECT_EQ("2", calc.Display());
    EXPECT_EQ(strStatus, calc.Status());
    EXPECT_EQ(before.m_strEntry, calc.engine.m_strEntry);
    EXPECT_EQ(before.m_nPendingCode, calc.engine.m_nPendingCode);
    EXPECT_EQ(before.m_bFunctionPending, calc.engine.m_bFunctionPending);
}

TEST(InverseMode, ClearKeepsInverseModeRadiansAndTheirFaces)
{
    Calculator calc;
    calc.Press("INV deg/rad 5 C");
    EXPECT_EQ(1, calc.engine.m_bInverse);
    EXPECT_EQ(0, calc.engine.m_nAngleMode);
    EXPECT_EQ(Icon::nInvOn, calc.window.KeyFace(nInv));
    EXPECT_EQ(Icon::nRadians, calc.window.KeyFace(nDegRad));
}

TEST(AngleMode, FaceNamesTheModeInForce)
{
    Calculator calc;
    calc.Press("deg/rad");
    EXPECT_EQ(0, calc.engine.m_nAngleMode);
    EXPECT_EQ(Icon::nRadians, calc.window.KeyFace(nDegRad));
    calc.Press("deg/rad");
    EXPECT_EQ(1, calc.engine.m_nAngleMode);
    EXPECT_EQ(Icon::nDegrees, calc.window.KeyFace(nDegRad));
}

TEST(AngleMode, NumberOnDisplayIsNotConverted)
{
    Calculator calc;
    calc.Press("90 deg/rad");
    EXPECT_EQ("90", calc.Display());
    EXPECT_EQ("90", calc.engine.m_strEntry);
}

TEST(AcceleratorKeys, ShowingMarksEveryKeyFromTheTable)
{
    Calculator calc;
    calc.Press("accel");
    EXPECT_EQ(0, calc.view.m_bHideAccelerators);
    ExpectFaces(calc, kMarkedFaces);
    ExpectTexts(calc, kMarkedTexts);
    EXPECT_EQ("", calc.window.KeyText(nBackspace)) << "backspace is never relabelled";
    EXPECT_EQ("0", calc.Display());
    EXPECT_EQ("Ready", calc.Status());
}

TEST(AcceleratorKeys, HidingRestoresStartingFacesAndTemplateTexts)
{
    Calculator calc;
    calc.Press("accel accel");
    EXPECT_EQ(1, calc.view.m_bHideAccelerators);
    ExpectFaces(calc, kStartingFaces);
    ExpectTexts(calc, kTemplateTexts);
}

TEST(AcceleratorKeys, InverseOverwritesNineMarkedFacesWithRedOnes)
{
    Calculator calc;
    calc.Press("accel INV");
    for (const InverseKey& key : kInverseKeys)
        EXPECT_EQ(key.nRed, calc.window.KeyFace(key.nControl)) << "key " << key.nControl;
    for (const int nControl : {nMS, nMR, nSqrt, nPi, nOpen, nClose, nDegRad})
        EXPECT_EQ(kMarkedFaces.at(nControl), calc.window.KeyFace(nControl)) << "key " << nControl;
}

TEST(AcceleratorKeys, MarksIgnoreInverseModeUntilInverseIsPressed)
{
    Calculator calc;
    calc.Press("INV accel");
    EXPECT_EQ(Icon::nMarkedLog, calc.window.KeyFace(nLog));
    EXPECT_EQ("100", calc.Press("2 log").back()) << "log still computes ten to the x";
    calc.Press("INV");
    EXPECT_EQ(0, calc.engine.m_bInverse);
    EXPECT_EQ(Icon::nLog, calc.window.KeyFace(nLog));
}

TEST(AcceleratorKeys, MarksShowDegreesInRadiansUntilTheKeyIsPressed)
{
    Calculator calc;
    calc.Press("deg/rad accel");
    EXPECT_EQ(Icon::nMarkedDegrees, calc.window.KeyFace(nDegRad));
    EXPECT_EQ(0, calc.engine.m_nAngleMode);
    calc.Press("deg/rad");
    EXPECT_EQ(Icon::nDegrees, calc.window.KeyFace(nDegRad));
    EXPECT_EQ(1, calc.engine.m_nAngleMode);
}

TEST(AcceleratorKeys, HidingInRadiansShowsThePlainDegreesFace)
{
    Calculator calc;
    calc.Press("accel deg/rad accel");
    EXPECT_EQ(Icon::nDegrees, calc.window.KeyFace(nDegRad));
    EXPECT_EQ(0, calc.engine.m_nAngleMode);
}

TEST(AcceleratorKeys, NewDocumentRestoresIconsButKeepsMarkedTexts)
{
    Calculator calc;
    calc.Press("accel 5");
    calc.view.OnInitialUpdate();
    ExpectFaces(calc, kStartingFaces);
    ExpectTexts(calc, kMarkedTexts);
    EXPECT_EQ(0, calc.view.m_bHideAccelerators);
    EXPECT_EQ("0", calc.Display());
    calc.Press("accel");
    EXPECT_EQ(1, calc.view.m_bHideAccelerators);
    ExpectTexts(calc, kTemplateTexts);
}

} // namespace

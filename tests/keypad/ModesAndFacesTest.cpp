#include "KeypadHarness.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// The nine keys whose face follows INV mode: control, plain face, red face.
struct InverseKey
{
    int nControl;
    int nPlain;
    int nRed;
};

const InverseKey kInverseKeys[] = {
    {1040, 144, 145}, {1034, 146, 147}, {1035, 148, 149}, {1036, 150, 151}, {1037, 152, 153},
    {1039, 154, 155}, {1028, 139, 156}, {1031, 140, 159}, {1029, 138, 160},
};

const std::map<int, int> kStartingFaces = {
    {1022, 132}, {1023, 133}, {1021, 136}, {1029, 138}, {1028, 139}, {1031, 140}, {1033, 141}, {1043, 142},
    {1040, 144}, {1034, 146}, {1035, 148}, {1036, 150}, {1037, 152}, {1039, 154}, {1041, 157}, {1042, 158},
};

const std::map<int, int> kMarkedFaces = {
    {1022, 134}, {1023, 135}, {1021, 137}, {1029, 173}, {1028, 174}, {1031, 175}, {1033, 166}, {1034, 167},
    {1035, 168}, {1036, 169}, {1037, 170}, {1039, 171}, {1040, 176}, {1043, 172}, {1041, 177}, {1042, 178},
};

const std::map<int, std::string> kMarkedTexts = {
    {1017, "+/-F9"}, {1011, "&0"}, {1001, "&1"}, {1003, "&2"}, {1004, "&3"}, {1005, "&4"}, {1006, "&5"},
    {1007, "&6"}, {1008, "&7"}, {1009, "&8"}, {1010, "&9"}, {1018, "&Clear"}, {1016, "&."}, {1013, "&+"},
    {1012, "&-"}, {1014, "&*"}, {1015, "&/"}, {1020, "1/&x"}, {1021, "S&qRt"}, {1019, "&="}, {1032, "&percnt"},
};

const std::map<int, std::string> kTemplateTexts = {
    {1017, "+/-"}, {1011, "0"}, {1001, "1"}, {1003, "2"}, {1004, "3"}, {1005, "4"}, {1006, "5"},
    {1007, "6"}, {1008, "7"}, {1009, "8"}, {1010, "9"}, {1018, "Clear"}, {1016, "."}, {1013, "+"},
    {1012, "-"}, {1014, "*"}, {1015, "/"}, {1020, "1/x"}, {1021, "SqRt"}, {1019, "="}, {1032, "%"},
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
    EXPECT_EQ(132, calc.window.KeyFace(1022));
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
    EXPECT_EQ(145, calc.window.KeyFace(1040));
    EXPECT_EQ(143, calc.window.KeyFace(1043));
}

TEST(AngleMode, FaceNamesTheModeInForce)
{
    Calculator calc;
    calc.Press("deg/rad");
    EXPECT_EQ(0, calc.engine.m_nAngleMode);
    EXPECT_EQ(143, calc.window.KeyFace(1043));
    calc.Press("deg/rad");
    EXPECT_EQ(1, calc.engine.m_nAngleMode);
    EXPECT_EQ(142, calc.window.KeyFace(1043));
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
    EXPECT_EQ("", calc.window.KeyText(1038)) << "backspace is never relabelled";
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
    for (const int nControl : {1022, 1023, 1021, 1033, 1041, 1042, 1043})
        EXPECT_EQ(kMarkedFaces.at(nControl), calc.window.KeyFace(nControl)) << "key " << nControl;
}

TEST(AcceleratorKeys, MarksIgnoreInverseModeUntilInverseIsPressed)
{
    Calculator calc;
    calc.Press("INV accel");
    EXPECT_EQ(167, calc.window.KeyFace(1034));
    EXPECT_EQ("100", calc.Press("2 log").back()) << "log still computes ten to the x";
    calc.Press("INV");
    EXPECT_EQ(0, calc.engine.m_bInverse);
    EXPECT_EQ(146, calc.window.KeyFace(1034));
}

TEST(AcceleratorKeys, MarksShowDegreesInRadiansUntilTheKeyIsPressed)
{
    Calculator calc;
    calc.Press("deg/rad accel");
    EXPECT_EQ(172, calc.window.KeyFace(1043));
    EXPECT_EQ(0, calc.engine.m_nAngleMode);
    calc.Press("deg/rad");
    EXPECT_EQ(142, calc.window.KeyFace(1043));
    EXPECT_EQ(1, calc.engine.m_nAngleMode);
}

TEST(AcceleratorKeys, HidingInRadiansShowsThePlainDegreesFace)
{
    Calculator calc;
    calc.Press("accel deg/rad accel");
    EXPECT_EQ(142, calc.window.KeyFace(1043));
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

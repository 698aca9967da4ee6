/*
 * Checks the inverse and angle modes, the faces and texts of the keys, and the accelerator marks.
 * Modes live in the engine and faces in the window, and the two can disagree: showing or hiding
 * the marks redraws faces without touching a mode. The tests therefore compare both sides after
 * each sequence, using the expected tables from ExpectedFaces.h.
 */
#include "KeypadHarness.h"

#include "../ExpectedFaces.h"

#include <gtest/gtest.h>

namespace
{
using namespace Control;
using namespace ExpectedFaces;

// Checks just the keys listed, so a short list such as a ModeCase's says nothing about the other
// keys.
void ExpectFaces(const Calculator& calc, const Faces& faces)
{
    for (const auto& [nControl, nIcon] : faces)
        EXPECT_EQ(nIcon, calc.window.KeyFace(nControl)) << "face of key " << nControl;
}

void ExpectTexts(const Calculator& calc, const Texts& texts)
{
    for (const auto& [nControl, strText] : texts)
        EXPECT_EQ(strText, calc.window.KeyText(nControl)) << "text of key " << nControl;
}

TEST(StartUp, ShowsZeroTheStartingFacesAndNoText)
{
    // Sets the global flag beforehand, so that the 0 expected below proves start-up clears what an
    // earlier calculator may have left.
    g_bOperatorLast = 1;
    Calculator calc;
    EXPECT_EQ("0", calc.Display());
    EXPECT_EQ("", calc.view.m_strDisplay);
    EXPECT_EQ("", calc.engine.m_strEntry);
    EXPECT_EQ(0, g_bOperatorLast);
    EXPECT_EQ("Ready", calc.Status());
    ExpectFaces(calc, kStartingFaces);
    // The table serves here for its key numbers alone; its texts are not expected until the marks
    // have been shown and hidden again.
    for (const auto& [nControl, strText] : kTemplateTexts)
        EXPECT_EQ("", calc.window.KeyText(nControl)) << "the initial update sets no text face";
}

TEST(InverseMode, FirstPressGivesTheNineRedFaces)
{
    Calculator calc;
    calc.Press("INV");
    EXPECT_EQ(1, calc.engine.m_bInverse);
    ExpectFaces(calc, With(kStartingFaces, kInverseFaces));
}

TEST(InverseMode, SecondPressRestoresThePlainFaces)
{
    Calculator calc;
    calc.Press("INV INV");
    EXPECT_EQ(0, calc.engine.m_bInverse);
    ExpectFaces(calc, kStartingFaces);
    // Faces alone would not prove the mode is off: with the inverse still in force, log of 100
    // would give ten to the 100th instead of 2.
    EXPECT_EQ("2", calc.Press("100 log").back());
}

TEST(InverseMode, ChangesNothingButModeAndFaces)
{
    Calculator calc;
    // Leaves a typed exponent and a waiting operation behind, so that the fields compared below
    // have something to lose.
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

// The modes and the faces of the keys that show them after a few keys: INV
// and deg/rad give the plain face of the mode in force, Show Accelerator Keys
// the marked face of the starting mode, whatever the mode.
struct ModeCase
{
    const char* name;
    const char* keys;
    int bInverse;
    // 1 stands for degrees, the starting mode, and 0 for radians.
    int nAngleMode;
    Faces faces;
    // A null pointer leaves the display unchecked; it is for rows where the result proves which
    // mode computes.
    const char* pszDisplay = nullptr;
};

std::ostream& operator<<(std::ostream& os, const ModeCase& row) { return os << row.name << ": " << row.keys; }

class ModeFaces : public testing::TestWithParam<ModeCase>
{
};

TEST_P(ModeFaces, ShowTheModesInForce)
{
    const ModeCase& row = GetParam();
    Calculator calc;
    calc.Press(row.keys);
    EXPECT_EQ(row.bInverse, calc.engine.m_bInverse);
    EXPECT_EQ(row.nAngleMode, calc.engine.m_nAngleMode);
    ExpectFaces(calc, row.faces);
    // The guard is needed because the comparison with a string reads the characters behind the
    // pointer.
    if (row.pszDisplay)
    {
        EXPECT_EQ(row.pszDisplay, calc.Display());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, ModeFaces, testing::Values(
    ModeCase{"DegRadGoesToRadians", "deg/rad", kOff, 0, {{nDegRad, Icon::nRadians}}},
    ModeCase{"DegRadAgainBackToDegrees", "deg/rad deg/rad", kOff, 1, {{nDegRad, Icon::nDegrees}}},
    ModeCase{"ClearKeepsInverseModeRadiansAndTheirFaces", "INV deg/rad 5 C", kOn, 0,
             {{nInv, Icon::nInvOn}, {nDegRad, Icon::nRadians}}},
    // The marks show the starting faces' meanings until the keys are pressed.
    ModeCase{"MarksShowDegreesInRadians", "deg/rad accel", kOff, 0, {{nDegRad, Icon::nMarkedDegrees}}},
    ModeCase{"DegRadAfterMarksShowsThePlainDegreesFace", "deg/rad accel deg/rad", kOff, 1, {{nDegRad, Icon::nDegrees}}},
    ModeCase{"HidingInRadiansShowsThePlainDegreesFace", "accel deg/rad accel", kOff, 0, {{nDegRad, Icon::nDegrees}}},
    ModeCase{"MarksIgnoreInverseModeWhichStillComputesTenToTheX", "INV accel 2 log", kOn, 1, {{nLog, Icon::nMarkedLog}}, "100"},
    ModeCase{"InverseAfterMarksShowsThePlainLogFace", "INV accel 2 log INV", kOff, 1, {{nLog, Icon::nLog}}}
), KeyCaseName{});
// clang-format on

TEST(AngleMode, NumberOnDisplayIsNotConverted)
{
    Calculator calc;
    // Switching the unit changes how a later function reads the 90, not the number itself or its
    // typed digits.
    calc.Press("90 deg/rad");
    EXPECT_EQ("90", calc.Display());
    EXPECT_EQ("90", calc.engine.m_strEntry);
}

TEST(AcceleratorKeys, ShowingMarksEveryKeyFromTheTable)
{
    Calculator calc;
    calc.Press("accel");
    // The flag tells whether the marks are hidden, so it is 0 while they are on show.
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
    // The order decides which faces win: INV pressed last draws its red faces over the marks,
    // whereas in the row "INV accel 2 log" the marks cover the red faces.
    calc.Press("accel INV");
    ExpectFaces(calc, With(kMarkedFaces, kInverseFaces));
}

TEST(AcceleratorKeys, NewDocumentRestoresIconsButKeepsMarkedTexts)
{
    Calculator calc;
    // The 5 makes the display differ from "0", so the check after the update shows a real reset.
    calc.Press("accel 5");
    calc.view.OnInitialUpdate();
    ExpectFaces(calc, kStartingFaces);
    ExpectTexts(calc, kMarkedTexts);
    // The flag survives the update, so icons are plain while texts are still marked. The next
    // "accel" therefore hides the marks and brings the texts back in line.
    EXPECT_EQ(0, calc.view.m_bHideAccelerators);
    EXPECT_EQ("0", calc.Display());
    calc.Press("accel");
    EXPECT_EQ(1, calc.view.m_bHideAccelerators);
    ExpectTexts(calc, kTemplateTexts);
}

} // namespace

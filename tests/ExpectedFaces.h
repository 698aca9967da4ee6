#pragma once

#include "keypad/KeyTable.h"

#include <map>
#include <string>

// The faces and texts the keys show, written out by hand so that the tests
// of the keypad and of the desktop form hold the key table to them.
namespace ExpectedFaces
{
using Faces = std::map<int, int>;
using Texts = std::map<int, std::string>;

// After the view's initial update, and after the accelerator marks are hidden.
inline const Faces kStartingFaces = {
    {Control::nMS, Icon::nMS},         {Control::nMR, Icon::nMR},          {Control::nSqrt, Icon::nSqrt},
    {Control::nSquare, Icon::nSquare}, {Control::nSci, Icon::nSci},        {Control::nPower, Icon::nPower},
    {Control::nPi, Icon::nPi},         {Control::nDegRad, Icon::nDegrees}, {Control::nInv, Icon::nInv},
    {Control::nLog, Icon::nLog},       {Control::nLn, Icon::nLn},          {Control::nSin, Icon::nSin},
    {Control::nCos, Icon::nCos},       {Control::nTan, Icon::nTan},        {Control::nOpen, Icon::nOpen},
    {Control::nClose, Icon::nClose},
};

// With the accelerator marks shown.
inline const Faces kMarkedFaces = {
    {Control::nMS, Icon::nMarkedMS},     {Control::nMR, Icon::nMarkedMR},
    {Control::nSqrt, Icon::nMarkedSqrt}, {Control::nSquare, Icon::nMarkedSquare},
    {Control::nSci, Icon::nMarkedSci},   {Control::nPower, Icon::nMarkedPower},
    {Control::nPi, Icon::nMarkedPi},     {Control::nDegRad, Icon::nMarkedDegrees},
    {Control::nInv, Icon::nMarkedInv},   {Control::nLog, Icon::nMarkedLog},
    {Control::nLn, Icon::nMarkedLn},     {Control::nSin, Icon::nMarkedSin},
    {Control::nCos, Icon::nMarkedCos},   {Control::nTan, Icon::nMarkedTan},
    {Control::nOpen, Icon::nMarkedOpen}, {Control::nClose, Icon::nMarkedClose},
};

// The nine keys whose face follows INV mode, with their red faces; their
// plain faces are the starting ones.
inline const Faces kInverseFaces = {
    {Control::nInv, Icon::nInvOn},  {Control::nLog, Icon::nTenToX}, {Control::nLn, Icon::nEToX},
    {Control::nSin, Icon::nArcSin}, {Control::nCos, Icon::nArcCos}, {Control::nTan, Icon::nArcTan},
    {Control::nSci, Icon::nFixed},  {Control::nPower, Icon::nRoot}, {Control::nSquare, Icon::nInverseSquare},
};

// The text keys' texts as the form's template gives them, and with the
// accelerator marks shown. The backspace key, never relabelled, is not here.
inline const Texts kTemplateTexts = {
    {Control::nSign, "+/-"},  {Control::n0, "0"},      {Control::n1, "1"},
    {Control::n2, "2"},       {Control::n3, "3"},      {Control::n4, "4"},
    {Control::n5, "5"},       {Control::n6, "6"},      {Control::n7, "7"},
    {Control::n8, "8"},       {Control::n9, "9"},      {Control::nClear, "Clear"},
    {Control::nPoint, "."},   {Control::nPlus, "+"},   {Control::nMinus, "-"},
    {Control::nTimes, "*"},   {Control::nDivide, "/"}, {Control::nReciprocal, "1/x"},
    {Control::nSqrt, "SqRt"}, {Control::nEquals, "="}, {Control::nPercent, "%"},
};

inline const Texts kMarkedTexts = {
    {Control::nSign, "+/-F9"}, {Control::n0, "&0"},      {Control::n1, "&1"},
    {Control::n2, "&2"},       {Control::n3, "&3"},      {Control::n4, "&4"},
    {Control::n5, "&5"},       {Control::n6, "&6"},      {Control::n7, "&7"},
    {Control::n8, "&8"},       {Control::n9, "&9"},      {Control::nClear, "&Clear"},
    {Control::nPoint, "&."},   {Control::nPlus, "&+"},   {Control::nMinus, "&-"},
    {Control::nTimes, "&*"},   {Control::nDivide, "&/"}, {Control::nReciprocal, "1/&x"},
    {Control::nSqrt, "S&qRt"}, {Control::nEquals, "&="}, {Control::nPercent, "&percnt"},
};

// The faces with some keys' faces changed.
inline Faces With(Faces faces, const Faces& changes)
{
    for (const auto& [nControl, nIcon] : changes)
        faces[nControl] = nIcon;
    return faces;
}

// The faces of the keys that `keys` names, e.g. the plain faces of the nine
// INV-mode keys: Only(kStartingFaces, kInverseFaces).
inline Faces Only(const Faces& faces, const Faces& keys)
{
    Faces result;
    for (const auto& [nControl, nIcon] : keys)
        result[nControl] = faces.at(nControl);
    return result;
}
} // namespace ExpectedFaces

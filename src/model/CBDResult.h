// The result of reading a design as its input page does (a family's ApplyCBDRules and the
// box's PrepareForCalculation): accepted, or the reason the page refuses it. The codes are
// the same in every family; a family uses those of its checks.
#pragma once

enum CBDResult : int {
    CBDOk = 0,
    CBDBadBoard = -1,    // a board or belt width or thickness not above 0
    CBDBadSize = -2,     // an inner dimension not above 0
    CBDNoMaterial = -3,  // no board, sheet or strip to choose, or no catalog at all
    CBDNoHandle = -4,    // no bought handle to choose
    CBDNoFastening = -5, // no lock, tape, staple, nails or stud to choose
    CBDMissingRow = -6,  // a chosen item's catalog row is missing
    CBDUnreadable = -7,  // a number field's text is no whole number (the page alone)
};

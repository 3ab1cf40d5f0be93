// SPDX-License-Identifier: MIT
#include "toolkit/internal/FormValues.h"

namespace tk {

namespace {

using TKind = TFormValue::TKind;

// The list only refers to its array, which lives as long as this namespace-scope constant.
const TFormNames<TColor> kColours = {{"clBtnFace", clBtnFace},
                                     {"clBlack", clBlack},
                                     {"clWhite", clWhite},
                                     {"clBtnShadow", clBtnShadow},
                                     {"clBtnHighlight", clBtnHighlight},
                                     {"clWindowText", clWindowText}};

}  // namespace

// The range is checked in 64 bits, before narrowing, so the bounds themselves must fit an int.
// Size() on 40000 fails with "out of range 0..32767" instead of wrapping.
int TFormValueReader::Integer(std::int64_t low, std::int64_t high) const {
  if (FValue.Kind != TKind::Integer) Fail("needs an integer");
  if (FValue.Integer < low || FValue.Integer > high) {
    Fail("value " + std::to_string(FValue.Integer) + " is out of range " + std::to_string(low) + ".." +
         std::to_string(high));
  }
  return static_cast<int>(FValue.Integer);
}

const std::string& TFormValueReader::String() const {
  if (FValue.Kind != TKind::String) Fail("needs a string");
  return FValue.Text;
}

// A number from 0 to 16777215 is taken as it stands. Any other kind goes to Ident, which accepts
// only the names in kColours.
TColor TFormValueReader::Colour() const {
  if (FValue.Kind == TKind::Integer) return static_cast<TColor>(Integer(0, 0xFFFFFF));
  return Ident(kColours);
}

const std::string& TFormValueReader::Name() const {
  if (FValue.Kind != TKind::Ident) Fail("needs a handler name");
  return FValue.Text;
}

TAlign TFormValueReader::Align() const {
  return Ident<TAlign>({{"alNone", alNone}, {"alTop", alTop}, {"alClient", alClient}});
}

// The bits of the listed names are combined with OR, so order and repeats make no difference and
// an empty set gives no anchors.
TAnchors TFormValueReader::Anchors() const {
  return Set<TAnchors>({{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}});
}

}  // namespace tk

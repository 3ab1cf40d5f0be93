// SPDX-License-Identifier: MIT
// Reading one property's value as the property needs it, with the errors every reader of form
// descriptions gives: wrong kind, out of range, unknown identifier. Toolkit internal.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "toolkit/Control.h"
#include "toolkit/Exception.h"
#include "toolkit/FormValue.h"
#include "toolkit/Types.h"

namespace tk {

template <class T>
using TFormNames = std::initializer_list<std::pair<std::string_view, T>>;

// X11 keeps window positions and sizes in 16 bits; larger values are mistakes, and a size
// bounds the pixel buffers made for it.
inline constexpr int kMinFormPosition = -32768;
inline constexpr int kMaxFormPosition = 32767;
inline constexpr int kMaxFormSize = 32767;

// The reading of one property: its name for messages and the value written. Errors throw
// tk::Exception with a message that does not yet name the line.
class TFormValueReader {
 public:
  TFormValueReader(const std::string& path, const TFormValue& value) : FPath(path), FValue(value) {}

  int Integer(std::int64_t low, std::int64_t high) const;
  int Position() const { return Integer(kMinFormPosition, kMaxFormPosition); }
  int Size() const { return Integer(0, kMaxFormSize); }
  bool Boolean() const { return Ident<bool>({{"true", true}, {"false", false}}); }
  const std::string& String() const;
  TColor Colour() const;
  const std::string& Name() const;  // a handler's
  TAlign Align() const;
  TAnchors Anchors() const;

  template <class T>
  T Ident(TFormNames<T> names) const {
    if (FValue.Kind != TFormValue::TKind::Ident) Fail("needs an identifier");
    return Lookup(FValue.Text, names);
  }

  template <class T>
  T Set(TFormNames<T> names) const {
    if (FValue.Kind != TFormValue::TKind::Set) Fail("needs a set [..]");
    T bits{};
    for (const std::string& item : FValue.Items) bits = static_cast<T>(bits | Lookup(item, names));
    return bits;
  }

  [[noreturn]] void Fail(const std::string& what) const { throw Exception("property \"" + FPath + "\" " + what); }

 private:
  template <class T>
  T Lookup(const std::string& ident, TFormNames<T> names) const {
    for (const auto& [name, value] : names) {
      if (name == ident) return value;
    }
    throw Exception("unknown value \"" + ident + "\" of property \"" + FPath + "\"");
  }

  const std::string& FPath;
  const TFormValue& FValue;
};

}  // namespace tk

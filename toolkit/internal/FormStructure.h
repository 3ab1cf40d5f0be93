// SPDX-License-Identifier: MIT
// What the object tree of a form description may hold, whatever reads it: the control classes
// a description may create inside a form, and the errors of a tree that breaks the rules.
// Toolkit internal: ReadForm and TFormDescription share it.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "toolkit/Image.h"
#include "toolkit/Panel.h"

namespace tk {

template <class T>
struct TFormControlType {
  using Type = T;
  static constexpr bool HoldsControls = std::is_base_of_v<TWinControl, T>;  // nested objects go on it
  std::string_view Name;
};

inline constexpr std::tuple kFormControlTypes{TFormControlType<TPanel>{"TPanel"}, TFormControlType<TImage>{"TImage"}};

// Calls visit(type) with the TFormControlType of the class called `name`; false when a
// description may not create that class. Only what `visit` does with the type is linked in.
template <class F>
bool VisitFormControlType(std::string_view name, F&& visit) {
  return std::apply([&](const auto&... type) { return ((type.Name == name && (visit(type), true)) || ...); },
                    kFormControlTypes);
}

// The messages, without the line (FormError adds it).
std::string UnknownClassError(std::string_view className);
std::string CannotHoldControlsError(std::string_view className, std::string_view name);
std::string NameUsedTwiceError(std::string_view name);

}  // namespace tk

// SPDX-License-Identifier: MIT
#include "toolkit/internal/FormStructure.h"

#include <array>
#include <type_traits>

#include "toolkit/Image.h"
#include "toolkit/Panel.h"

namespace tk {

namespace {

template <class T>
constexpr TFormControlClass ClassOf(std::string_view name) {
  return {name, std::is_base_of_v<TWinControl, T>, [](TComponent* owner) -> TControl* { return new T(owner); }};
}

constexpr std::array<TFormControlClass, 2> kClasses{ClassOf<TPanel>("TPanel"), ClassOf<TImage>("TImage")};

}  // namespace

const TFormControlClass* FindFormControlClass(std::string_view name) {
  for (const TFormControlClass& c : kClasses) {
    if (c.Name == name) return &c;
  }
  return nullptr;
}

std::string UnknownClassError(std::string_view className) { return "unknown class \"" + std::string(className) + "\""; }

std::string CannotHoldControlsError(std::string_view className, std::string_view name) {
  return std::string(className) + " \"" + std::string(name) + "\" cannot hold controls";
}

std::string NameUsedTwiceError(std::string_view name) { return "the name \"" + std::string(name) + "\" is used twice"; }

}  // namespace tk

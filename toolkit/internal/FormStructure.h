// SPDX-License-Identifier: MIT
// What the object tree of a form description may hold, whatever reads it: the control classes
// a description may create inside a form, and the errors of a tree that breaks the rules.
// Toolkit internal: ReadForm and TFormDescription share it.
#pragma once

#include <string>
#include <string_view>

namespace tk {

class TComponent;
class TControl;

struct TFormControlClass {
  std::string_view Name;
  bool HoldsControls;                      // a windowed control: nested objects go on it
  TControl* (*Create)(TComponent* owner);  // owned by `owner`, without a parent
};

// The class of that name, or null when a description may not create it.
const TFormControlClass* FindFormControlClass(std::string_view name);

// The messages, without the line (FormError adds it).
std::string UnknownClassError(std::string_view className);
std::string CannotHoldControlsError(std::string_view className, std::string_view name);
std::string NameUsedTwiceError(std::string_view name);

}  // namespace tk

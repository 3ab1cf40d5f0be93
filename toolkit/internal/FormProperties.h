// SPDX-License-Identifier: MIT
// Setting the properties that a form description names, by the control's class, and binding
// its event properties to the form class's handlers. Toolkit internal.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/FormValue.h"

namespace tk {

class TControl;
class TForm;
class TFormClass;

// Applies `path = value` to `control` (described as `className` in messages). Unknown
// properties, values of the wrong kind or out of range, unknown handlers and pictures that are
// missing or damaged throw tk::Exception with a message that does not yet name the line.
void SetFormProperty(TControl& control, std::string_view className, const std::string& path, const TFormValue& value,
                     TForm& form, const TFormClass& formClass);

}  // namespace tk

// SPDX-License-Identifier: MIT
// The form reader on a description's text, for ReadForm and for the tests of the reader.
// Toolkit internal.
#pragma once

#include <string_view>

namespace tk {

class TForm;
class TFormClass;

// Builds `form` from `text`, naming `resource` in every error (see ReadForm in FormClass.h).
void ReadFormText(TForm& form, std::string_view resource, std::string_view text, const TFormClass& formClass);

}  // namespace tk

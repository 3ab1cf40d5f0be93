// SPDX-License-Identifier: MIT
// Reading the text of a form description (grammar in toolkit/README.md) line by line into a
// stream of objects and properties. Toolkit internal; the form reader builds controls from it
// and TFormDescription a tree.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/FormValue.h"

namespace tk {

// What the parser finds, in the order written. Each call may throw tk::Exception; the parser
// passes it on unchanged, so the receiver puts the line into its messages (FormError).
class IFormSink {
 public:
  virtual ~IFormSink() = default;
  virtual void BeginObject(const std::string& name, const std::string& className, int line) = 0;
  virtual void Property(const std::string& path, const TFormValue& value, int line) = 0;
  virtual void EndObject(int line) = 0;
};

// Parses a whole description. Syntax errors throw tk::Exception "<resource>:<line>: <what>".
// Objects nest at most 64 deep.
void ParseFormText(std::string_view resource, std::string_view text, IFormSink& sink);

// The message of every form description error: "<resource>:<line>: <what>".
std::string FormError(std::string_view resource, int line, std::string_view what);

}  // namespace tk

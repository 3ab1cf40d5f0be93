// SPDX-License-Identifier: MIT
// A form description read as it is written, without building a form: the tree of objects with
// the layout they were designed at and every property in order. For code that needs a form's
// design without running it (tests, benchmarks, tools); ReadForm (FormClass.h) builds the form
// from the same text.
//
//   const tk::TFormDescription design = tk::TFormDescription::ReadFile("resources/TFORM3DVIEW.form");
//   const int width = design.DesignClientSize().Width;          // 392
//   for (const tk::TFormObject* control : design.Controls())    // creation (stacking) order
//     ... control->Name, design.ClientBounds(control->Name), control->Anchors ...
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/FormValue.h"
#include "toolkit/Types.h"

namespace tk {

struct TFormProperty {
  std::string Path;  // "Left", "Constraints.MinWidth"
  TFormValue Value;
  int Line = 0;
};

// One object of the description: the form (the outermost one) or a control on it.
struct TFormObject {
  std::string Name;
  std::string ClassName;
  int Line = 0;  // of its "object" line
  // Left, Top, Width and Height as written (0 where not): the design layout, in the parent's
  // client area; the form's are its outer bounds. Neither alignment nor a picture's own size
  // (AutoSize) is applied.
  TRect Bounds;
  TAnchors Anchors = kDefaultAnchors;
  TAlign Align = alNone;
  bool AutoSize = false;
  std::vector<TFormProperty> Properties;  // every property, in the order written
  std::vector<TFormObject> Controls;      // the objects nested in it, in the order written

  const TFormValue* Property(std::string_view path) const;  // the value written last, or null
};

class TFormDescription {
 public:
  // Reads `text`; every error throws tk::Exception "<resource>:<line>: <what>" with the messages
  // of ReadForm: the grammar, nested objects of a class a form cannot hold or inside a control
  // that holds none, a name used twice, and a value that does not suit Left, Top, Width, Height,
  // Align, Anchors, AutoSize or the form's ClientWidth and ClientHeight. Other properties are kept
  // as written and not checked: ReadForm checks them when it builds the form.
  static TFormDescription Read(std::string_view resource, std::string_view text);
  // Reads the file, named by its path in errors; one that cannot be read is an error too.
  static TFormDescription ReadFile(const std::filesystem::path& path);

  const TFormObject& Form() const { return FForm; }
  // The form's client size at design: ClientWidth and ClientHeight as written, else Width and
  // Height less the frame allowance (Form.h), whichever was written last. Size limits are not
  // applied.
  TSize DesignClientSize() const { return FDesignClientSize; }

  const TFormObject* Find(std::string_view name) const;  // any object, by its name; null if none
  std::vector<const TFormObject*> Controls() const;      // every control, in creation (stacking) order
  // Where the control lies in the form's client area at design: its bounds moved by its parents'
  // (the form's excepted). Throws tk::Exception for a name the description lacks.
  TRect ClientBounds(std::string_view name) const;

 private:
  TFormDescription(std::string resource, TFormObject form, TSize designClientSize)
      : FResource(std::move(resource)), FForm(std::move(form)), FDesignClientSize(designClientSize) {}

  std::string FResource;
  TFormObject FForm;
  TSize FDesignClientSize;
};

}  // namespace tk

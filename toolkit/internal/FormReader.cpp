// SPDX-License-Identifier: MIT
#include "toolkit/internal/FormReader.h"

#include <memory>
#include <vector>

#include "toolkit/Exception.h"
#include "toolkit/Form.h"
#include "toolkit/FormClass.h"
#include "toolkit/Resources.h"
#include "toolkit/internal/FormParser.h"
#include "toolkit/internal/FormProperties.h"
#include "toolkit/internal/FormStructure.h"

namespace tk {

namespace {

// Turns the parser's stream into controls: each object on the stack is the parent of the next.
class TFormBuilder : public IFormSink {
 public:
  // The form and class are held by reference and the resource name as a view, so all three must
  // outlive the builder.
  TFormBuilder(TForm& form, std::string_view resource, const TFormClass& formClass)
      : FForm(form), FResource(resource), FClass(formClass) {}

  // The first object is the form itself, which already exists, so it is checked and named but not
  // created. Each later object becomes a control owned by the form and parented to the innermost
  // open object.
  void BeginObject(const std::string& name, const std::string& className, int line) override {
    if (FStack.empty()) {
      if (className != FClass.ClassName()) {
        Fail(line, "the form is of class \"" + className + "\", not \"" + FClass.ClassName() + "\"");
      }
      FForm.SetName(name);
      FStack.push_back({&FForm, className});
      return;
    }
    auto* parent = dynamic_cast<TWinControl*>(FStack.back().Control);
    if (!parent) Fail(line, CannotHoldControlsError(FStack.back().ClassName, FStack.back().Control->Name()));
    // The form's own name is compared separately from those of its components.
    if (FForm.FindComponent(name) || name == FForm.Name()) Fail(line, NameUsedTwiceError(name));
    TControl* control = nullptr;
    // The visitor runs for at most one type, so a null `control` afterwards means that no listed
    // class matched. `type` is a const reference, hence the stripping before `::Type` can be
    // named.
    VisitFormControlType(
        className, [&](const auto& type) { control = new typename std::remove_cvref_t<decltype(type)>::Type(&FForm); });
    if (!control) Fail(line, UnknownClassError(className));
    // The name must be set before Bind, which finds the form's member by it. The parent comes
    // last, so a control that fails to bind is never placed on it.
    control->SetName(name);
    Bind(*control, className, line);
    control->SetParent(parent);
    FStack.push_back({control, className});
  }

  void Property(const std::string& path, const TFormValue& value, int line) override {
    try {
      SetFormProperty(*FStack.back().Control, FStack.back().ClassName, path, value, FForm, FClass);
    } catch (const Exception& e) {
      Fail(line, e.Message());
    }
  }

  // With the innermost object popped, the next sibling again finds the enclosing one on top of the
  // stack.
  void EndObject(int) override { FStack.pop_back(); }

 private:
  struct TOpen {
    TControl* Control;
    std::string ClassName;
  };

  // The first field with the control's name decides. A nested control without such a field is an
  // error, so a description cannot name one that its form class lacks.
  void Bind(TControl& control, const std::string& className, int line) {
    for (const TFormClass::TField& field : FClass.Fields()) {
      if (field.Name != control.Name()) continue;
      if (!field.Assign(FForm, &control)) {
        Fail(line, "control member \"" + field.Name + "\" of " + FClass.ClassName() + " cannot hold a " + className);
      }
      return;
    }
    Fail(line, FClass.ClassName() + " has no control member \"" + control.Name() + "\"");
  }

  [[noreturn]] void Fail(int line, const std::string& what) const { throw Exception(FormError(FResource, line, what)); }

  TForm& FForm;
  std::string_view FResource;
  const TFormClass& FClass;
  std::vector<TOpen> FStack;
};

}  // namespace

void ReadFormText(TForm& form, std::string_view resource, std::string_view text, const TFormClass& formClass) {
  TFormBuilder builder(form, resource, formClass);
  // Laid out once, at the design size, when everything is in place; anchored controls then
  // take their distances from that layout.
  form.DisableAlign();
  // Both ways out call EnableAlign, so an error in the description does not leave the form with
  // alignment disabled.
  try {
    ParseFormText(resource, text, builder);
  } catch (...) {
    form.EnableAlign();
    throw;
  }
  form.EnableAlign();
}

void ReadForm(TForm& form, std::string_view resourceName, const TFormClass& formClass) {
  const auto bytes = FindResource(resourceName, "FORM");
  if (!bytes) throw Exception(std::string(resourceName) + ": no such form description among the resources");
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  ReadFormText(form, resourceName, text, formClass);
}

}  // namespace tk

// SPDX-License-Identifier: MIT
#include "toolkit/FormDescription.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>

#include "toolkit/Exception.h"
#include "toolkit/Form.h"
#include "toolkit/internal/FormParser.h"
#include "toolkit/internal/FormStructure.h"
#include "toolkit/internal/FormValues.h"

namespace tk {

namespace {

// Builds the tree from the parser's stream; each object on the stack holds the next.
class TTreeBuilder : public IFormSink {
 public:
  explicit TTreeBuilder(std::string_view resource) : FResource(resource) {}

  // An empty stack means this is the form itself, so its class name is not checked. Every later
  // object becomes the last child of the one on top of the stack.
  void BeginObject(const std::string& name, const std::string& className, int line) override {
    TFormObject* object = &Form;
    if (!FOpen.empty()) {
      TFormObject& parent = *FOpen.back();
      bool holds = true;  // the form does
      // With one object open the parent is the form, whatever its class name. Only deeper parents
      // are asked whether their class holds controls.
      if (FOpen.size() > 1)
        VisitFormControlType(parent.ClassName, [&](const auto& type) { holds = type.HoldsControls; });
      if (!holds) Fail(line, CannotHoldControlsError(parent.ClassName, parent.Name));
      // One set serves the whole tree, so a control may repeat neither the form's name nor that of
      // a control in another branch.
      if (FNames.count(name)) Fail(line, NameUsedTwiceError(name));
      if (!VisitFormControlType(className, [](const auto&) {})) Fail(line, UnknownClassError(className));
      // Growing this vector can move the earlier siblings, but those are closed and no longer on
      // the stack. The open ancestors lie in vectors further up, so their pointers stay valid.
      object = &parent.Controls.emplace_back();
    }
    FNames.insert(name);
    object->Name = name;
    object->ClassName = className;
    object->Line = line;
    FOpen.push_back(object);
  }

  // Needs an open object. The value is recorded only after Interpret accepts it, and a path
  // Interpret does not know is recorded unchecked.
  void Property(const std::string& path, const TFormValue& value, int line) override {
    TFormObject& o = *FOpen.back();
    try {
      Interpret(o, path, TFormValueReader(path, value));
    } catch (const Exception& e) {
      // The value reader's error carries no position; rethrowing through Fail puts the resource
      // and line in front of it.
      Fail(line, e.Message());
    }
    o.Properties.push_back({path, value, line});
  }

  void EndObject(int) override { FOpen.pop_back(); }

  TFormObject Form;
  TSize DesignClientSize;

 private:
  void Interpret(TFormObject& o, const std::string& path, const TFormValueReader& v) {
    // Identity, not depth or class, tells the form from a control.
    const bool isForm = &o == &Form;
    TRect& b = o.Bounds;
    if (path == "Left") {
      // Each of the four replaces one number and keeps the other three, so their order in the text
      // does not matter: Width 100 then Left 10 spans 10 to 110, as does Left first.
      b = TRect::FromBounds(v.Position(), b.Top, b.Width(), b.Height());
    } else if (path == "Top") {
      b = TRect::FromBounds(b.Left, v.Position(), b.Width(), b.Height());
    } else if (path == "Width") {
      b = TRect::FromBounds(b.Left, b.Top, v.Size(), b.Height());
      // Overwrites an earlier ClientWidth, just as a later one overwrites this. A width below the
      // frame's gives 0, not a negative size.
      if (isForm) DesignClientSize.Width = std::max(b.Width() - kFrameWidth, 0);
    } else if (path == "Height") {
      b = TRect::FromBounds(b.Left, b.Top, b.Width(), v.Size());
      if (isForm) DesignClientSize.Height = std::max(b.Height() - kFrameHeight, 0);
    } else if (path == "Align") {
      o.Align = v.Align();
    } else if (path == "Anchors") {
      o.Anchors = v.Anchors();
    } else if (path == "AutoSize") {
      o.AutoSize = v.Boolean();
    } else if (isForm && path == "ClientWidth") {
      // Changes the design client size alone; the form's Bounds keep what Width gave. On a control
      // this path is not interpreted, only kept.
      DesignClientSize.Width = v.Size();
    } else if (isForm && path == "ClientHeight") {
      DesignClientSize.Height = v.Size();
    }
  }

  [[noreturn]] void Fail(int line, const std::string& what) const { throw Exception(FormError(FResource, line, what)); }

  std::string_view FResource;
  // The path from the form to the innermost open object. The pointers lead into Form, so the
  // builder must stay where it is while parsing.
  std::vector<TFormObject*> FOpen;
  std::set<std::string, std::less<>> FNames;
};

// Tests the object itself before its children, so the form can be found by its own name too.
const TFormObject* FindIn(const TFormObject& object, std::string_view name) {
  if (object.Name == name) return &object;
  for (const TFormObject& child : object.Controls) {
    if (const TFormObject* found = FindIn(child, name)) return found;
  }
  return nullptr;
}

// A parent goes before its children and siblings keep their order: a form holding A (which holds
// B) and C gives A, B, C. The pointers lead into the tree and last only as long as it does.
void Collect(const TFormObject& object, std::vector<const TFormObject*>& list) {
  for (const TFormObject& child : object.Controls) {
    list.push_back(&child);
    Collect(child, list);
  }
}

// The control's bounds in the client area of `object`, which holds it at any depth.
std::optional<TRect> BoundsIn(const TFormObject& object, std::string_view name) {
  for (const TFormObject& child : object.Controls) {
    if (child.Name == name) return child.Bounds;
    // Each level adds its own child's corner as the recursion returns: a control at (5, 5) in a
    // panel at (10, 20) comes out at (15, 25). The form's corner is never added.
    if (const auto inner = BoundsIn(child, name)) return inner->Offset(child.Bounds.Left, child.Bounds.Top);
  }
  return std::nullopt;
}

}  // namespace

const TFormValue* TFormObject::Property(std::string_view path) const {
  // Searched from the end, so of two lines for the same path the later one wins.
  for (auto it = Properties.rbegin(); it != Properties.rend(); ++it) {
    if (it->Path == path) return &it->Value;
  }
  return nullptr;
}

TFormDescription TFormDescription::Read(std::string_view resource, std::string_view text) {
  TTreeBuilder builder(resource);
  // Calls the builder for each object and property; the first error throws out of here and no
  // description is made.
  ParseFormText(resource, text, builder);
  return TFormDescription(std::string(resource), std::move(builder.Form), builder.DesignClientSize);
}

TFormDescription TFormDescription::ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that did not open yields no characters, so without this test it would reach the parser
  // as empty text.
  if (!file.is_open() || file.bad()) throw Exception(path.string() + ": cannot read the form description");
  return Read(path.string(), text);
}

const TFormObject* TFormDescription::Find(std::string_view name) const { return FindIn(FForm, name); }

std::vector<const TFormObject*> TFormDescription::Controls() const {
  std::vector<const TFormObject*> list;
  Collect(FForm, list);
  return list;
}

// The form's own name throws as well, since BoundsIn looks only at children.
TRect TFormDescription::ClientBounds(std::string_view name) const {
  const auto bounds = BoundsIn(FForm, name);
  if (!bounds) throw Exception(FResource + ": no control \"" + std::string(name) + "\" in the form description");
  return *bounds;
}

}  // namespace tk

// SPDX-License-Identifier: MIT
// What the form reader needs to know of one form class: the controls it may create (by class
// name, for every form), and, per form class, the members its controls bind to and the handlers
// its events bind to, by name.
//
//   const tk::TFormClass& TForm3DView::FormClass() {
//     static const auto info = tk::TFormClass::Of<TForm3DView>("TForm3DView")
//         .Field("PanelDisplay", &TForm3DView::PanelDisplay)
//         .Handler("FormPaint", &TForm3DView::FormPaint);
//     return info;
//   }
//   ... and in the constructor: tk::ReadForm(*this, "TFORM3DVIEW", FormClass());
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Events.h"

namespace tk {

class TComponent;
class TForm;

class TFormClass {
 public:
  template <class F>
  static TFormClass Of(std::string className) {
    TFormClass c;
    c.FClassName = std::move(className);
    return c;
  }

  // Binds the control named `name` to a member pointer of the form class; the control must be
  // of class C (or derived from it).
  template <class F, class C>
  TFormClass& Field(std::string name, C* F::*member) {
    FFields.push_back({std::move(name), [member](TForm& form, TComponent* component) {
                         C* control = dynamic_cast<C*>(component);
                         if (!control) return false;
                         static_cast<F&>(form).*member = control;
                         return true;
                       }});
    return *this;
  }

  template <class F>
  TFormClass& Handler(std::string name, void (F::*method)(TObject*)) {
    THandler h;
    h.Name = std::move(name);
    h.Notify = [method](TForm& form) { return TNotifyEvent(&static_cast<F&>(form), method); };
    FHandlers.push_back(std::move(h));
    return *this;
  }
  template <class F>
  TFormClass& Handler(std::string name, void (F::*method)(TObject*, TMouseButton, TShiftState, int, int)) {
    THandler h;
    h.Name = std::move(name);
    h.Mouse = [method](TForm& form) { return TMouseEvent(&static_cast<F&>(form), method); };
    FHandlers.push_back(std::move(h));
    return *this;
  }
  template <class F>
  TFormClass& Handler(std::string name, void (F::*method)(TObject*, TShiftState, int, int)) {
    THandler h;
    h.Name = std::move(name);
    h.MouseMove = [method](TForm& form) { return TMouseMoveEvent(&static_cast<F&>(form), method); };
    FHandlers.push_back(std::move(h));
    return *this;
  }

  struct TField {
    std::string Name;
    std::function<bool(TForm&, TComponent*)> Assign;  // false: the control has the wrong class
  };
  struct THandler {
    std::string Name;
    std::function<TNotifyEvent(TForm&)> Notify;  // set for the handler's one event type
    std::function<TMouseEvent(TForm&)> Mouse;
    std::function<TMouseMoveEvent(TForm&)> MouseMove;
  };

  const std::string& ClassName() const { return FClassName; }
  const std::vector<TField>& Fields() const { return FFields; }
  const std::vector<THandler>& Handlers() const { return FHandlers; }

 private:
  std::string FClassName;
  std::vector<TField> FFields;
  std::vector<THandler> FHandlers;
};

// Builds `form` from the form description stored as resource `resourceName` (type "FORM"):
// creates its controls (owned by the form, parented as nested), sets their properties, binds
// controls and events by name. Any unknown class, property, value, control member or handler
// throws tk::Exception naming the resource and the line.
void ReadForm(TForm& form, std::string_view resourceName, const TFormClass& formClass);

}  // namespace tk

// SPDX-License-Identifier: MIT
#include "toolkit/internal/FormProperties.h"

#include "toolkit/Exception.h"
#include "toolkit/Form.h"
#include "toolkit/FormClass.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"
#include "toolkit/Resources.h"
#include "toolkit/internal/FormValues.h"

namespace tk {

namespace {

// The handler registered as `name`, of the event type that `pick` selects.
template <class E>
E Handler(const TFormValueReader& v, TForm& form, const TFormClass& formClass,
          std::function<E(TForm&)> TFormClass::THandler::*pick) {
  const std::string& name = v.Name();
  for (const TFormClass::THandler& h : formClass.Handlers()) {
    if (h.Name != name) continue;
    // Each event type has its own slot in a registered handler, and an empty slot means the name
    // belongs to another type. The first entry with the name decides, so a later one with the same
    // name is not reached.
    if (!(h.*pick)) v.Fail("cannot take handler \"" + name + "\": it is made for another event type");
    // The slot holds a function that makes the event handler for a given form, so it is called
    // here, once, when the property is set.
    return (h.*pick)(form);
  }
  throw Exception("unknown handler \"" + name + "\" of " + formClass.ClassName());
}

// Sets a property that any control can have. It returns false for a path it does not know, without
// having read the value or changed the control; the other Set functions keep to the same rule,
// which lets SetFormProperty try one after another.
bool SetControl(TControl& c, const std::string& path, const TFormValueReader& v, TForm& form,
                const TFormClass& formClass) {
  using H = TFormClass::THandler;
  if (path == "Left") {
    c.SetLeft(v.Position());
  } else if (path == "Top") {
    c.SetTop(v.Position());
  } else if (path == "Width") {
    c.SetWidth(v.Size());
  } else if (path == "Height") {
    c.SetHeight(v.Size());
  } else if (path == "Visible") {
    c.SetVisible(v.Boolean());
  } else if (path == "ParentColor") {
    c.SetParentColor(v.Boolean());
  } else if (path == "Color") {
    c.SetColor(v.Colour());
  } else if (path == "Align") {
    c.SetAlign(v.Align());
  } else if (path == "Anchors") {
    c.SetAnchors(v.Anchors());
  } else if (path == "Cursor") {
    // Only the names listed here can be matched, so another cursor needs an entry before a form
    // can use it.
    c.SetCursor(v.Ident<TCursor>(
        {{"crDefault", crDefault}, {"crArrow", crArrow}, {"crHandPoint", crHandPoint}, {"crHandGrab", crHandGrab}}));
  } else if (path == "OnClick") {
    c.OnClick = Handler<TNotifyEvent>(v, form, formClass, &H::Notify);
  } else if (path == "OnMouseMove") {
    c.OnMouseMove = Handler<TMouseMoveEvent>(v, form, formClass, &H::MouseMove);
  } else if (path == "OnMouseDown") {
    c.OnMouseDown = Handler<TMouseEvent>(v, form, formClass, &H::Mouse);
  } else if (path == "OnMouseUp") {
    // Press and release share the Mouse slot, so one registered handler can serve both events.
    c.OnMouseUp = Handler<TMouseEvent>(v, form, formClass, &H::Mouse);
  } else {
    return false;
  }
  return true;
}

bool SetForm(TForm& f, const std::string& path, const TFormValueReader& v, const TFormClass& formClass) {
  using H = TFormClass::THandler;
  // A copy of the present limits: each Constraints branch changes one field and hands back all
  // four. A MaxWidth set after a MinWidth of 200 therefore keeps the 200.
  TSizeConstraints limits = f.Constraints();
  if (path == "Caption") {
    f.SetCaption(v.String());
  } else if (path == "ClientWidth") {
    // Width and height arrive as separate properties but are set together, so the other one is
    // passed back as it stands. With a client height of 200, "ClientWidth = 300" asks for 300 by
    // 200.
    f.SetClientSize(v.Size(), f.ClientHeight());
  } else if (path == "ClientHeight") {
    f.SetClientSize(f.ClientWidth(), v.Size());
  } else if (path == "Constraints.MinWidth") {
    limits.MinWidth = v.Size();
    f.SetConstraints(limits);
  } else if (path == "Constraints.MinHeight") {
    limits.MinHeight = v.Size();
    f.SetConstraints(limits);
  } else if (path == "Constraints.MaxWidth") {
    limits.MaxWidth = v.Size();
    f.SetConstraints(limits);
  } else if (path == "Constraints.MaxHeight") {
    limits.MaxHeight = v.Size();
    f.SetConstraints(limits);
  } else if (path == "Position") {
    f.SetPosition(v.Ident<TPosition>({{"poDesigned", poDesigned}, {"poDesktopCenter", poDesktopCenter}}));
  } else if (path == "Scaled") {
    f.SetScaled(v.Boolean());
  } else if (path == "Font.Name") {
    f.Font().Name = v.String();
  } else if (path == "Font.Height") {
    // The limits are those of a signed 16-bit number, so negative heights are within the range.
    f.Font().Height = v.Integer(-32768, 32767);
  } else if (path == "Font.Charset") {
    f.Font().Charset = v.Ident<int>({{"DEFAULT_CHARSET", 1}});
  } else if (path == "Font.Color") {
    f.Font().Color = v.Colour();
  } else if (path == "OnPaint") {
    f.OnPaint = Handler<TNotifyEvent>(v, f, formClass, &H::Notify);
  } else if (path == "OnResize") {
    f.OnResize = Handler<TNotifyEvent>(v, f, formClass, &H::Notify);
  } else {
    return false;
  }
  return true;
}

bool SetPanel(TPanel& p, const std::string& path, const TFormValueReader& v) {
  if (path == "BevelOuter") {
    p.SetBevelOuter(v.Ident<TBevelCut>({{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}}));
  } else if (path == "FullRepaint") {
    p.SetFullRepaint(v.Boolean());
  } else {
    return false;
  }
  return true;
}

bool SetImage(TImage& image, const std::string& path, const TFormValueReader& v) {
  if (path == "Picture") {
    const std::string& name = v.String();
    const auto bytes = FindResource(name, "BITMAP");
    // The picture is looked up while the property is being set, so a missing resource stops the
    // reading of the form here instead of leaving an empty image.
    if (!bytes) throw Exception("picture \"" + name + "\" is not among the resources");
    image.SetPicture(TBitmap::FromBmp(*bytes, name));
  } else if (path == "AutoSize") {
    image.SetAutoSize(v.Boolean());
  } else if (path == "Stretch") {
    image.SetStretch(v.Boolean());
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Applies one property to a control, trying the setters of its own type before the common ones. A
// control that is no form, panel or image goes straight to SetControl. Exceptions thrown directly
// in this function and its helpers name the property, handler or picture but carry no line number.
void SetFormProperty(TControl& control, std::string_view className, const std::string& path, const TFormValue& value,
                     TForm& form, const TFormClass& formClass) {
  const TFormValueReader v(path, value);
  bool known = false;
  if (auto* f = dynamic_cast<TForm*>(&control)) {
    known = SetForm(*f, path, v, formClass);
  } else if (auto* p = dynamic_cast<TPanel*>(&control)) {
    known = SetPanel(*p, path, v);
  } else if (auto* i = dynamic_cast<TImage*>(&control)) {
    known = SetImage(*i, path, v);
  }
  // "Color" on a panel is unknown to SetPanel and gets set here. "Caption" on a panel is unknown
  // to both, so it ends in the exception below.
  if (!known) known = SetControl(control, path, v, form, formClass);
  if (!known) throw Exception("unknown property \"" + path + "\" of " + std::string(className));
}

}  // namespace tk

// SPDX-License-Identifier: MIT
// Event slots: an event holds one bound member function (an object and one of its member
// functions), or nothing. Assigning replaces what the slot held.
//
//   image->OnMouseMove = TMouseMoveEvent(this, &ButtonManager::ButtonMouseMove);
//   if (image->OnClick) image->OnClick(image);
#pragma once

#include <cstring>
#include <string>
#include <type_traits>

#include "toolkit/Keys.h"
#include "toolkit/Types.h"

namespace tk {

class TObject;

template <class... Args>
class TEvent {
 public:
  TEvent() = default;
  TEvent(std::nullptr_t) {}

  template <class C>
  TEvent(C* object, void (C::*method)(Args...)) : FObject(object), FThunk(&Call<C>) {
    static_assert(sizeof(method) <= sizeof(FMethod), "member function pointer too large");
    std::memcpy(FMethod, &method, sizeof(method));
  }

  explicit operator bool() const { return FThunk != nullptr; }
  void operator()(Args... args) const {
    if (FThunk) FThunk(*this, args...);
  }
  // The bound object, for telling handlers apart; null for an empty slot.
  void* Object() const { return FObject; }

 private:
  using Thunk = void (*)(const TEvent&, Args...);

  template <class C>
  static void Call(const TEvent& e, Args... args) {
    void (C::*method)(Args...);
    std::memcpy(&method, e.FMethod, sizeof(method));
    (static_cast<C*>(e.FObject)->*method)(args...);
  }

  void* FObject = nullptr;
  Thunk FThunk = nullptr;
  alignas(void*) unsigned char FMethod[2 * sizeof(void*)] = {};
};

using TNotifyEvent = TEvent<TObject*>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;  // Sender, Button, Shift, X, Y
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;            // Sender, Shift, X, Y
// Sender, Shift, WheelDelta (notches: positive away from the user), X, Y
using TMouseWheelEvent = TEvent<TObject*, TShiftState, int, int, int>;
using TKeyEvent = TEvent<TObject*, TKey, TShiftState>;  // Sender, Key, Shift
// Sender, Point (in the control), Hint (comes in as the control's Hint; what it holds after the
// call shows there, empty for the parent's)
using THintEvent = TEvent<TObject*, TPoint, std::string&>;

}  // namespace tk

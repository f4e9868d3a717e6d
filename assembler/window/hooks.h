#pragma once
// Widget callbacks that run one of a window's action hooks (set by the
// program that owns the window), when it is set.
#include <FL/Fl_Widget.H>

#include <functional>

namespace ostrel::window {

template <class Form, std::function<void()> Form::*Hook>
void RunHook(Fl_Widget*, void* form) {
  const std::function<void()>& hook = static_cast<Form*>(form)->*Hook;
  if (hook) hook();
}

}  // namespace ostrel::window

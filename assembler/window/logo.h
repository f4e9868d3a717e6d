#pragma once
// The product picture: a chip drawn with a few strokes (no image files).
#include <FL/Fl_Box.H>

class Fl_Window;

namespace ostrel::window {

class Logo : public Fl_Box {
 public:
  Logo(int x, int y, int w, int h) : Fl_Box(x, y, w, h) {}

 protected:
  void draw() override;
};

// Shows a window modally and returns when it is hidden again.
void ShowModal(Fl_Window* window);

}  // namespace ostrel::window

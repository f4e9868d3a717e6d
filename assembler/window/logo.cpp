/*
 * Paints a chip picture for a box: a background fill, four dark pins on each long side, a body
 * inset by a fifth of the width and a sixth of the height, and a centred green "ASM". ShowModal
 * runs the event loop until the window hides.
 */
#include "assembler/window/logo.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

namespace ostrel::window {

void Logo::draw() {
  fl_push_clip(x(), y(), w(), h());
  fl_color(color());
  fl_rectf(x(), y(), w(), h());
  int bodyX = x() + w() / 5, bodyY = y() + h() / 6;
  int bodyW = w() - 2 * (w() / 5), bodyH = h() - 2 * (h() / 6);
  // Pins on both long sides.
  fl_color(FL_DARK3);
  int pins = 4;
  for (int i = 0; i < pins; ++i) {
    int py = bodyY + (i * 2 + 1) * bodyH / (pins * 2) - 2;
    fl_rectf(x() + w() / 10, py, bodyX - x() - w() / 10, 4);
    fl_rectf(bodyX + bodyW, py, bodyX - x() - w() / 10, 4);
  }
  fl_color(fl_rgb_color(30, 30, 40));
  fl_rectf(bodyX, bodyY, bodyW, bodyH);
  fl_color(fl_rgb_color(0, 200, 0));
  // At the option window's 40 x 32 box the body is 24 wide, and 24 / 4 = 6, so the 8-point floor
  // applies.
  fl_font(FL_HELVETICA_BOLD, bodyW / 4 > 8 ? bodyW / 4 : 8);
  fl_draw("ASM", bodyX, bodyY, bodyW, bodyH, FL_ALIGN_CENTER);
  fl_pop_clip();
}

void ShowModal(Fl_Window* window) {
  window->set_modal();
  window->show();
  while (window->shown()) Fl::wait();
}

}  // namespace ostrel::window

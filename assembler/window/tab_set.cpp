/*
 * Lays out a row of radio buttons across the group, one per caption, each as wide as its measured
 * caption at a font that shrinks until the row fits. A click on any button calls OnClick, and
 * TabIndex and SetTabIndex read and move the pressed one. SetTabs replaces any earlier row.
 */
#include "assembler/window/tab_set.h"

#include <FL/fl_draw.H>
#include <FL/x.H>

namespace ostrel::window {

namespace {

constexpr int kTabPadding = 10;  // beside the caption, both sides together
constexpr int kSmallestFont = 8;

int captionWidth(const char* caption, int size) {
  fl_font(FL_HELVETICA, size);
  int w = 0, h = 0;
  fl_measure(caption, w, h, 0);
  return w + kTabPadding;
}

}  // namespace

TabSet::TabSet(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {
  box(FL_FLAT_BOX);
  end();
}

void TabSet::SetTabs(const std::vector<const char*>& captions) {
  clear();
  tabs_.clear();
  fl_open_display();  // fonts are measured on the display
  int size = FL_NORMAL_SIZE;
  std::vector<int> widths;
  for (;;) {
    widths.clear();
    int total = 0;
    for (const char* caption : captions) {
      widths.push_back(captionWidth(caption, size));
      total += widths.back();
    }
    // Shrinks one point per pass, but stops at kSmallestFont even when the total is still wider
    // than the group, so the row can then reach past its right edge.
    if (total <= w() || size <= kSmallestFont) break;
    --size;
  }
  begin();
  int left = x();
  for (size_t i = 0; i < captions.size(); ++i) {
    auto* tab = new Fl_Button(left, y(), widths[i], h(), captions[i]);
    tab->type(FL_RADIO_BUTTON);
    tab->box(FL_UP_BOX);
    tab->down_box(FL_DOWN_BOX);
    tab->labelsize(size);
    tab->callback([](Fl_Widget*, void* self) {
      auto* set = static_cast<TabSet*>(self);
      if (set->OnClick) set->OnClick();
    }, this);
    tabs_.push_back(tab);
    left += widths[i];
  }
  end();
}

int TabSet::TabIndex() const {
  for (size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i]->value()) return static_cast<int>(i);
  }
  return -1;
}

void TabSet::SetTabIndex(int index) {
  // Indices out of range are ignored; setonly releases the other buttons of the group.
  if (index >= 0 && index < TabCount()) tabs_[static_cast<size_t>(index)]->setonly();
}

}  // namespace ostrel::window

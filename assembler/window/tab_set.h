#pragma once
// A row of tabs, one per notebook page, each as wide as its caption needs
// at the row's font; when the row is too narrow for all of them the font
// shrinks until every caption fits whole.
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>

#include <functional>
#include <vector>

namespace ostrel::window {

class TabSet : public Fl_Group {
 public:
  TabSet(int x, int y, int w, int h);
  void SetTabs(const std::vector<const char*>& captions);
  int TabIndex() const;
  void SetTabIndex(int index);
  int TabCount() const { return static_cast<int>(tabs_.size()); }
  Fl_Button* Tab(int index) { return tabs_[static_cast<size_t>(index)]; }

  std::function<void()> OnClick;  // a tab was clicked

 private:
  std::vector<Fl_Button*> tabs_;
};

}  // namespace ostrel::window

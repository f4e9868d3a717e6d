#pragma once
// An editable combo box whose list drops down right under the box, a fixed
// number of lines tall with a scroll bar, and is kept on the screen (above
// the box when there is no room below). FLTK's own choice widgets pop a menu
// as long as the whole list, which runs off the screen for long lists.
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Window.H>

#include <memory>
#include <string>
#include <vector>

namespace ostrel::window {

class ComboBox;

// The dropped-down list: a borderless window holding one browser.
class ComboList : public Fl_Menu_Window {
 public:
  ComboList(ComboBox& owner, int lines);
  int handle(int event) override;
  Fl_Hold_Browser* Browser;

 private:
  ComboBox& owner_;
};

class ComboBox : public Fl_Group {
 public:
  ComboBox(int x, int y, int w, int h, int dropDownLines);
  ~ComboBox() override;

  const char* value() const { return input_->value(); }
  void value(const char* text) { input_->value(text); }
  Fl_Input* input() { return input_; }
  void clear();
  void add(const char* item);
  int size() const { return static_cast<int>(items_.size()); }

  // Drops the list down (the arrow button does this) and closes it again;
  // picking an entry puts it into the box and runs the box's callback.
  void OpenList();
  void CloseList();
  bool ListOpen() const;
  ComboList* List() { return list_.get(); }
  void Pick(int item);  // 1-based, as the browser counts

 private:
  Fl_Input* input_;
  Fl_Button* arrow_;
  int lines_;
  std::vector<std::string> items_;
  std::unique_ptr<ComboList> list_;
};

}  // namespace ostrel::window

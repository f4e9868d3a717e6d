#include "assembler/window/combo_box.h"

#include <FL/Fl.H>

#include <algorithm>

namespace ostrel::window {

namespace {

constexpr int kArrowWidth = 20;

}  // namespace

ComboList::ComboList(ComboBox& owner, int lines)
    : Fl_Menu_Window(0, 0, owner.w(), 10), owner_(owner) {
  Browser = new Fl_Hold_Browser(0, 0, owner.w(), 10);
  Browser->box(FL_BORDER_BOX);
  Browser->has_scrollbar(Fl_Browser_::VERTICAL);
  Browser->callback([](Fl_Widget* w, void* box) {
    auto* browser = static_cast<Fl_Hold_Browser*>(w);
    // A click picks; moving through the list with the keys only selects.
    if (Fl::event() == FL_RELEASE || Fl::event_key() == FL_Enter)
      static_cast<ComboBox*>(box)->Pick(browser->value());
  }, &owner);
  Browser->when(FL_WHEN_RELEASE_ALWAYS | FL_WHEN_ENTER_KEY_ALWAYS);
  // The focus stays in the box: leaving it would check a half-typed name.
  Browser->clear_visible_focus();
  end();
  // Rows of the browser's own text size, plus its frame.
  int row = Browser->textsize() + 4;
  size(owner.w(), lines * row + Fl::box_dh(Browser->box()));
  Browser->size(w(), h());
  clear_border();
  set_menu_window();
}

// The list holds the pointer while it is open: a click outside it, or
// Escape, closes it.
int ComboList::handle(int event) {
  if (event == FL_PUSH && (Fl::event_x() < 0 || Fl::event_y() < 0 || Fl::event_x() >= w() ||
                           Fl::event_y() >= h())) {
    owner_.CloseList();
    return 1;
  }
  if (event == FL_KEYBOARD && Fl::event_key() == FL_Escape) {
    owner_.CloseList();
    return 1;
  }
  return Fl_Menu_Window::handle(event);
}

ComboBox::ComboBox(int x, int y, int w, int h, int dropDownLines)
    : Fl_Group(x, y, w, h), lines_(dropDownLines) {
  input_ = new Fl_Input(x, y, w - kArrowWidth, h);
  input_->callback([](Fl_Widget*, void* self) { static_cast<ComboBox*>(self)->do_callback(); }, this);
  arrow_ = new Fl_Button(x + w - kArrowWidth, y, kArrowWidth, h, "@-22>");
  arrow_->labelsize(10);
  arrow_->callback([](Fl_Widget*, void* self) {
    auto* box = static_cast<ComboBox*>(self);
    if (box->ListOpen())
      box->CloseList();
    else
      box->OpenList();
  }, this);
  arrow_->clear_visible_focus();
  end();
  resizable(input_);
}

ComboBox::~ComboBox() { CloseList(); }

void ComboBox::clear() {
  items_.clear();
  if (list_) list_->Browser->clear();
}

void ComboBox::add(const char* item) {
  items_.push_back(item);
  if (list_) list_->Browser->add(item);
}

bool ComboBox::ListOpen() const { return list_ && list_->shown(); }

void ComboBox::OpenList() {
  if (!window()) return;
  if (!list_) {
    Fl_Group* current = Fl_Group::current();
    Fl_Group::current(nullptr);
    list_ = std::make_unique<ComboList>(*this, lines_);
    Fl_Group::current(current);
    for (const std::string& item : items_) list_->Browser->add(item.c_str());
  }
  // The box's place on the screen; the list goes under it, or above it
  // when the screen ends first, and never past the screen's sides.
  int left = window()->x_root() + x();
  int top = window()->y_root() + y();
  int sx, sy, sw, sh;
  Fl::screen_xywh(sx, sy, sw, sh, left, top);
  int listX = std::max(sx, std::min(left, sx + sw - list_->w()));
  int listY = top + h();
  if (listY + list_->h() > sy + sh) listY = std::max(sy, top - list_->h());
  list_->position(listX, listY);

  // The entry that matches the text is selected and scrolled into view.
  int selected = 0;
  std::string text = value() ? value() : "";
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == text) selected = static_cast<int>(i) + 1;
  }
  list_->Browser->value(selected);
  if (selected > 0) list_->Browser->middleline(selected);
  list_->show();
  Fl::grab(list_.get());
}

void ComboBox::CloseList() {
  if (!list_ || !list_->shown()) return;
  if (Fl::grab() == list_.get()) Fl::grab(nullptr);
  list_->hide();
}

void ComboBox::Pick(int item) {
  if (item >= 1 && item <= static_cast<int>(items_.size())) value(items_[item - 1].c_str());
  CloseList();
  input_->take_focus();
  do_callback();
}

}  // namespace ostrel::window

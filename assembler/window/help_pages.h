#pragma once
// The help dialog's pages and the maker's texts shown in the windows.
#include <string>

namespace ostrel::window {

struct HelpPage {
  const char* caption;
  const char* text;
};

constexpr int kHelpPageCount = 7;
constexpr int kFaqPage = 6;
extern const HelpPage kHelpPages[kHelpPageCount];

extern const char* const kMakerName;
extern const char* const kMakerStreet;
extern const char* const kMakerCity;
extern const char* const kOwnershipNotice;
extern const char* const kCreditLine;

// "OSTREL v03.30 - " and the maker's name: the option window's and the help
// dialog's caption.
std::string FormCaption();
// "OSTREL v03.30": the progress window's caption.
std::string ProgressCaption();

}  // namespace ostrel::window

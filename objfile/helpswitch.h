#pragma once
// The ways a user asks a console tool for its help: "--help", and "-h",
// "-?", "/h" or "/?" with the letter in either case. A '/' form that names
// something on disk is that path. Header-only, so that a tool that does not
// link this library (the assembler) asks the same question.
#include <string>

#include "platform/path.h"
#include "platform/text.h"

inline bool isHelpRequest(const std::string& argument) {
  if (argument == "--help") return true;
  if (argument.size() != 2 || (argument[0] != '-' && argument[0] != '/')) return false;
  char letter = platform::lowerAscii(argument[1]);
  return (letter == 'h' || letter == '?') && !(argument[0] == '/' && platform::pathExists(argument));
}

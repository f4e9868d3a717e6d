#pragma once
// The option window's values, apart from any toolkit: their start values,
// the settings file they are kept in, and the assembler command line they
// stand for.
#include <string>
#include <vector>

namespace ostrel::window {

struct FormOptions {
  std::string SourceFile;
  int Radix = 0;         // Default, Hexadecimal, Decimal, Octal
  int WarningLevel = 0;  // Default, All Messages, Warnings and Errors, Errors Only
  int HexOutput = 0;     // Default, INHX8M, INHX8S, INHX32
  bool ErrorFile = true;
  bool ListFile = true;
  bool XrefFile = false;
  bool ObjectFile = false;
  bool CaseSensitive = true;
  int MacroExpansion = 0;  // Default, On, Off
  std::string Processor = "Default";
  int TabSize = 8;
  std::string ExtraOptions;
  int Top = -1;  // -1: centre the window
  int Left = -1;
};

constexpr int kMinTabSize = 1;
constexpr int kMaxTabSize = 20;

extern const char* const kSettingsSection;

// "QUENBY.INI" in the directory of the program path given.
std::string SettingsPath(const std::string& programPath);

// Missing file, missing keys and values that are not numbers (or not an
// item of their group) give the start values.
FormOptions LoadSettings(const std::string& path);
// False when the file could not be written; the old file is then kept.
bool SaveSettings(const std::string& path, const FormOptions& options);

void AppendSwitch(std::string& line, bool checked, char letter);
std::string BuildCommandLine(const FormOptions& options);

// "Default" followed by the names of the devices the list offers.
std::vector<std::string> ProcessorNames();
// The entry a typed processor text stands for, or -1 when it names none.
int MatchProcessor(const std::string& text, const std::vector<std::string>& names);

}  // namespace ostrel::window

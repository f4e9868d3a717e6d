/*
 * Loads and saves the option window's settings in one INI section and turns them into an assembler
 * command line. LoadSettings reads each key with a default, rejecting malformed numbers and
 * out-of-range indexes. SaveSettings writes the same keys back into the loaded file.
 * BuildCommandLine appends one switch per option and leaves out those at Default. ProcessorNames
 * and MatchProcessor supply and check the processor list, with "Default" first.
 */
#include "assembler/window/settings.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "assembler/device_table.h"
#include "assembler/toolbox.h"
#include "platform/inifile.h"

namespace ostrel::window {

const char* const kSettingsSection = "OSTRELWIN";

namespace {

// The limit handed to CutTo for the source name and after each appended piece.
constexpr size_t kLineLimit = 255;

// A whole decimal integer (optional sign); anything else gives the default.
int readInt(const platform::IniFile& ini, const char* key, int fallback) {
  // A missing key yields the fallback's own digits, which then parse back to the fallback.
  std::string text = ini.get(kSettingsSection, key, std::to_string(fallback));
  if (text.empty()) return fallback;
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text.c_str(), &end, 10);
  // strtol skips leading spaces, but this check requires a digit first, after at most one sign, so
  // " 5" or a lone "+" give the fallback.
  bool digitFirst = std::isdigit(static_cast<unsigned char>(text[0])) ||
                    (text.size() > 1 && (text[0] == '-' || text[0] == '+') &&
                     std::isdigit(static_cast<unsigned char>(text[1])));
  // *end must be the terminator, so "12abc" is rejected; the range test matters where long is
  // wider than int.
  if (!digitFirst || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return fallback;
  return static_cast<int>(value);
}

// An item index of a group of `items` entries; out of range is the default.
int readIndex(const platform::IniFile& ini, const char* key, int items) {
  int value = readInt(ini, key, 0);
  // With 4 items, "3" gives 3, while "4" or "-1" give 0.
  return value >= 0 && value < items ? value : 0;
}

// On only for "ON" exactly, as the file is written.
bool readBool(const platform::IniFile& ini, const char* key, const char* fallback) {
  // A missing key compares the fallback instead; "on" or "On" read as off.
  return ini.get(kSettingsSection, key, fallback) == "ON";
}

void writeBool(platform::IniFile& ini, const char* key, bool flag) {
  ini.set(kSettingsSection, key, flag ? "ON" : "OFF");
}

void writeInt(platform::IniFile& ini, const char* key, int value) {
  ini.set(kSettingsSection, key, std::to_string(value));
}

void append(std::string& line, const std::string& text) { line = CutTo(line + text, kLineLimit); }

}  // namespace

std::string SettingsPath(const std::string& programPath) {
  size_t slash = programPath.find_last_of("/\\");
  // Keeps the separator, so "/opt/ost/ostrel" gives "/opt/ost/QUENBY.INI", and a bare program name
  // gives the relative "QUENBY.INI".
  std::string dir = slash == std::string::npos ? "" : programPath.substr(0, slash + 1);
  return dir + "QUENBY.INI";
}

FormOptions LoadSettings(const std::string& path) {
  platform::IniFile ini = platform::IniFile::load(path);
  FormOptions o;
  o.SourceFile = ini.get(kSettingsSection, "SourceFile", "");
  o.Radix = readIndex(ini, "Radix", 4);
  o.WarningLevel = readIndex(ini, "WarningLevel", 4);
  o.HexOutput = readIndex(ini, "HexOutput", 4);
  o.ErrorFile = readBool(ini, "ErrorFile", "ON");
  o.ListFile = readBool(ini, "ListFile", "ON");
  o.XrefFile = readBool(ini, "XrefFile", "OFF");
  o.ObjectFile = readBool(ini, "ObjectFile", "OFF");
  o.CaseSensitive = readBool(ini, "CaseSensitive", "ON");
  o.MacroExpansion = readIndex(ini, "MacroExpansion", 3);
  o.Processor = ini.get(kSettingsSection, "Processor", "Default");
  // The spin box holds the value inside its bounds.
  o.TabSize = readInt(ini, "TabSize", 8);
  // Clamped to the spin box's bounds, so SetOptions never sets a value outside them.
  if (o.TabSize < kMinTabSize) o.TabSize = kMinTabSize;
  if (o.TabSize > kMaxTabSize) o.TabSize = kMaxTabSize;
  o.ExtraOptions = ini.get(kSettingsSection, "ExtraOptions", "");
  // -1 when absent tells SetOptions to centre the window.
  o.Top = readInt(ini, "Top", -1);
  o.Left = readInt(ini, "Left", -1);
  return o;
}

bool SaveSettings(const std::string& path, const FormOptions& o) {
  // The existing file is loaded first so that its other sections and keys survive the save.
  platform::IniFile ini = platform::IniFile::load(path);
  ini.set(kSettingsSection, "SourceFile", o.SourceFile);
  writeInt(ini, "Radix", o.Radix);
  writeInt(ini, "WarningLevel", o.WarningLevel);
  writeInt(ini, "HexOutput", o.HexOutput);
  writeBool(ini, "ErrorFile", o.ErrorFile);
  writeBool(ini, "ListFile", o.ListFile);
  writeBool(ini, "XrefFile", o.XrefFile);
  writeBool(ini, "ObjectFile", o.ObjectFile);
  writeBool(ini, "CaseSensitive", o.CaseSensitive);
  writeInt(ini, "MacroExpansion", o.MacroExpansion);
  ini.set(kSettingsSection, "Processor", o.Processor);
  writeInt(ini, "TabSize", o.TabSize);
  ini.set(kSettingsSection, "ExtraOptions", o.ExtraOptions);
  writeInt(ini, "Top", o.Top);
  writeInt(ini, "Left", o.Left);
  return ini.save(path);
}

void AppendSwitch(std::string& line, bool checked, char letter) {
  // Checked with 'c' appends " /c+", and unchecked appends " /c-".
  append(line, std::string(" /") + letter + (checked ? "+" : "-"));
}

std::string BuildCommandLine(const FormOptions& o) {
  static const char* const radixSwitch[] = {"", " /rHex", " /rDec", " /rOct"};
  static const char* const levelSwitch[] = {"", " /w0", " /w1", " /w2"};
  static const char* const hexSwitch[] = {"", " /aINHX8M", " /aINHX8S", " /aINHX32"};
  static const char* const macroSwitch[] = {"", " /m+", " /m-"};
  // Index 0 (Default) and out-of-range indexes give an empty switch. For example, Radix 2 gives "
  // /rDec", and Radix 0 gives nothing.
  auto pick = [](const char* const* table, int size, int index) { return index > 0 && index < size ? table[index] : ""; };

  std::string line = CutTo(o.SourceFile, kLineLimit);
  AppendSwitch(line, o.CaseSensitive, 'c');
  AppendSwitch(line, o.ErrorFile, 'e');
  AppendSwitch(line, o.ListFile, 'l');
  AppendSwitch(line, o.XrefFile, 'x');
  AppendSwitch(line, o.ObjectFile, 'o');
  append(line, pick(radixSwitch, 4, o.Radix));
  append(line, pick(levelSwitch, 4, o.WarningLevel));
  append(line, pick(hexSwitch, 4, o.HexOutput));
  append(line, pick(macroSwitch, 3, o.MacroExpansion));
  // The processor switch is left out for "Default", which heads ProcessorNames' list.
  if (o.Processor != "Default") append(line, " /p" + o.Processor);
  append(line, " /t" + std::to_string(o.TabSize));
  // Appended with its space even when empty, so such a line ends in a space.
  append(line, " " + o.ExtraOptions);
  return line;
}

std::vector<std::string> ProcessorNames() {
  // Default stays at index 0; MatchProcessor's case-insensitive check and ProcessorExit's fallback
  // both rely on that.
  std::vector<std::string> names{"Default"};
  for (const DeviceRow& row : DeviceTable()) {
    // Only rows marked Listed are offered.
    if (row.Listed) names.push_back(row.DeviceName);
  }
  return names;
}

int MatchProcessor(const std::string& text, const std::vector<std::string>& names) {
  for (size_t i = 0; i < names.size(); ++i) {
    // An exact match wins first.
    if (names[i] == text) return static_cast<int>(i);
  }
  std::string upper = UpperStr(text);
  // Only entry 0 is compared with both sides upper-cased, so "default" matches "Default" and gives
  // 0.
  if (!names.empty() && upper == UpperStr(names[0])) return 0;
  for (size_t i = 1; i < names.size(); ++i) {
    // Every other name is compared, as stored, with the upper-cased text, so a name stored with
    // lower-case letters matches only exactly.
    if (names[i] == upper) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace ostrel::window

/*
 * Reads the command line into State, derives default output names from the source name and opens
 * the source and every output before pass 1. ReadOptions runs ParseCommandLine, DeriveOutputNames,
 * SetHexFileName and OpenFiles in that order. Each step can set State.FatalAbort, which keeps the
 * later steps from opening files. Tokens come from NextCommandToken, and option dispatches on the
 * letter after '/'. A token it refuses gets an error box from badOption and aborts the run.
 */
#include "assembler/options.h"

#include <cctype>
#include <cerrno>
#include <fstream>

#include "assembler/cod_writer.h"
#include "assembler/device_table.h"
#include "assembler/hex_output.h"
#include "assembler/listing.h"
#include "assembler/macros.h"
#include "assembler/object_writer.h"
#include "assembler/messages.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/symbol_listing.h"
#include "assembler/toolbox.h"
#include "platform/inputfile.h"
#include "platform/path.h"
#include "platform/text.h"

namespace ostrel {

namespace {

// Every command token is cut to 200 characters.
constexpr size_t kTokenLimit = 200;
const char kLowerSourceExt[] = ".asm";
// A source path typed in the window may be at most 62 characters long.
constexpr size_t kWindowSourceLimit = 62;

void badOption(const std::string& token) {
  ShowErrorBox("Error in parameter \"" + token + "\".");
  State.FatalAbort = true;
}

// "/x", "/x+" on; "/x-" off; anything else is refused.
bool switchForm(const std::string& token, bool& value) {
  if (token.size() == 2) return value = true;
  if (token.size() == 3 && (token[2] == '+' || token[2] == '-')) {
    value = token[2] == '+';
    return true;
  }
  return false;
}

// "/x", "/x+", "/x-", or "/x" followed by a path ("/x=path", "/x\"path\"").
bool fileForm(const std::string& token, bool& on, std::string& path) {
  // Three characters or fewer are read as a switch, so "/e-" turns off and "/ex" is refused, while
  // "/e=x" names the file x.
  if (token.size() <= 3) return switchForm(token, on);
  std::string rest = token.substr(2);
  // Both "/e=\"out.err\"" and "/eout.err" give out.err.
  if (!rest.empty() && rest[0] == '=') rest.erase(0, 1);
  if (!rest.empty() && rest[0] == '"') rest.erase(0, 1);
  if (!rest.empty() && rest.back() == '"') rest.pop_back();
  on = true;
  path = rest;
  return true;
}

// The text after the option letter: "/t=8" gives "8" when equalsAllowed is set; for /r an '=' is
// kept and SelectRadix sees it.
std::string valueAfter(const std::string& token, bool equalsAllowed) {
  std::string rest = token.substr(2);
  if (equalsAllowed && !rest.empty() && rest[0] == '=') rest.erase(0, 1);
  return rest;
}

// An optional sign, then digits; accumulation stops once the value reaches 100000000, so it stays
// within int32. With whole set, any unread character refuses the value: "/t8x" gives 8, while
// "/w1x" fails.
bool decimalValue(const std::string& text, int32_t& value, bool whole) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  size_t digitsStart = i;
  int64_t v = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && v < 100000000) v = v * 10 + (text[i++] - '0');
  if (i == digitsStart || (whole && i != text.size())) return false;
  value = static_cast<int32_t>(negative ? -v : v);
  return true;
}

// Past the limit the run aborts but true is returned, so no second box comes from badOption.
// Example: "/dMAX=10" stores name MAX and text 10 at the next slot; slot 0 is kept for the /p
// processor name, and "/dX=" is refused.
bool defineOption(std::string token) {
  CommandLineDefines& d = State.Defines;
  if (d.count >= kMaxCommandLineDefines) {
    State.FatalAbort = true;
    return true;
  }
  if (!State.CaseSensitiveSymbols) token = UpperOutsideQuotes(token, token.size() + 1);
  size_t eq = token.find('=');
  // The name runs from after "/d" to the '=' (or to the end), with blanks trimmed.
  std::string name = TrimBlanks(token.substr(2, eq == std::string::npos ? std::string::npos : eq - 2));
  if (!IsValidSymbolName(name, 0) || (eq != std::string::npos && eq + 1 == token.size())) return false;
  std::string text = eq == std::string::npos ? "" : CutTo(token.substr(eq + 1), kLineLimit);
  ++d.count;
  d.names[static_cast<size_t>(d.count)] = CutTo(name, kNameLimit);
  d.values[static_cast<size_t>(d.count)] = text;
  AddDefine(d.names[static_cast<size_t>(d.count)], text);
  return true;
}

bool option(const std::string& token) {
  if (token.size() < 2) return false;
  AssemblerState& s = State;
  // The option letter is matched in either case.
  switch (platform::lowerAscii(token[1])) {
    case 'a': {
      if (!SelectHexFormat(UpperStr(TrimBlanks(valueAfter(token, true))))) return false;
      s.HexFormatFromCommandLine = true;
      // Clearing the base name lets DeriveOutputNames set it from the source stem.
      s.HexBaseName.clear();
      return true;
    }
    case 'c': return switchForm(token, s.CaseSensitiveSymbols);
    case 'd': return defineOption(token);
    case 'e': return fileForm(token, s.ErrorFileOn, s.ErrorFileName);
    case 'l': return fileForm(token, s.ListFileOn, s.ListFileName);
    case 'm':
      // The flag is set even when the switch form is then refused.
      s.ExpandMacrosFromCommandLine = true;
      return switchForm(token, s.ExpandMacros);
    case 'o': return fileForm(token, s.ObjectMode, s.ObjectFileName);
    case 'p': {
      std::string name = valueAfter(token, true);
      // Only a return of exactly 1 from SelectProcessor is accepted.
      if (SelectProcessor(name) != 1) return false;
      s.ProcessorFromCommandLine = true;
      s.Defines.names[0] = CutTo(name, kNameLimit);
      return true;
    }
    case 'q': return switchForm(token, s.QuietMode);
    case 'r': {
      if (!SelectRadix(valueAfter(token, false))) return false;
      s.RadixFromCommandLine = true;
      s.CommandLineRadix = s.Radix;
      return true;
    }
    case 't': {
      int32_t tab = 0;
      // The tab size must be positive; text after its digits is tolerated.
      if (!decimalValue(valueAfter(token, true), tab, false) || tab <= 0) return false;
      s.ListTabSize = tab;
      return true;
    }
    case 'w': {
      int32_t level = -1;
      // Only a whole 0, 1 or 2 is accepted.
      if (!decimalValue(valueAfter(token, true), level, true) || level < 0 || level > 2) return false;
      s.WarningLevel = s.CommandLineWarningLevel = level;
      s.WarningLevelFromCommandLine = true;
      return true;
    }
    case 'x': return fileForm(token, s.XrefFileOn, s.XrefFileName);
    default: return false;
  }
}

// No output may be written over the source it is made from.
bool outputsSpareSource(const std::string& codPath) {
  const AssemblerState& s = State;
  std::vector<std::string> outputs{s.ErrorFileName, s.ListFileName, s.XrefFileName, s.ObjectFileName};
  if (!s.ObjectMode) {
    outputs.push_back(codPath);
    for (const std::string& hex : HexFileNames()) outputs.push_back(hex);
  }
  for (const std::string& output : outputs) {
    if (output.empty() || platform::fullPath(output) != s.SourceFileName) continue;
    ShowErrorBox("Output file \"" + output + "\" would overwrite the source file.");
    State.FatalAbort = true;
    return false;
  }
  return true;
}

// A run assembles one source file; a second name is refused rather than
// passed over, so that a file the user meant to assemble is never skipped
// in silence. A '-' in front of either name is most likely an option
// written the way other programs take them.
void secondSource(const std::string& first, const std::string& second) {
  std::string text = "Parameter Error.  Second source file \"" + second +
                     "\": the assembler takes one source file per run.";
  // Both names are non-empty here: the first is the source already taken, and empty tokens are
  // skipped.
  if (first[0] == '-' || second[0] == '-') text += " Options begin with '/', not '-'.";
  ShowErrorBox(text);
  State.FatalAbort = true;
}

// Compared in upper case; DeriveOutputNames passes the upper-cased extension.
bool isReservedExtension(const std::string& upperExt) {
  for (const char* e : {".ERR", ".XRF", ".LST", ".HEX", ".O", ".HXH", ".HXL", ".COD"})
    if (upperExt == e) return true;
  return false;
}

}  // namespace

const char* CommandLineHelp() {
  return "Usage: ostrelwin SOURCE [/option...]\n"
         "Assembles one source file per run. Without arguments, and with a display,\n"
         "the option window opens instead.\n"
         "\n"
         "  /a<format>        hex file format: INHX32, INHX8M, INTEL, INHX8S, INHX16, S1, ASCII\n"
         "  /c[+|-]           symbols are case-sensitive\n"
         "  /d<name>[=<text>] define a text substitution (at most 5)\n"
         "  /e[+|-|=<file>]   error file (SOURCE.ERR)\n"
         "  /l[+|-|=<file>]   listing file (SOURCE.LST)\n"
         "  /m[+|-]           expand macros in the listing\n"
         "  /o[+|-|=<file>]   object file for the linker (SOURCE.O) instead of a hex file\n"
         "  /p<device>        processor\n"
         "  /q[+|-]           quiet: no progress, no totals\n"
         "  /r<radix>         default radix: DEC, HEX or OCT\n"
         "  /t<n>             tab size of the listing\n"
         "  /w<0|1|2>         report all, warnings and errors, or errors only\n"
         "  /x[+|-|=<file>]   cross-reference file (SOURCE.XRF)\n"
         "  /?, --help        show this help\n";
}

// Leading blanks and tabs are skipped. A quote keeps both quote marks and ends the token at the
// closing one, so `/e="a b.err" x` gives `/e="a b.err"`. At the end of the line the result is
// empty.
std::string NextCommandToken(const std::string& line, size_t& pos) {
  auto delimiter = [](char c) { return c == ' ' || c == '\t'; };
  while (pos < line.size() && delimiter(line[pos])) ++pos;
  std::string token;
  bool quoted = false;
  while (pos < line.size()) {
    char c = line[pos];
    if (quoted ? c == '"' : delimiter(c)) {
      if (quoted) {
        token += c;
        ++pos;
      }
      break;
    }
    if (c == '"') quoted = true;
    token += c;
    ++pos;
  }
  return CutTo(token, kTokenLimit);
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> tokens;
  size_t pos = 0;
  // An empty token can only mean the end of the line, so it ends the loop.
  for (std::string t = NextCommandToken(commandLine, pos); !t.empty(); t = NextCommandToken(commandLine, pos))
    tokens.push_back(t);
  return tokens;
}

// tokens[0] is skipped. A too-long window path sets exit status 1, the one case ReadOptions
// returns on at once.
void ParseCommandLine(const std::vector<std::string>& tokens, const std::string& sourcePath) {
  AssemblerState& s = State;
  s.SourceFileName.clear();
  if (sourcePath.size() > kWindowSourceLimit) {
    ShowErrorBox("Source file path may not exceed " + std::to_string(kWindowSourceLimit) + " characters");
    s.ExitStatus = 1;
    s.FatalAbort = true;
    return;
  }
  s.SourceFileName = sourcePath;
  for (size_t i = 1; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    // Tokens starting with "ENV:", in any case, are passed over.
    if (token.empty() || UpperStr(token.substr(0, 4)) == "ENV:") continue;
    // An absolute path names a file, not an option.
    bool isOption = token[0] == '/' && !platform::pathExists(token);
    if (isOption) {
      if (!option(token)) badOption(token);
    } else if (s.SourceFileName.empty()) {
      s.SourceFileName = token;
    } else if (sourcePath.empty()) {
      // The window's typed path wins over any word of its own command line,
      // which may hold the pieces of a path with blanks.
      secondSource(s.SourceFileName, token);
    }
  }
  std::string& name = s.SourceFileName;
  // A quoted name loses its quotes: "\"my file.asm\"" becomes my file.asm.
  if (!name.empty() && name.front() == '"') name.erase(0, 1);
  if (!name.empty() && name.back() == '"') name.pop_back();
}

// Example: src/prog.asm with /e and /l gives src/prog.ERR and src/prog.LST, and a hex base name of
// src/prog.
void DeriveOutputNames() {
  AssemblerState& s = State;
  SplitFileName(s.SourceFileName, s.SourceDir, s.SourceBaseName, s.SourceExtension);
  // The given extension keeps its case for opening; only the copy used in the check is
  // upper-cased.
  if (!s.SourceExtension.empty()) s.DefaultSourceExt = s.SourceExtension;
  s.SourceExtension = UpperStr(s.SourceExtension);
  // The names below are still derived after this abort.
  if (isReservedExtension(s.SourceExtension)) {
    ShowErrorBox("Illegal source file name \"" + s.SourceFileName + "\".");
    s.FatalAbort = true;
  }
  std::string stem = s.SourceDir + s.SourceBaseName;
  if (s.ErrorFileOn && s.ErrorFileName.empty()) s.ErrorFileName = stem + ".ERR";
  if (s.XrefFileOn && s.XrefFileName.empty()) s.XrefFileName = stem + ".XRF";
  if (s.ListFileOn && s.ListFileName.empty()) s.ListFileName = stem + ".LST";
  if (GetHexFormat() != kHexNone && s.HexBaseName.empty()) s.HexBaseName = stem;
  if (s.ObjectMode && s.ObjectFileName.empty()) s.ObjectFileName = stem + ".O";
}

void OpenFiles() {
  AssemblerState& s = State;
  platform::PathParts parts = platform::splitPath(s.SourceFileName);
  // A name without extension first tries .ASM.
  s.DefaultSourceExt = parts.ext.empty() ? ".ASM" : parts.ext;
  // A name such as "/w/" with no directory part and no base name cannot name a source.
  if (parts.dir.empty() && s.SourceBaseName.empty()) {
    s.FatalAbort = true;
    return;
  }
  std::string dir = parts.dir.empty() ? CurrentDirectory() : parts.dir;
  // The whole file name is kept (a.b.asm opens a.b.asm, not a.asm).
  s.SourceFileName = platform::fullPath(dir + parts.base + s.DefaultSourceExt);
  // Sources here are commonly spelt in lower case: a name given without
  // extension also finds "name.asm" when there is no "name.ASM".
  std::string lower = platform::fullPath(dir + parts.base + kLowerSourceExt);
  if (parts.ext.empty() && !platform::fileExists(s.SourceFileName) && platform::fileExists(lower)) {
    s.SourceFileName = lower;
    s.DefaultSourceExt = kLowerSourceExt;
  }
  std::string codPath = platform::fullPath(dir + s.SourceBaseName + ".COD");
  // Checked before anything is opened or created.
  if (!outputsSpareSource(codPath)) return;
  SourceFileRecord* main = RegisterSourceFile(s.SourceStack[0], 0, s.SourceFileName);
  // Only a regular file is read: a device or a FIFO could deliver lines without end.
  const platform::InputKind kind = platform::inputKind(s.SourceFileName);
  if (kind == platform::InputKind::regular)
    main->Text = std::make_unique<std::ifstream>(s.SourceFileName, std::ios::binary);
  if (!main->Text || !*main->Text) {
    // The error code follows the input kind; a regular file whose stream failed keeps the errno of
    // the open.
    int error = kind == platform::InputKind::missing     ? ENOENT
                : kind == platform::InputKind::directory ? EISDIR
                : kind == platform::InputKind::other     ? EINVAL
                                                         : errno;
    main->Text.reset();
    FatalOpenError(s.SourceFileName, "source file", error);
    return;
  }
  // An object assembly keeps no COD file: nothing of it would survive the run.
  if (s.ObjectMode)
    ResetCodWriter();
  else
    OpenCodFile(codPath);
  if (!s.ErrorFileName.empty()) OpenErrorFile(s.ErrorFileName);
  if (!s.XrefFileName.empty()) SetXrefFileName(s.XrefFileName);
  // Without a listing file name, listing is turned off for the run.
  if (s.ListFileName.empty())
    s.ListingEnabled = false;
  else
    OpenListFile(s.ListFileName);
  // Skipped once FatalAbort is set, so an aborted run creates no object file.
  if (!s.ObjectFileName.empty() && !s.FatalAbort) {
    OpenObjectFile(s.ObjectFileName);
    // The main source's .file entry is written into the object just reset, with the reference line
    // it gets from State.
    WriteFileSymbol(*main);
  }
}

void ReadOptions(const std::vector<std::string>& tokens, const std::string& sourcePath) {
  ParseCommandLine(tokens, sourcePath);
  // Other parse errors still go on to SetHexFileName below.
  if (State.FatalAbort && State.ExitStatus != 0) return;
  if (State.SourceFileName.empty()) {
    // The box is shown, but FatalAbort is not set here.
    ShowErrorBox("Parameter Error.  No source file specified.");
  } else {
    DeriveOutputNames();
  }
  // Known also to a run that stops here: it must not leave an older hex file.
  SetHexFileName(State.HexBaseName);
  if (State.FatalAbort) return;
  OpenFiles();
  // SetCodSource gets the full name OpenFiles resolved, which may be the lower-case .asm fallback.
  SetCodSource(State.SourceFileName);
}

}  // namespace ostrel

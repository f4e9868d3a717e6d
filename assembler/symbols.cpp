/*
 * Keeps the assembler's symbol table: an ordered map, which the listings and purges walk, and a
 * hash index from name views to the map's records, which operand lookups use. Every insert and
 * erase goes through insertSymbol and eraseSymbol, so the index and the count of local-shaped
 * names stay in step with the map. Names are cut to kNameLimit, and macro-local names are stored
 * mangled as "_" + call number + name. LookupSymbol tries the innermost expansion's local form,
 * then call 0's, then the plain name. Definitions and uses record cross references, and pass-1
 * definitions of relocatable kinds in object mode also register an object symbol.
 */
#include "assembler/symbols.h"

#include <string_view>
#include <unordered_map>

#include "assembler/expression.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/state.h"
#include "assembler/symbol_listing.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// A function-local static, so the table exists at its first use.
SymbolTable& table() {
  static SymbolTable symbols;
  return symbols;
}

// The names of the ordered table (which the listings walk) hashed to their
// records: every operand looks its name up here.
std::unordered_map<std::string_view, SymbolRecord*>& index() {
  // The keys view the map's own key strings. This holds because map nodes never move on insert,
  // and eraseSymbol drops the index entry before the node goes.
  static std::unordered_map<std::string_view, SymbolRecord*> byName;
  return byName;
}

// A macro-local name ("_" + call number + name) can only be found while some
// name of that shape is in the table; counting them lets the scoped lookup
// skip building and trying local names in the usual case of none.
size_t localShapedNames = 0;

// "_3X" has the shape; "_X" and "_" do not.
bool hasLocalShape(std::string_view name) {
  return name.size() >= 2 && name[0] == '_' && name[1] >= '0' && name[1] <= '9';
}

// insert_or_assign keeps the key of an existing name and replaces only its record, so only a new
// insertion is counted. The index entry is then pointed at the node, whichever way it was placed.
void insertSymbol(const std::string& name, const SymbolRecord& record) {
  auto [placed, inserted] = table().insert_or_assign(name, record);
  if (inserted && hasLocalShape(name)) ++localShapedNames;
  index()[placed->first] = &placed->second;
}

// Returns the next node, so a walk can erase as it goes.
SymbolTable::iterator eraseSymbol(SymbolTable::iterator it) {
  if (hasLocalShape(it->first)) --localShapedNames;
  index().erase(it->first);
  return table().erase(it);
}


// "_" + call number + name, cut to a name's length, built into `out`.
void localNameInto(std::string& out, int32_t callNumber, const std::string& name) {
  // Call 12 and "LOOP" give "_12LOOP". The cut can drop the end of a long name.
  out = "_";
  out += std::to_string(callNumber);
  out += name;
  if (out.size() > static_cast<size_t>(kNameLimit)) out.resize(static_cast<size_t>(kNameLimit));
}

SymbolRecord* findCut(std::string_view name) {
  // Longer names are cut, so they match the cut form they were stored under.
  auto it = index().find(name.substr(0, static_cast<size_t>(kNameLimit)));
  return it == index().end() ? nullptr : it->second;
}

}  // namespace

const SymbolTable& Symbols() { return table(); }

std::string LocalName(int32_t callNumber, const std::string& name) {
  std::string local;
  localNameInto(local, callNumber, name);
  return local;
}

SymbolRecord* FindSymbol(const std::string& name) { return findCut(name); }

// `name` is cut in place. The fast path skips both local forms whenever no name has the local
// shape.
SymbolRecord* LookupSymbol(std::string& name) {
  if (name.size() > static_cast<size_t>(kNameLimit)) name.resize(static_cast<size_t>(kNameLimit));
  if (localShapedNames == 0) return findCut(name);
  std::string local;
  if (State.MacroDepth > 0) {
    // MacroCallNumbers is indexed by depth, so this is the innermost expansion's call number.
    localNameInto(local, State.MacroCallNumbers[static_cast<size_t>(State.MacroDepth)], name);
    if (SymbolRecord* r = findCut(local)) {
      name = local;
      return r;
    }
  }
  // Call number 0 is the local form of names declared outside any expansion.
  localNameInto(local, 0, name);
  if (SymbolRecord* r = findCut(local)) {
    name = local;
    return r;
  }
  return findCut(name);
}

void DefineSymbol(const std::string& givenName, uint8_t kind, int32_t value) {
  // Mode 0, for #define names, accepts names that mode 1 refuses, such as mnemonics and
  // directives.
  int mode = (kind == kDefineWithParams || kind == kDefine) ? 0 : 1;
  if (!IsValidSymbolName(givenName, mode)) {
    ReportError(121, givenName);
    return;
  }
  std::string name = givenName;
  SymbolRecord* existing = LookupSymbol(name);
  // These kinds get an object symbol and a section in object mode.
  bool relocatable = kind == kAddress || kind == kExternal || kind == kSection;
  int32_t objectIndex = 0;
  if (State.ObjectMode && State.FirstPass) {
    if (relocatable && !(existing && SectionNameMode)) objectIndex = AddSymbol(name, kind, value);
  } else if (State.ObjectMode && kind == kAddress && !State.CurrentSection) {
    ReportError(150);
  }
  if (!existing) {
    // Declaring an unknown name global is an error, and nothing is stored.
    if (kind == kGlobal) {
      ReportError(113, name);
      return;
    }
    SymbolRecord record;
    record.kind = kind;
    record.value = value;
    if (relocatable && State.ObjectMode && State.FirstPass) {
      record.sectionNumber = CurrentSectionNumber();
      record.objectSymbolIndex = objectIndex;
    }
    insertSymbol(name, record);
  } else {
    uint8_t c = existing->kind;
    // An external can only be declared external again, and a constant only with the same value.
    if ((c == kExternal && kind != kExternal) || (c == kConstant && existing->value != value)) {
      ReportError(115, "\"" + name + "\" or redefining symbol that cannot be redefined");
    } else if (kind == kGlobal) {
      if (c == kAddress)
        MakeSymbolExternal(existing->objectSymbolIndex);
      else
        ReportError(156, name);
    } else if (c == kAddress) {
      // An address keeps its value, which lets pass 2 define each label again without an error. A
      // different value reports 116, except a kMacroLocal definition with value 0, which changes
      // nothing.
      if (existing->value != value && !(kind == kMacroLocal && value == 0)) ReportError(116, name);
    } else {
      // Any other pair is overwritten. A local that becomes an address takes this call's object
      // index, which is 0 unless in pass-1 object mode.
      if (c == kMacroLocal && kind == kAddress) existing->objectSymbolIndex = objectIndex;
      existing->kind = kind;
      existing->value = value;
    }
  }
  RecordXref(name, true);  // (which passes over names that were refused)
}

void DefineLabelHere(const std::string& name) {
  // With AddressUnit 1 the location counter is halved: 0x200 becomes 0x100.
  DefineSymbol(name, kAddress, State.AddressUnit == 1 ? State.LocationCounter / 2 : State.LocationCounter);
}

// An unknown name reports error 113 with the given name cut, and returns the defaults. A known one
// is recorded under the stored, possibly mangled, name.
SymbolUse UseSymbol(const std::string& givenName) {
  std::string name = givenName;
  SymbolRecord* r = LookupSymbol(name);
  if (!r) {
    ReportError(113, CutTo(givenName, kNameLimit));
    return {};
  }
  RecordXref(name, false);
  return {r->value, r->kind, r->sectionNumber, r->objectSymbolIndex};
}

int32_t SymbolValue(const std::string& name) { return UseSymbol(name).value; }

uint8_t SymbolKindOf(const std::string& givenName) {
  std::string name = givenName;
  SymbolRecord* r = LookupSymbol(name);
  return r ? r->kind : static_cast<uint8_t>(kUndefined);
}

void SymbolObjectInfo(const std::string& givenName, int32_t& sectionNumber, int32_t& objectSymbolIndex) {
  std::string name = givenName;
  SymbolRecord* r = LookupSymbol(name);
  // -1 for both when the name is unknown.
  sectionNumber = r ? r->sectionNumber : -1;
  objectSymbolIndex = r ? r->objectSymbolIndex : -1;
}

bool IsNotLabelKind(uint8_t kind) { return !(kind == kAddress || kind == kConstant || (kind >= 137 && kind <= 142)); }

// Unscoped: local forms are not tried. A hit is recorded as a use.
bool IsSymbolDefined(const std::string& name) {
  if (!FindSymbol(name)) return false;
  RecordXref(CutTo(name, kNameLimit), false);
  return true;
}

// The scoped lookup leaves `name` as the stored name, so an expansion's local is the one removed
// when it shadows the plain name.
void DeleteSymbol(const std::string& givenName) {
  std::string name = givenName;
  if (LookupSymbol(name)) {
    eraseSymbol(table().find(name));
    ForgetXref(name);
  }
}

// Address, constant, external and section symbols survive; every other kind and its references are
// dropped.
void PurgeTransientSymbols() {
  for (auto it = table().begin(); it != table().end();) {
    uint8_t k = it->second.kind;
    if (k == kAddress || k == kConstant || k == kExternal || k == kSection) {
      ++it;
    } else {
      ForgetXref(it->first);
      it = eraseSymbol(it);
    }
  }
}

// Removes "_<n>..." for every call number of the pass, 0 included; a source
// name that itself starts with '_' and a digit goes with them.
void PurgeLocalSymbols() {
  // Counts down, so longer prefixes such as "_12" are cleared before "_1" is tried. Each prefix's
  // names sit together in the ordered map from lower_bound on.
  for (int32_t n = State.MacroCallCount; n >= 0; --n) {
    std::string prefix = "_" + std::to_string(n);
    auto it = table().lower_bound(prefix);
    while (it != table().end() && it->first.compare(0, prefix.size(), prefix) == 0) it = eraseSymbol(it);
  }
}

// Uses the call number of the level that made the call (depth - 1), and scans with 1-based
// positions, stepping over quoted strings. Each identifier whose local form exists is replaced by
// that form and recorded; otherwise the plain name is recorded if defined. If a replacement would
// pass kLineLimit, error 148 stops the scan and leaves the replacements already made.
void MapLocalNames(std::string& text) {
  int32_t level = State.MacroDepth > 0 ? State.MacroDepth - 1 : 0;
  int32_t callNumber = State.MacroCallNumbers[static_cast<size_t>(level)];
  size_t p = 1;
  while (p <= text.size()) {
    unsigned char c = static_cast<unsigned char>(text[p - 1]);
    if (c == '"' || c == '\'') {
      p = SkipQuoted(text, p) + 1;
      continue;
    }
    if (!IsIdentStart(c)) {
      ++p;
      continue;
    }
    size_t end = p;
    while (end <= text.size() && IsIdentChar(static_cast<unsigned char>(text[end - 1]))) ++end;
    std::string name = text.substr(p - 1, end - p);
    std::string local = LocalName(callNumber, name);
    if (FindSymbol(local)) {
      RecordXref(local, false);
      if (text.size() - name.size() + local.size() > static_cast<size_t>(kLineLimit)) {
        ReportError(148);
        return;
      }
      text.replace(p - 1, name.size(), local);
      // Moves past the inserted text so it is not scanned again.
      p += local.size();
    } else {
      if (FindSymbol(name)) RecordXref(CutTo(name, kNameLimit), false);
      p = end;
    }
  }
}

void FreeSymbolTable() {
  // The counter is reset along with the map, so the fast path in LookupSymbol applies again.
  localShapedNames = 0;
  index().clear();
  table().clear();
  ForgetAllXrefs();
}

}  // namespace ostrel

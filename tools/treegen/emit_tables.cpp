// The grammar tables, all indexed by number, and the two small queries over
// them that need nothing else: _rule and the rule texts.
#include <map>

#include "tools/treegen/emit.h"

namespace treegen {

namespace {

// Writes one zero-terminated array per distinct leaf list, then _nts indexed by rule number. Two
// rules whose leaves are both "reg_NT, reg_NT" share one array, a rule with no leaves gets just
// "0", and numbers without a rule get nullptr.
void emitLeafLists(const Grammar& g, Output& out) {
  // Rules with the same leaf list share one array, numbered by first use.
  std::map<std::string, int> lists;
  std::vector<std::string> perRule(g.maxRule() + 1);
  for (const auto& r : g.rules) {
    std::string items;
    for (const Leaf& leaf : r->leaves) items += ntConstant(*leaf.nt) + ", ";
    items += "0";
    auto found = lists.find(items);
    if (found == lists.end()) {
      // The map's size before the insert is the next free number, so the arrays are numbered 0, 1,
      // 2 in order of first use, even though the map sorts them by text.
      int k = static_cast<int>(lists.size());
      found = lists.emplace(items, k).first;
      out << "static const int16_t _nts_" << k << "[] = {" << items << "};\n";
    }
    perRule[r->number] = "_nts_" + std::to_string(found->second);
  }
  out << "\nconst int16_t* const _nts[] = {\n";
  for (const std::string& name : perRule) out << "  " << (name.empty() ? "nullptr" : name) << ",\n";
  out << "};\n\n";
}

// Each action is declared here, where the table names it, and nowhere else.
void emitActionTable(const Grammar& g, int pass, Output& out) {
  // The declarations come before the table so that its initialisers can name them.
  for (const auto& r : g.rules)
    if (r->actions[pass].present) out << "void " << actionName(pass, r->number) << "(NODEPTR_TYPE p);\n";
  // Numbers with no rule, or with no action in this pass, hold nullptr.
  std::vector<std::string> entries(g.maxRule() + 1, "nullptr");
  for (const auto& r : g.rules)
    if (r->actions[pass].present) entries[r->number] = actionName(pass, r->number);
  out << "const brg_action_t _action_" << pass << "_tbl[] = {\n";
  for (const std::string& e : entries) out << "  " << e << ",\n";
  out << "};\n\n";
}

}  // namespace

void emitTables(const Grammar& g, const std::string& header, Output& out) {
  out << fileIntro(g, header) << "\n";
  // Slot 0 is nullptr, so the names start at index 1, and a trailing nullptr ends the list.
  out << "const char* const _ntname[] = {\n  nullptr,\n";
  for (const Nonterm& nt : g.nonterms) out << "  \"" << nt.name << "\",\n";
  out << "  nullptr,\n};\n\n";

  std::vector<std::string> texts(g.maxRule() + 1, "nullptr");
  for (const auto& r : g.rules) texts[r->number] = quoted(r->text());
  out << "const char* const _string[] = {\n";
  for (const std::string& t : texts) out << "  " << t << ",\n";
  out << "};\n\n";

  emitLeafLists(g, out);

  // Numbers without a rule get index 0; the entries are written sixteen to a line.
  std::vector<int> indexes(g.maxRule() + 1, 0);
  for (const auto& r : g.rules) indexes[r->number] = r->index;
  out << "const uint16_t _rule_index[] = {\n";
  for (size_t i = 0; i < indexes.size(); ++i) out << (i % 16 == 0 ? "  " : " ") << indexes[i] << "," << (i % 16 == 15 || i + 1 == indexes.size() ? "\n" : "");
  out << "};\n\n";
  for (const Nonterm& nt : g.nonterms) {
    // Entry 0 is 0, so a rule field left at 0 decodes to no rule, and a field k gives the number
    // of the k-th rule in nt.rules.
    out << "const int16_t _decode_" << nt.name << "[] = {0";
    for (const Rule* r : nt.rules) out << ", " << r->number;
    out << "};\n";
  }
  out << "\n";
  for (int pass = 0; pass < 3; ++pass) emitActionTable(g, pass, out);

  // The emitted _rule calls fatal for a goal outside 1..brg_nt_count, and returns 0 for a null
  // state.
  out << "int _rule(const brg_state_t* state, int goal) {\n"
         "  if (goal < 1 || goal > brg_nt_count) {\n"
         "    fatal(\"_rule\", \"Bad goal nonterminal %d\\n\", goal);\n"
         "    return 0;\n  }\n"
         "  if (!state) return 0;\n"
         "  switch (goal) {\n";
  for (const Nonterm& nt : g.nonterms)
    out << "    case " << ntConstant(nt) << ": return _decode_" << nt.name << "[state->rule." << nt.name << "];\n";
  out << "  }\n  return 0;\n}\n\n"
         "const char* dbg_brg_rule_string(int rule) { return _string[rule]; }\n";
  // _label, _kids and brg_state_free follow in this same file.
  emitMatcherEntry(g, out);
}

}  // namespace treegen

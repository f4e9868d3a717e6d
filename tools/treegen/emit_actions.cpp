// The rules' actions, one function per rule and pass, in one file per
// grammar file. A guarded rule's actions test the guard again: a rule
// chosen at its penalty (nothing else derived its nonterminal) must not
// emit code its guard excludes, so the action hands the failure, named by
// the guard's message (its text unless the rule gives one), to brg_guard_failed and does nothing.
#include "tools/treegen/emit.h"

namespace treegen {

void emitActions(const Grammar& g, const std::string& header, const SourceFile& file, Output& out) {
  out << fileIntro(g, header);
  if (&file != &g.files.front())
    for (const Prologue& p : file.prologues) out.grammarCode(p.where, p.code);
  for (const Prologue& p : file.actionCode) out.grammarCode(p.where, p.code);
  out << "\n";
  for (const auto& rule : g.rules) {
    const Rule* r = rule.get();
    if (r->file != &file) continue;
    for (int pass = 0; pass < 3; ++pass) {
      const Action& a = r->actions[pass];
      if (!a.present) continue;
      out << "// " << r->number << ": " << r->text() << "\n"
          << "void " << actionName(pass, r->number) << "(NODEPTR_TYPE p) {\n  (void)p;\n"
          << constantBinding(g, *r, "  ") << namedBindings(*r, "  ", false);
      if (r->cost.kind == CostKind::Guard) {
        out << "  if (!(";
        out.grammarCode(r->cost.where, r->cost.condition);
        out << "  )) {\n    brg_guard_failed(p, " << r->number << ", " << quoted(r->cost.message) << ", "
            << quoted(r->sourceName) << ");\n    return;\n  }\n";
      }
      out.grammarCode(a.where, a.code);
      out << "}\n\n";
    }
  }
}

}  // namespace treegen

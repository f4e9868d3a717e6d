// The optimizer's driver runs another iteration over a function only while
// the last one changed it, and never more than 10.
#include <string>
#include <vector>

#include "compiler/back/optdurn.h"
#include "tests/compiler/back/opt_fixture.h"

namespace {

// A function in links, each of which the passes can finish only an
// iteration after the previous one. Link k is two blocks:
//   Q_k: movff a_k,t_k; movf a_(k-1),W; bra s_k
//   s_k: movff a_(k+1),t_(k+1); movf t_k,W; bra s_(k+1)
// with s_(n+1) = R: {clrf r; return}. Dispatching conditional branches reach
// each Q_k; the s blocks lie after R in reverse order, so that no jump
// among them has its target right after it.
//
// Once s_k has Q_k as its only predecessor, straightening joins the two and
// copy propagation reads a_k for t_k in the joined block (one iteration).
// Its end, movff a_(k+1),t_(k+1); movf a_k,W; bra s_(k+1), is then all of
// Q_(k+1), so the next iteration merges that tail away, which leaves
// s_(k+1) with Q_(k+1) as its only predecessor. Link k is done in
// iterations 2k-1 and 2k. The last join ends with a jump to R, which then
// follows it and goes in iteration 2n; n links need 2n + 1 iterations, the
// last changing nothing.
class Iterations : public Opt {
 protected:
  // The number of iterations, from the -tob dumps, each iteration printing
  // the blocks once.
  static int run(int links) {
    options({"-Op+", "-Or-", "-Od-"});
    std::vector<sym_t*> a, t;
    for (int k = 0; k <= links + 1; ++k) {
      a.push_back(global(("a" + std::to_string(k)).c_str()));
      t.push_back(global(("t" + std::to_string(k)).c_str()));
    }
    sym_t* f = function("f");
    Code code;
    code.begin(f);
    std::vector<ocode_t*> dispatch, q_branch, s_label(links + 2), s_branch(links + 2);
    for (int k = 1; k <= links; ++k) dispatch.push_back(code.branch(OC_BZ, nullptr));
    for (int k = 1; k <= links; ++k) {
      dispatch[k - 1]->data.branch.label = code.label();
      code.movff(a[k], 0, t[k], 0);
      code.inst(idurn_opWF(MOVF, a[k - 1], 0, 0, 0));
      q_branch.push_back(code.branch(OC_BRANCH, nullptr));
    }
    s_label[links + 1] = code.label();
    code.inst(idurn_CLRF(global("r"), 0, 0));
    code.inst(idurn_RETURN(0));
    for (int k = links; k >= 1; --k) {
      s_label[k] = code.label();
      code.movff(a[k + 1], 0, t[k + 1], 0);
      code.inst(idurn_opWF(MOVF, t[k], 0, 0, 0));
      s_branch[k] = code.branch(OC_BRANCH, nullptr);
    }
    code.end(f);
    for (int k = 1; k <= links; ++k) {
      q_branch[k - 1]->data.branch.label = s_label[k];
      s_branch[k]->data.branch.label = s_label[k + 1];
    }
    place(code);
    dump_assembly_level_basic_blocks = 1;
    const std::string out = printed([] { optimize_assembly(); });
    const std::string header = "++++++++++ Dump of assembly level basic blocks";
    int n = 0;
    for (size_t at = out.find(header); at != std::string::npos; at = out.find(header, at + 1)) ++n;
    return n;
  }
  // Whether the last link's read of its copy was made a read of the source.
  static bool last_read_rewritten(int links) {
    const std::string unread = "movf t" + std::to_string(links) + ", 0, 0";
    for (const std::string& line : render(placed()))
      if (line == unread) return false;
    return true;
  }
};

TEST_F(Iterations, EachChangeBringsAnotherIterationUpToTen) {
  const struct {
    int links;
    int iterations;
    bool finished;
  } cases[] = {
      {2, 5, true},
      {4, 9, true},
      {6, 10, false},  // the eleventh would join Q_6 and s_6
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.links);
    TearDown();
    SetUp();
    EXPECT_EQ(run(c.links), c.iterations);
    EXPECT_EQ(last_read_rewritten(c.links), c.finished);
  }
}

}  // namespace

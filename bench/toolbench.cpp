// toolbench: times the toolchain's programs on generated workloads side by
// side with a peer tool doing the same work (GNU ld, GNU as, gcc -E, ar,
// cat, cc65), and prints medians, ratios, growth per doubling and peak memory.
//
// Usage: toolbench --bin DIR [--work DIR] [--quick] [--runs N]
//                  [--timeout SECONDS] [--memory MB] [--jobs N] [--only NAME[,NAME...]]
//
// --only tolvec runs every compiler series; tolvec-random the random
// programs alone.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "firmware.h"
#include "generate.h"
#include "randomunit.h"
#include "run.h"

namespace bench {
namespace {

struct Options {
  std::string bin;
  std::string work = "bench-work";
  bool quick = false;
  int runs = 5;
  int jobs = 4;  // parallel runs while generating inputs (never while timing)
  Limits limits;
  std::set<std::string> only;
};

// One size of a workload: our command and the peer's, on the same input.
struct Point {
  std::string label;
  double size = 0;
  unsigned long inputBytes = 0;
  Command ours;
  Command peer;
  std::string skipped;  // why the point could not be set up
};

struct Series {
  std::string name;
  std::string title;
  std::string sizeColumn;
  std::vector<Point> points;
  bool cpu = false;  // times are processor seconds (user + system), not wall
};

struct Measured {
  double wall = 0, cpu = 0;
  long peakKb = 0;
  std::string failure;  // empty when every run succeeded
};

std::string describe(const Sample& s) {
  if (s.timedOut) return "timed out";
  if (s.status == 127) return "could not start";
  return "failed, status " + std::to_string(s.status);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The runs of one size so far, ours and the peer's.
struct Tally {
  std::vector<double> wall[2], cpu[2];
  Measured result[2];  // ours, then the peer's
};

// One run of each side of a point, ours then the peer's, so that drift of
// the machine's speed touches both alike. Run 0 is the warm-up.
void measureOnce(const Point& p, const Options& o, int run, Tally& tally) {
  bool hasPeer = !p.peer.argv.empty();
  const Command* command[2] = {&p.ours, &p.peer};
  for (int who = 0; who < (hasPeer ? 2 : 1); ++who) {
    Measured& result = tally.result[who];
    if (!result.failure.empty()) continue;
    Sample s = runOnce(*command[who], o.limits);
    if (!s.ok()) {
      result.failure = describe(s);
      continue;
    }
    result.peakKb = std::max(result.peakKb, s.peakKb);
    if (run == 0) continue;
    tally.wall[who].push_back(s.wall);
    tally.cpu[who].push_back(s.cpu);
  }
  if (!hasPeer) tally.result[1].failure = "-";
}

void takeMedians(Tally& tally) {
  for (int who = 0; who < 2; ++who) {
    if (tally.wall[who].empty()) continue;
    tally.result[who].wall = median(tally.wall[who]);
    tally.result[who].cpu = median(tally.cpu[who]);
  }
}

std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string seconds(double value) { return fixed(value, value < 10 ? 3 : 1); }
std::string megabytes(double kb) { return fixed(kb / 1024, 1); }

// Growth of the time from one point to the next, scaled to one doubling of
// the size.
std::string growth(double t0, double t1, double s0, double s1) {
  if (t0 <= 0 || t1 <= 0 || s1 <= s0) return "-";
  return fixed(std::pow(t1 / t0, 1 / std::log2(s1 / s0)), 2) + "x";
}

void printRow(const std::vector<std::string>& cells) {
  static const int widths[] = {10, 9, 10, 10, 8, 9, 9, 9, 9};
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    std::string cell = cells[i];
    int width = i < 9 ? widths[i] : 10;
    if (static_cast<int>(cell.size()) < width) cell = std::string(width - cell.size(), ' ') + cell;
    line += cell + " ";
  }
  std::cout << line << std::endl;
}

// What one size of a series measured, for the checks that follow a series.
struct Row {
  double size = 0;
  double ours = 0, peer = 0;  // 0 when that side failed
};

std::vector<Row> runSeries(const Series& series, const Options& o) {
  std::vector<Row> rows;
  std::cout << "\n== " << series.name << ": " << series.title
            << (series.cpu ? " (processor seconds: user + system)" : "") << "\n";
  printRow({series.sizeColumn, "input MB", "ours s", "peer s", "ratio", "ours/2x", "peer/2x",
            "ours MB", "peer MB"});
  // The sizes to run: up to the first that cannot be made.
  size_t runnable = 0;
  while (runnable < series.points.size() && series.points[runnable].skipped.empty()) ++runnable;
  // Every round runs each size once, smallest first, so that a spell of a
  // slower machine spreads over all sizes instead of falling on one of them
  // and bending the growth per doubling. A size where ours fails says all
  // that the larger ones would: they are not run again.
  std::vector<Tally> tallies(runnable);
  for (int run = 0; run <= o.runs; ++run) {
    for (size_t i = 0; i < runnable; ++i) {
      measureOnce(series.points[i], o, run, tallies[i]);
      if (!tallies[i].result[0].failure.empty()) {
        runnable = i + 1;
        break;
      }
    }
  }
  Measured lastOurs, lastPeer;
  double lastSize = 0;
  for (size_t i = 0; i < runnable; ++i) {
    const Point& p = series.points[i];
    takeMedians(tallies[i]);
    const Measured& ours = tallies[i].result[0];
    const Measured& peer = tallies[i].result[1];
    bool oursOk = ours.failure.empty(), peerOk = peer.failure.empty();
    auto time = [&series](const Measured& m) { return series.cpu ? m.cpu : m.wall; };
    double t = time(ours), tp = time(peer), lt = time(lastOurs), ltp = time(lastPeer);
    printRow({p.label, megabytes(p.inputBytes / 1024.0), oursOk ? seconds(t) : "-",
              peerOk ? seconds(tp) : "-",
              oursOk && peerOk && tp > 0 ? fixed(t / tp, 1) + "x" : "-",
              oursOk && lt > 0 ? growth(lt, t, lastSize, p.size) : "-",
              peerOk && ltp > 0 ? growth(ltp, tp, lastSize, p.size) : "-",
              megabytes(ours.peakKb), peerOk ? megabytes(peer.peakKb) : "-"});
    rows.push_back({p.size, oursOk ? t : 0, peerOk ? tp : 0});
    if (!oursOk) std::cout << "           ours: " << ours.failure << std::endl;
    if (!peerOk && peer.failure != "-") std::cout << "           peer: " << peer.failure << std::endl;
    lastOurs = oursOk ? ours : Measured();
    lastPeer = peerOk ? peer : Measured();
    lastSize = p.size;
  }
  if (runnable < series.points.size() && series.points[runnable].skipped.size() &&
      (runnable == 0 || tallies[runnable - 1].result[0].failure.empty())) {
    const Point& p = series.points[runnable];
    std::cout << std::string(10 - std::min<size_t>(10, p.label.size()), ' ') << p.label
              << "  not run: " << p.skipped << std::endl;
  }
  return rows;
}

// Inputs ----------------------------------------------------------------------

std::string tool(const Options& o, const char* name) { return o.bin + "/" + name; }

void makeDirectory(const std::string& path) { mkdir(path.c_str(), 0755); }

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Call graphs of several sizes share one directory: module i calls module
// i + 1, so the graphs of every size share their modules but the last, which
// closes the ring by calling module 0 ("w<size>"). Our sources end in .asm
// and our objects in .O; the x86 ones are x<i>.s, y<size>.s and .o.
struct CallGraphs {
  std::string dir;
  int sections = 0;

  std::vector<std::string> files(int size, const char* module, const char* closing,
                                 const char* extension) const {
    std::vector<std::string> names;
    for (int i = 0; i + 1 < size; ++i) names.push_back(module + std::to_string(i) + extension);
    names.push_back(closing + std::to_string(size) + extension);
    return names;
  }
  std::vector<std::string> objects(int size) const { return files(size, "m", "w", ".O"); }
  std::vector<std::string> sources(int size) const { return files(size, "m", "w", ".asm"); }
  std::vector<std::string> x86Objects(int size) const { return files(size, "x", "y", ".o"); }
  std::string link(int size) const { return "link" + std::to_string(size) + ".out"; }
};

// Writes and assembles the modules of the graphs of the given sizes; the
// reason when they cannot be made.
std::string prepareCallGraphs(const std::vector<int>& sizes, int sections, const Options& o,
                              CallGraphs& graphs) {
  int largest = *std::max_element(sizes.begin(), sizes.end());
  graphs.sections = sections;
  graphs.dir = o.work + "/calls-" + std::to_string(sections);
  std::string done = graphs.dir + "/.ready" + std::to_string(largest);
  if (fileSize(done) > 0) return "";
  makeDirectory(graphs.dir);
  writeText(graphs.dir + "/bench.lkr", linkerCommandFile());
  std::vector<Command> ours, peers;
  auto add = [&](const CallGraph& g, int module, const std::string& m, const std::string& x) {
    writeText(graphs.dir + "/" + m + ".asm", moduleSource(g, module));
    writeText(graphs.dir + "/" + x + ".s", x86ModuleSource(g, module));
    ours.push_back({{tool(o, "ostrelwin"), m + ".asm", "/o", "/q", "/l-", "/e-"}, graphs.dir, "/dev/null", {}});
    peers.push_back({{"as", "-o", x + ".o", x + ".s"}, graphs.dir, "/dev/null", {}});
  };
  for (int i = 0; i + 1 < largest; ++i)
    add({largest, sections}, i, "m" + std::to_string(i), "x" + std::to_string(i));
  for (int size : sizes)
    add({size, sections}, size - 1, "w" + std::to_string(size), "y" + std::to_string(size));
  if (!runAll(ours, o.jobs)) return "ostrelwin could not assemble every module";
  if (!runAll(peers, o.jobs)) return "as could not assemble every module";
  writeText(done, "ready\n");
  return "";
}

Command linkCommand(const CallGraphs& graphs, int size, const Options& o) {
  std::string out = graphs.link(size);
  return {concat({tool(o, "_bandor"), "/q", "/o", out, "bench.lkr"}, graphs.objects(size)),
          graphs.dir, "/dev/null", {out}};
}

unsigned long totalSize(const std::string& dir, const std::vector<std::string>& files) {
  unsigned long total = 0;
  for (const std::string& f : files) total += fileSize(dir + "/" + f);
  return total;
}

constexpr int kFirstUnit = 25;       // functions in the smallest firmware unit
constexpr int kFirstRandomUnit = 8;  // functions in the smallest random program

std::vector<int> doublings(int from, int to) {
  std::vector<int> sizes;
  for (int n = from; n <= to; n *= 2) sizes.push_back(n);
  return sizes;
}

Point linkerPoint(const CallGraphs& graphs, int size, const Options& o, int position) {
  Point p;
  p.label = std::to_string(position);
  p.size = position;
  p.inputBytes = totalSize(graphs.dir, graphs.objects(size));
  p.ours = linkCommand(graphs, size, o);
  std::string out = "link" + std::to_string(size) + ".x";
  p.peer = {concat({"ld", "-o", out, "-e", entryName()}, graphs.x86Objects(size)), graphs.dir,
            "/dev/null", {out}};
  return p;
}

Series linkerByObjects(const Options& o) {
  Series s{"linker", "objects of 10 code sections calling each other; peer: GNU ld, x86 objects",
           "objects", {}};
  std::vector<int> sizes = doublings(100, o.quick ? 800 : 3200);
  CallGraphs graphs;
  std::string why = prepareCallGraphs(sizes, 10, o, graphs);
  for (int n : sizes) {
    s.points.push_back(linkerPoint(graphs, n, o, n));
    s.points.back().skipped = why;
  }
  return s;
}

// The graphs of 100 modules of N sections each, one directory per N.
std::string prepareWideGraphs(int sections, const Options& o, CallGraphs& graphs) {
  return prepareCallGraphs({100}, sections, o, graphs);
}

Series linkerBySections(const Options& o) {
  Series s{"linker", "100 objects of N code sections; peer: GNU ld, x86 objects", "sections", {}};
  for (int n : doublings(40, o.quick ? 160 : 320)) {
    CallGraphs graphs;
    std::string why = prepareWideGraphs(n, o, graphs);
    s.points.push_back(linkerPoint(graphs, 100, o, n));
    s.points.back().skipped = why;
  }
  return s;
}

Series librarian(const Options& o) {
  Series s{"varnis", "a new library of N objects of 10 sections; peer: ar rcS, same files",
           "objects", {}};
  std::vector<int> sizes = doublings(100, o.quick ? 800 : 3200);
  CallGraphs graphs;
  std::string why = prepareCallGraphs(sizes, 10, o, graphs);
  for (int n : sizes) {
    Point p;
    p.label = std::to_string(n);
    p.size = n;
    p.skipped = why;
    std::vector<std::string> objects = graphs.objects(n);
    p.inputBytes = totalSize(graphs.dir, objects);
    p.ours = {concat({tool(o, "varnis"), "/q", "/c", "bench.lib"}, objects), graphs.dir,
              "/dev/null", {"bench.lib"}};
    p.peer = {concat({"ar", "rcS", "bench.a"}, objects), graphs.dir, "/dev/null", {"bench.a"}};
    s.points.push_back(p);
  }
  return s;
}

// The converters read our link of 100 objects; the peer copies the same
// bytes (the linked object, and for the listing the sources it shows).
Series converter(const Options& o, const char* name, int largest, bool withSources) {
  Series s{name,
           std::string("the link of 100 objects of N sections; peer: cat of the linked object") +
               (withSources ? " and its sources" : ""),
           "sections", {}};
  for (int n : doublings(40, largest)) {
    Point p;
    p.label = std::to_string(n);
    p.size = n;
    CallGraphs graphs;
    p.skipped = prepareWideGraphs(n, o, graphs);
    std::string link = graphs.link(100);
    if (p.skipped.empty() && fileSize(graphs.dir + "/" + link) == 0 &&
        !runOnce(linkCommand(graphs, 100, o), o.limits).ok())
      p.skipped = "_bandor could not link " + graphs.dir;
    if (p.skipped.empty()) {
      std::vector<std::string> inputs{link};
      if (withSources) inputs = concat(inputs, graphs.sources(100));
      p.inputBytes = totalSize(graphs.dir, inputs);
      p.ours = {{tool(o, name), "/q", link}, graphs.dir, "/dev/null", {}};
      p.peer = {concat({"cat"}, inputs), graphs.dir, graphs.dir + "/peer.txt", {}};
    }
    s.points.push_back(p);
  }
  return s;
}

Point preprocessorPoint(const Options& o, const std::string& file, const std::string& text,
                        const std::string& label, double size) {
  std::string dir = o.work + "/prennik";
  makeDirectory(dir);
  writeText(dir + "/" + file, text);
  Point p;
  p.label = label;
  p.size = size;
  p.inputBytes = text.size();
  p.ours = {{tool(o, "prennik"), "-o", "out.i", file}, dir, "/dev/null", {}};
  p.peer = {{"gcc", "-E", "-P", "-o", "peer.i", file}, dir, "/dev/null", {}};
  return p;
}

Series preprocessorByLines(const Options& o) {
  Series s{"prennik", "generated C with macros and conditionals; peer: gcc -E -P", "lines", {}};
  for (int n = o.quick ? 12500 : 25000; n <= (o.quick ? 25000 : 100000); n *= 2)
    s.points.push_back(preprocessorPoint(o, "lines" + std::to_string(n) + ".c", cSource(n),
                                         std::to_string(n), n));
  return s;
}

// What one line of a program prints, its line end dropped.
std::string outputOf(const std::vector<std::string>& argv, const std::string& dir) {
  std::string path = dir + "/answer.txt";
  if (!runQuiet(argv, dir, path)) return "";
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// The system's own headers, searched where gcc finds them. The headers are
// told the machine they serve; limits.h is left out, as gcc's own copy
// continues the search with a directive of gcc's own.
Series preprocessorOnHeaders(const Options& o) {
  Series s{"prennik", "a unit of 15 standard C headers of this system; peer: gcc -E -P", "units",
           {}};
  std::string dir = o.work + "/prennik";
  makeDirectory(dir);
  std::string text;
  for (const char* h : {"assert.h", "ctype.h", "errno.h", "float.h", "locale.h",
                        "math.h", "setjmp.h", "signal.h", "stdarg.h", "stddef.h", "stdint.h",
                        "stdio.h", "stdlib.h", "string.h", "time.h"})
    text += std::string("#include <") + h + ">\n";
  writeText(dir + "/headers.c", text);
  std::string multiarch = outputOf({"gcc", "-print-multiarch"}, dir);
  std::string compilerHeaders = outputOf({"gcc", "-print-file-name=include"}, dir);
  Point p;
  p.label = "1";
  p.size = 1;
  p.inputBytes = text.size();
  p.ours = {{tool(o, "prennik"), "-d", "__x86_64__", "-i", compilerHeaders, "-i", "/usr/include/" + multiarch, "-i",
             "/usr/include", "-o", "headers.i", "headers.c"},
            dir, "/dev/null", {}};
  p.peer = {{"gcc", "-E", "-P", "-o", "peer-headers.i", "headers.c"}, dir, "/dev/null", {}};
  s.points.push_back(p);
  return s;
}

Series preprocessorByLineLength(const Options& o) {
  size_t bytes = o.quick ? 1u << 20 : 4u << 20;
  Series s{"prennik",
           "the same " + std::to_string(bytes >> 20) + " MB of macro uses in longer lines; "
           "peer: gcc -E -P",
           "line chars", {}};
  for (size_t n = 100; n <= 800; n *= 2)
    s.points.push_back(preprocessorPoint(o, "width" + std::to_string(n) + ".c",
                                         cSourceOfLineLength(bytes, n), std::to_string(n),
                                         static_cast<double>(n)));
  return s;
}

Series assembler(const Options& o) {
  Series s{"ostrelwin", "generated assembly to an object, no listing; peer: GNU as, same mix",
           "lines", {}};
  std::string dir = o.work + "/ostrelwin";
  makeDirectory(dir);
  for (int n = o.quick ? 12500 : 25000; n <= (o.quick ? 25000 : 100000); n *= 2) {
    std::string base = "lines" + std::to_string(n);
    std::string text = assemblySource(n);
    writeText(dir + "/" + base + ".asm", text);
    writeText(dir + "/" + base + ".s", x86AssemblySource(n));
    Point p;
    p.label = std::to_string(n);
    p.size = n;
    p.inputBytes = text.size();
    p.ours = {{tool(o, "ostrelwin"), base + ".asm", "/o", "/q", "/l-", "/e-"}, dir, "/dev/null",
              {}};
    p.peer = {{"as", "-o", base + ".o", base + ".s"}, dir, "/dev/null", {}};
    s.points.push_back(p);
  }
  return s;
}

// The C compiler on generated firmware units, and the peer compiling the
// same files for another 8-bit core with 16-bit int: cc65 for the 6502,
// compiling and assembling each unit to an object for no particular
// machine. The peer runs beside the default options only; the other series
// show what procedural abstraction and the data-flow passes (dead code,
// copy propagation, redundant stores) cost.
enum class CompilerOptions { kDefaults, kNoAbstraction, kNoDataFlow };

// One unit, written to `dir` as `base`.c, compiled by tolvec with `options`
// and, when `withPeer`, by the peer.
Point compilerPoint(const Options& o, const std::string& dir, const std::string& base, int functions,
                    const std::string& text, const std::vector<std::string>& options, bool withPeer) {
  writeText(dir + "/" + base + ".c", text);
  Point p;
  p.label = std::to_string(functions);
  p.size = functions;
  p.inputBytes = text.size();
  p.ours = {concat(concat({tool(o, "tolvec")}, options), {"-p", "DRN104", "-fo=" + base + ".o", base + ".c"}),
            dir, "/dev/null", {}};
  if (withPeer)
    p.peer = {{"cl65", "-t", "none", "-O", "-c", base + ".c", "-o", base + ".o65"}, dir, "/dev/null", {}};
  return p;
}

const char kCompilerPeer[] = "; peer: cl65 -t none -O -c";

Series compiler(const Options& o, CompilerOptions options) {
  static const char* const kTitles[] = {kCompilerPeer, ", with -Opa- (no procedural abstraction)",
                                        ", with -Od- -Op- -Or- (no data-flow passes)"};
  static const std::vector<std::string> kArguments[] = {{}, {"-Opa-"}, {"-Od-", "-Op-", "-Or-"}};
  const int which = static_cast<int>(options);
  Series s{"tolvec", std::string("firmware units of N small 8/16-bit C functions") + kTitles[which],
           "functions", {}, true};
  std::string dir = o.work + "/tolvec";
  makeDirectory(dir);
  for (int n : doublings(kFirstUnit, o.quick ? 400 : 1600))
    s.points.push_back(compilerPoint(o, dir, "unit" + std::to_string(n), n, firmwareSource(n), kArguments[which],
                                     options == CompilerOptions::kDefaults));
  return s;
}

// Random programs of the fuzzing generator, one seed, doubling the number of
// functions, compiled by tolvec with its defaults and by the peer. The
// peer stops at some size (its local labels run out); ours goes on alone.
Series randomPrograms(const Options& o) {
  Series s{"tolvec",
           "random programs (randomc, seed " + std::to_string(kRandomUnitSeed) + ") of N functions" + kCompilerPeer,
           "functions", {}, true};
  std::string dir = o.work + "/tolvec-random";
  makeDirectory(dir);
  for (int n : doublings(kFirstRandomUnit, o.quick ? 512 : 4096))
    s.points.push_back(compilerPoint(o, dir, "random" + std::to_string(n), n, randomUnitSource(n), {}, true));
  return s;
}

// What the lines under a compiler table check: the time grows at most 2.2x
// (and 2.3x) per doubling of the unit from `growthFrom` functions up, and
// at `compareAt` functions (0: the largest unit both compiled) the peer
// takes `fasterThanPeer` times our time or more (0: no target, the ratio
// only).
struct CompilerChecks {
  double growthFrom;
  double compareAt;
  double fasterThanPeer;
};

constexpr double kGrowthTargets[] = {2.2, 2.3};
constexpr CompilerChecks kFirmwareChecks{100, 400, 5};
constexpr CompilerChecks kRandomChecks{64, 0, 0};

std::string verdict(bool holds) { return holds ? "holds" : "does not hold"; }

void checkGrowth(const std::vector<Row>& rows, double from) {
  double worst = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    const Row &a = rows[i - 1], &b = rows[i];
    if (a.size < from || a.ours <= 0 || b.ours <= 0) continue;
    worst = std::max(worst, std::pow(b.ours / a.ours, 1 / std::log2(b.size / a.size)));
  }
  std::cout << "  growth per doubling from " << from << " functions: ";
  if (worst <= 0) {
    std::cout << "not measured" << std::endl;
    return;
  }
  std::cout << "at most " << fixed(worst, 2) << "x;";
  for (double target : kGrowthTargets)
    std::cout << " at most " << fixed(target, 1) << "x " << verdict(worst <= target) << ";";
  std::cout << std::endl;
}

void comparePeer(const std::vector<Row>& rows, const CompilerChecks& checks) {
  const Row* at = nullptr;
  for (const Row& r : rows) {
    if (checks.compareAt > 0 ? r.size == checks.compareAt : r.ours > 0 && r.peer > 0) at = &r;
  }
  if (!at || at->ours <= 0 || at->peer <= 0) {
    if (checks.compareAt > 0)
      std::cout << "  " << checks.compareAt << " functions: no comparison with the peer" << std::endl;
    else
      std::cout << "  no unit that both compiled" << std::endl;
    return;
  }
  std::cout << "  " << at->size << " functions" << (checks.compareAt > 0 ? "" : " (the largest both compiled)")
            << ": the peer takes " << fixed(at->peer / at->ours, 2) << " times our time";
  if (checks.fasterThanPeer > 0)
    std::cout << "; at least " << fixed(checks.fasterThanPeer, 0) << " times "
              << verdict(at->peer >= checks.fasterThanPeer * at->ours);
  std::cout << std::endl;
}

void checkCompiler(const std::vector<Row>& rows, const CompilerChecks& checks, bool withPeer) {
  checkGrowth(rows, checks.growthFrom);
  if (withPeer) comparePeer(rows, checks);
}

// Command line ----------------------------------------------------------------

const char kUsage[] =
    "Usage: toolbench --bin DIR [--work DIR] [--quick] [--runs N] [--timeout SECONDS]\n"
    "                 [--memory MB] [--jobs N]\n"
    "                 [--only linker,varnis,sevrat,pellam,prennik,ostrelwin,tolvec,tolvec-random]\n";

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--bin") {
      if (!value(o.bin)) return false;
    } else if (a == "--work") {
      if (!value(o.work)) return false;
    } else if (a == "--quick") {
      o.quick = true;
      o.runs = 3;
      o.limits.seconds = 120;
    } else if (a == "--runs" && value(v)) {
      o.runs = std::max(1, std::atoi(v.c_str()));
    } else if (a == "--timeout" && value(v)) {
      o.limits.seconds = std::max(1, std::atoi(v.c_str()));
    } else if (a == "--jobs" && value(v)) {
      o.jobs = std::max(1, std::atoi(v.c_str()));
    } else if (a == "--memory" && value(v)) {
      o.limits.memoryMb = std::strtoul(v.c_str(), nullptr, 10);
    } else if (a == "--only" && value(v)) {
      std::stringstream names(v);
      std::string name;
      while (std::getline(names, name, ',')) o.only.insert(name);
    } else {
      return false;
    }
  }
  return !o.bin.empty();
}

std::string absolute(const std::string& path) {
  char* full = realpath(path.c_str(), nullptr);
  std::string result = full ? full : path;
  std::free(full);
  return result;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  Options o;
  if (!parse(argc, argv, o)) {
    std::cerr << kUsage;
    return 2;
  }
  makeDirectory(o.work);
  o.bin = absolute(o.bin);
  o.work = absolute(o.work);
  unsetenv("DISPLAY");  // the assembler then runs without its window

  std::cout << "Toolchain benchmark (" << (o.quick ? "quick" : "full") << "): median of " << o.runs
            << " runs after one warm-up; wall seconds, peak resident memory;\n"
            << "ratio = ours / peer; ours/2x, peer/2x = growth of the time per doubling of the "
               "size.\nInputs in "
            << o.work << std::endl;

  auto wanted = [&](const std::string& name) { return o.only.empty() || o.only.count(name); };
  // Each series is built (its inputs generated) just before it runs.
  if (wanted("linker")) runSeries(linkerByObjects(o), o);
  if (wanted("linker")) runSeries(linkerBySections(o), o);
  if (wanted("varnis")) runSeries(librarian(o), o);
  if (wanted("sevrat")) runSeries(converter(o, "sevrat", o.quick ? 80 : 160, true), o);
  if (wanted("pellam")) runSeries(converter(o, "pellam", o.quick ? 160 : 320, false), o);
  if (wanted("prennik")) runSeries(preprocessorByLines(o), o);
  if (wanted("prennik")) runSeries(preprocessorByLineLength(o), o);
  if (wanted("prennik")) runSeries(preprocessorOnHeaders(o), o);
  if (wanted("ostrelwin")) runSeries(assembler(o), o);
  if (wanted("tolvec"))
    for (CompilerOptions c : {CompilerOptions::kDefaults, CompilerOptions::kNoAbstraction,
                              CompilerOptions::kNoDataFlow})
      checkCompiler(runSeries(compiler(o, c), o), kFirmwareChecks, c == CompilerOptions::kDefaults);
  if (wanted("tolvec") || o.only.count("tolvec-random"))
    checkCompiler(runSeries(randomPrograms(o), o), kRandomChecks, true);
  return 0;
}

// toolbench: times the toolchain's programs on generated workloads side by
// side with a peer tool doing the same work (GNU ld, GNU as, gcc -E, ar,
// cat), and prints medians, ratios, growth per doubling and peak memory.
//
// Usage: toolbench --bin DIR [--work DIR] [--quick] [--runs N]
//                  [--timeout SECONDS] [--memory MB] [--only NAME[,NAME...]]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "generate.h"
#include "run.h"

namespace bench {
namespace {

struct Options {
  std::string bin;
  std::string work = "bench-work";
  bool quick = false;
  int runs = 5;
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

// One warm-up run of each, then the counted runs in turn, ours then the
// peer's, so that drift of the machine's speed touches both alike.
void measure(const Point& p, const Options& o, Measured& ours, Measured& peer) {
  bool hasPeer = !p.peer.argv.empty();
  std::vector<double> wall[2], cpu[2];
  Measured* result[2] = {&ours, &peer};
  const Command* command[2] = {&p.ours, &p.peer};
  for (int run = 0; run <= o.runs; ++run) {
    for (int who = 0; who < (hasPeer ? 2 : 1); ++who) {
      if (!result[who]->failure.empty()) continue;
      Sample s = runOnce(*command[who], o.limits);
      if (!s.ok()) {
        result[who]->failure = describe(s);
        continue;
      }
      result[who]->peakKb = std::max(result[who]->peakKb, s.peakKb);
      if (run == 0) continue;  // the warm-up
      wall[who].push_back(s.wall);
      cpu[who].push_back(s.cpu);
    }
  }
  for (int who = 0; who < 2; ++who) {
    if (wall[who].empty()) continue;
    result[who]->wall = median(wall[who]);
    result[who]->cpu = median(cpu[who]);
  }
  if (!hasPeer) peer.failure = "-";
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

void runSeries(const Series& series, const Options& o) {
  std::cout << "\n== " << series.name << ": " << series.title << "\n";
  printRow({series.sizeColumn, "input MB", "ours s", "peer s", "ratio", "ours/2x", "peer/2x",
            "ours MB", "peer MB"});
  Measured lastOurs, lastPeer;
  double lastSize = 0;
  bool stop = false;
  for (const Point& p : series.points) {
    if (stop) break;
    if (!p.skipped.empty()) {
      std::cout << std::string(10 - std::min<size_t>(10, p.label.size()), ' ') << p.label
                << "  not run: " << p.skipped << std::endl;
      stop = true;
      continue;
    }
    Measured ours, peer;
    measure(p, o, ours, peer);
    bool oursOk = ours.failure.empty(), peerOk = peer.failure.empty();
    printRow({p.label, megabytes(p.inputBytes / 1024.0), oursOk ? seconds(ours.wall) : "-",
              peerOk ? seconds(peer.wall) : "-",
              oursOk && peerOk && peer.wall > 0 ? fixed(ours.wall / peer.wall, 1) + "x" : "-",
              oursOk && lastOurs.wall > 0 ? growth(lastOurs.wall, ours.wall, lastSize, p.size)
                                           : "-",
              peerOk && lastPeer.wall > 0 ? growth(lastPeer.wall, peer.wall, lastSize, p.size)
                                           : "-",
              megabytes(ours.peakKb), peerOk ? megabytes(peer.peakKb) : "-"});
    if (!oursOk) std::cout << "           ours: " << ours.failure << std::endl;
    if (!peerOk && peer.failure != "-") std::cout << "           peer: " << peer.failure << std::endl;
    // A size that fails or times out says all that the larger ones would.
    if (!oursOk) stop = true;
    lastOurs = oursOk ? ours : Measured();
    lastPeer = peerOk ? peer : Measured();
    lastSize = p.size;
  }
}

// Inputs ----------------------------------------------------------------------

std::string tool(const Options& o, const char* name) { return o.bin + "/" + name; }

void makeDirectory(const std::string& path) { mkdir(path.c_str(), 0755); }

std::vector<std::string> modules(int count, const char* prefix, const char* extension) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i) + extension);
  return names;
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A directory holding one call graph as our objects and as x86 objects, with
// our link of it; the reason when it cannot be made.
std::string prepareCallGraph(const CallGraph& g, const Options& o, std::string& dir) {
  dir = o.work + "/calls-" + std::to_string(g.objects) + "x" + std::to_string(g.sections);
  std::string done = dir + "/.ready";
  if (fileSize(done) > 0) return "";
  makeDirectory(dir);
  writeText(dir + "/bench.lkr", linkerCommandFile());
  for (int i = 0; i < g.objects; ++i) {
    std::string m = "m" + std::to_string(i), x = "x" + std::to_string(i);
    writeText(dir + "/" + m + ".asm", moduleSource(g, i));
    writeText(dir + "/" + x + ".s", x86ModuleSource(g, i));
    if (!runQuiet({tool(o, "ostrelwin"), m + ".asm", "/o", "/q", "/l-", "/e-"}, dir))
      return "ostrelwin could not assemble " + m + ".asm";
    if (!runQuiet({"as", "-o", x + ".o", x + ".s"}, dir)) return "as could not assemble " + x + ".s";
  }
  writeText(done, "ready\n");
  return "";
}

Command linkCommand(const CallGraph& g, const Options& o, const std::string& dir) {
  return {concat({tool(o, "_bandor"), "/q", "/o", "link.out", "bench.lkr"},
                 modules(g.objects, "m", ".O")),
          dir, "/dev/null", {"link.out"}};
}

// Our linked object of a call graph, for the converters; the reason when
// there is none.
std::string prepareLink(const CallGraph& g, const Options& o, std::string& dir) {
  std::string why = prepareCallGraph(g, o, dir);
  if (!why.empty()) return why;
  if (fileSize(dir + "/link.out") > 0) return "";
  Command link = linkCommand(g, o, dir);
  Limits limits = o.limits;
  if (!runOnce(link, limits).ok()) return "_bandor could not link " + dir;
  return "";
}

unsigned long totalSize(const std::string& dir, const std::vector<std::string>& files) {
  unsigned long total = 0;
  for (const std::string& f : files) total += fileSize(dir + "/" + f);
  return total;
}

Point linkerPoint(const CallGraph& g, const Options& o, const std::string& label, double size) {
  Point p;
  p.label = label;
  p.size = size;
  std::string dir;
  p.skipped = prepareCallGraph(g, o, dir);
  if (!p.skipped.empty()) return p;
  std::vector<std::string> objects = modules(g.objects, "m", ".O");
  p.inputBytes = totalSize(dir, objects);
  p.ours = linkCommand(g, o, dir);
  p.peer = {concat({"ld", "-o", "link.x", "-e", entryName()}, modules(g.objects, "x", ".o")), dir,
            "/dev/null", {"link.x"}};
  return p;
}

Series linkerByObjects(const Options& o) {
  Series s{"linker", "objects of 10 code sections calling each other; peer: GNU ld, x86 objects",
           "objects", {}};
  for (int n = 100; n <= (o.quick ? 800 : 3200); n *= 2)
    s.points.push_back(linkerPoint({n, 10}, o, std::to_string(n), n));
  return s;
}

Series linkerBySections(const Options& o) {
  Series s{"linker", "100 objects of N code sections; peer: GNU ld, x86 objects", "sections", {}};
  for (int n = 40; n <= (o.quick ? 160 : 320); n *= 2)
    s.points.push_back(linkerPoint({100, n}, o, std::to_string(n), n));
  return s;
}

Series librarian(const Options& o) {
  Series s{"varnis", "a new library of N objects of 10 sections; peer: ar rcS, same files",
           "objects", {}};
  for (int n = 100; n <= (o.quick ? 800 : 3200); n *= 2) {
    Point p;
    p.label = std::to_string(n);
    p.size = n;
    std::string dir;
    p.skipped = prepareCallGraph({n, 10}, o, dir);
    if (p.skipped.empty()) {
      std::vector<std::string> objects = modules(n, "m", ".O");
      p.inputBytes = totalSize(dir, objects);
      p.ours = {concat({tool(o, "varnis"), "/q", "/c", "bench.lib"}, objects), dir, "/dev/null",
                {"bench.lib"}};
      p.peer = {concat({"ar", "rcS", "bench.a"}, objects), dir, "/dev/null", {"bench.a"}};
    }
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
  for (int n = 40; n <= largest; n *= 2) {
    CallGraph g{100, n};
    Point p;
    p.label = std::to_string(n);
    p.size = n;
    std::string dir;
    p.skipped = prepareLink(g, o, dir);
    if (p.skipped.empty()) {
      std::vector<std::string> inputs{"link.out"};
      if (withSources) inputs = concat(inputs, modules(g.objects, "m", ".asm"));
      p.inputBytes = totalSize(dir, inputs);
      p.ours = {{tool(o, name), "/q", "link.out"}, dir, "/dev/null", {}};
      p.peer = {concat({"cat"}, inputs), dir, dir + "/peer.txt", {}};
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

// Command line ----------------------------------------------------------------

const char kUsage[] =
    "Usage: toolbench --bin DIR [--work DIR] [--quick] [--runs N] [--timeout SECONDS]\n"
    "                 [--memory MB]\n"
    "                 [--only linker,varnis,sevrat,pellam,prennik,ostrelwin]\n";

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
  if (wanted("ostrelwin")) runSeries(assembler(o), o);
  return 0;
}

/*
 * Tests the link driver in two ways. First it calls scanOptions, codConverterArgs and
 * hexConverterArgs directly on tables of command lines. Then it runs the built driver, copied into
 * a temporary directory beside three copies of child_recorder named _bandor, sevrat and pellam.
 * Each copy appends its name and argv to one log file and exits with a status set through the
 * environment. From the log and the result, the run tests check each child's exact arguments, that
 * the first failing child stops the rest and gives the status, which earlier outputs a failure
 * deletes, help requests, and a child that cannot be spawned.
 */
#include "driver/LnkShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/cli.h"

namespace {

using Args = std::vector<std::string>;
using testsupport::TempDir;

// One table row: a label for failure messages, the linker command line, and the argument lists the
// cod and hex converters should get; hex, like cod, leaves out argv[0].
struct ScanCase {
  const char* what;
  Args args;
  Args cod;  // converter arguments after argv[0]
  Args hex;
};

TEST(LinkDriverOptions, ConverterArgumentsFollowTheLinkerCommandLine) {
  // The output name is always last and defaults to a.out. In the fixed-order row, cod gets /v /q
  // /d /n 60 and hex gets /v /q /a INHX8M, wherever they stood. In "/output", the letter o picks
  // the option and "utput" is its glued value.
  const ScanCase cases[] = {
      {"no options", {}, {"a.out"}, {"a.out"}},
      {"output name", {"x.o", "y.lkr", "/o", "prog.o"}, {"prog.o"}, {"prog.o"}},
      {"fixed order whatever the command line",
       {"/a", "INHX8M", "/n", "60", "x.o", "/d", "/q", "/v"},
       {"/v", "/q", "/d", "/n", "60", "a.out"},
       {"/v", "/q", "/a", "INHX8M", "a.out"}},
      {"glued value", {"/aINHX32"}, {"a.out"}, {"/a", "INHX32", "a.out"}},
      {"letter lowered, value as typed", {"-A", "inhx32"}, {"a.out"}, {"/a", "inhx32", "a.out"}},
      {"/o last leaves the name empty", {"x.o", "/o"}, {""}, {""}},
      {"/n last gives an empty length", {"/n"}, {"/n", "", "a.out"}, {"a.out"}},
      {"/output is /o with the value utput", {"/output", "x"}, {"utput"}, {"utput"}},
      {"a value is used up, not read as an option", {"/o", "/v"}, {"/v"}, {"/v"}},
      {"a later value replaces an earlier one", {"/o", "a.o", "/o", "b.o"}, {"b.o"}, {"b.o"}},
      {"extra characters after d, q, v", {"/quiet", "-Verbose", "/dx"},
       {"/v", "/q", "/d", "a.out"}, {"/v", "/q", "a.out"}},
      {"values with blanks stay one argument", {"/n", "6 0", "/o", "my prog.o"},
       {"/n", "6 0", "my prog.o"}, {"my prog.o"}},
      {"a value cannot smuggle in options", {"/a", "INHX8M /r 0-1", "/o", "\"p\".o"},
       {"\"p\".o"}, {"/a", "INHX8M /r 0-1", "\"p\".o"}},
      {"other letters and lone prefixes are the linker's", {"/m", "map", "/", "-", "/k", "dir"},
       {"a.out"}, {"a.out"}},
      {"an existing absolute path is no option", {"/dev/null"}, {"a.out"}, {"a.out"}},
  };
  // Both lists come from the same parsed options, so one scan has to serve both converters.
  for (const auto& c : cases) {
    driver::LinkOptions options = driver::scanOptions(c.args);
    EXPECT_EQ(driver::codConverterArgs(options), c.cod) << c.what;
    EXPECT_EQ(driver::hexConverterArgs(options), c.hex) << c.what;
  }
}

// The driver copied next to three recording stand-ins, as it would stand
// next to the real linker and converters.
class LinkDriverRun : public ::testing::Test {
 protected:
  // Each recorder copy takes its log name from its own file name, so RECORDER_EXIT_sevrat reaches
  // only the copy named sevrat.
  void SetUp() override {
    install(testsupport::toolPath("bandor"), "bandor");
    for (const char* child : {"_bandor", "sevrat", "pellam"})
      install(testsupport::testProgramPath("child_recorder"), child);
  }

  void install(const std::string& from, const std::string& name) {
    namespace fs = std::filesystem;
    // A copy from an earlier SetUp is replaced. The owner gets all permissions so the copy can be
    // executed.
    fs::copy_file(from, tools.file(name), fs::copy_options::overwrite_existing);
    fs::permissions(tools.file(name), fs::perms::owner_all);
  }

  testsupport::CliResult run(const Args& args,
                             std::vector<std::pair<std::string, std::string>> env = {}) {
    // Every run logs to the tools directory, never to the work directory the driver starts in.
    env.emplace_back("RECORDER_LOG", tools.file("log"));
    // Run from an unrelated directory: the children come from the driver's own.
    return testsupport::runProgram(tools.file("bandor"), args, {work.path(), env, {}, ""});
  }

  // With no log file this returns empty, so a run that started no child compares like an empty
  // log.
  std::string log() const { return tools.exists("log") ? tools.read("log") : ""; }
  // The recorder logs its argv[0] after its name, so this expects each converter to be started by
  // its full path in the tools directory.
  std::string line(const std::string& child) const {
    return child + " [" + tools.file(child) + "]";
  }

  TempDir tools;
  TempDir work;
};

TEST_F(LinkDriverRun, RunsTheThreeChildrenWithExactArguments) {
  auto r = run({"x.o", "my file.lkr", "/o", "prog.o", "/q", "/n", "60"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  // The linker gets the driver's whole command line, with the driver's own path as argv[0]. The
  // converters get only the options they use, followed by the output name.
  EXPECT_EQ(log(), "_bandor [" + tools.file("bandor") +
                       "] [x.o] [my file.lkr] [/o] [prog.o] [/q] [/n] [60]\n" +
                       line("sevrat") + " [/q] [/n] [60] [prog.o]\n" + line("pellam") +
                       " [/q] [prog.o]\n");
}

TEST_F(LinkDriverRun, NoArgumentsGiveTheLinkerOnlyTheProgramPath) {
  auto r = run({});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(log(), "_bandor [" + tools.file("bandor") + "]\n" + line("sevrat") + " [a.out]\n" +
                       line("pellam") + " [a.out]\n");
}

// childrenRun is the number of log lines: how many children started before the failing one stopped
// the chain.
TEST_F(LinkDriverRun, FirstFailingChildDecidesTheStatus) {
  struct Case {
    const char* child;
    const char* exit;
    int status;
    const char* out;
    int childrenRun;
  } cases[] = {
      {"_bandor", "1", 1, "", 1},
      // A child that ran and ended with -1 (after its help, say) was no
      // spawn failure: its status passes on without the driver's line.
      {"_bandor", "255", 255, "", 1},
      {"sevrat", "3", 3, "", 2},
      {"sevrat", "255", 255, "", 2},
      {"pellam", "7", 7, "", 3},
      {"pellam", "255", 255, "", 3},
  };
  for (const auto& c : cases) {
    // The log is cleared between cases so each line count belongs to one run.
    if (tools.exists("log")) std::filesystem::remove(tools.file("log"));
    // "/q" quiets the children, not the driver's own line.
    auto r = run({"x.o", "/q"}, {{std::string("RECORDER_EXIT_") + c.child, c.exit}});
    EXPECT_EQ(r.status, c.status) << c.child << " " << c.exit;
    EXPECT_EQ(r.out, c.out) << c.child << " " << c.exit;
    std::string l = log();
    EXPECT_EQ(std::count(l.begin(), l.end(), '\n'), c.childrenRun) << c.child << " " << c.exit;
  }
}

// A failed step leaves no output of an earlier build for the converters
// that were still to run; what the failed child itself wrote is its own
// to clear.
TEST_F(LinkDriverRun, FailedStepRemovesTheLaterConvertersOutputs) {
  // The expected lists show which files each converter is taken to produce. With /d and INHX8S,
  // .lst stays and .hxl/.hxh go instead of .hex. p.out, the linker's own output, stays in every
  // case.
  const std::vector<std::string> all{"out/p.cod", "out/p.lst", "out/p.hex", "out/p.hxl", "out/p.hxh", "out/p.out"};
  struct Case {
    const char* failing;
    Args options;
    std::vector<std::string> left;
  } cases[] = {
      {"_bandor", {}, {"out/p.hxl", "out/p.hxh", "out/p.out"}},
      {"_bandor", {"/d", "/a", "INHX8S"}, {"out/p.lst", "out/p.hex", "out/p.out"}},
      {"sevrat", {}, {"out/p.cod", "out/p.lst", "out/p.hxl", "out/p.hxh", "out/p.out"}},
      {"pellam", {}, all},
      {"nothing", {}, all},
  };
  // The output directory is made once, and all six files are rewritten in every case so one case's
  // deletions don't carry into the next.
  std::filesystem::create_directory(work.file("out"));
  for (const auto& c : cases) {
    for (const auto& name : all) work.write(name, "earlier\n");
    Args args{"x.o", "/o", "out/p.out", "/q"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // "nothing" names no child, so in that case every child succeeds and all files must remain.
    run(args, {{std::string("RECORDER_EXIT_") + c.failing, "1"}});
    std::vector<std::string> left;
    for (const auto& name : all)
      if (work.exists(name)) left.push_back(name);
    EXPECT_EQ(left, c.left) << c.failing;
  }
}

// Asking for the linker's help builds nothing, so it must not cost the
// outputs of an earlier build.
TEST_F(LinkDriverRun, HelpRequestsKeepEarlierOutputs) {
  const std::vector<std::string> all{"a.cod", "a.lst", "a.hex"};
  // No arguments at all is counted as a help request. The recorder ends with 255 as the linker's
  // help does.
  for (const Args& args : {Args{}, Args{"--help"}, Args{"x.o", "-?"}, Args{"/help"}}) {
    std::string shown = args.empty() ? "(none)" : args.back();
    for (const auto& name : all) work.write(name, "earlier\n");
    auto r = run(args, {{"RECORDER_EXIT__bandor", "255"}});
    EXPECT_EQ(r.status, 255) << shown;
    for (const auto& name : all) EXPECT_TRUE(work.exists(name)) << shown << " " << name;
  }
}

TEST_F(LinkDriverRun, MissingChildCannotBeSpawned) {
  // Only the copy in the tools directory is deleted. The executable script of the same name in the
  // work directory must not be run in its place.
  std::filesystem::remove(tools.file("sevrat"));
  // A program of that name in the current directory is not used.
  work.write("sevrat", "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(work.file("sevrat"), std::filesystem::perms::owner_all);
  auto r = run({"x.o"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Error spawning sevrat\n");
  // Only the linker ran: after the spawn failure, pellam is not started either.
  EXPECT_EQ(log(), "_bandor [" + tools.file("bandor") + "] [x.o]\n");
}

}  // namespace

#pragma once
// Generators of the benchmark inputs. Each writes text sources for one of our
// tools and, where the peer needs its own form of the same work, for the peer.
#include <string>
#include <vector>

namespace bench {

// The call graph of the linker's workloads: `objects` modules of `sections`
// functions, each in a code section of its own; function k of module i calls
// function k of the next module and function k + 1 of its own module.
struct CallGraph {
  int objects;
  int sections;
};

// Our assembly source of one module, and the same module as x86-64 assembly
// for GNU as, with every function in a section of its own.
std::string moduleSource(const CallGraph& graph, int module);
std::string x86ModuleSource(const CallGraph& graph, int module);

// A linker command file with room for every workload's code.
std::string linkerCommandFile();

// The name of the program's entry function, for GNU ld.
std::string entryName();

// C source for the preprocessor: `lines` lines mixing macro definitions,
// conditionals, comments and macro uses.
std::string cSource(int lines);

// The same bytes of macro uses laid out in lines of about `lineLength`
// characters, after a few definitions.
std::string cSourceOfLineLength(size_t bytes, size_t lineLength);

// `lines` lines of assembly with one mix of labels, instructions with
// literal and symbol operands, symbol definitions and comments: ours, and the
// same mix for GNU as.
std::string assemblySource(int lines);
std::string x86AssemblySource(int lines);

void writeText(const std::string& path, const std::string& text);
unsigned long fileSize(const std::string& path);

}  // namespace bench

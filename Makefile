# Two entry points, both usable on a fresh Debian machine as root:
#   make example  - install what is missing, build, run the bundled sample
#   make test     - install what is missing, build with sanitizers, run every test
#   make bench    - build the Release programs and time them against peer tools
#                   (BENCH_ARGS=--quick for a shorter run); never part of make test
#   make fuzz     - build the fuzz targets with clang and run each for FUZZ_SECONDS
#                   (default 1800), FUZZ_JOBS at a time; never part of make test
#   make fuzz-compiler - random C programs compiled by tolvec and by a reference
#                   compiler, checksums compared (FUZZ_PROGRAMS, FUZZ_SECONDS);
#                   never part of make test
JOBS ?= $(shell nproc)
BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test

# The toolchain's programs: all that `make example` needs (no unit tests).
PROGRAMS = prennik tolvec ostrelwin varnis _bandor bandor sevrat pellam

.PHONY: all deps build programs example test clean

all: build

deps:
	@./tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j$(JOBS)

programs: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j$(JOBS) --target $(PROGRAMS)

example: programs
	./examples/run-example.sh $(BUILD_DIR)/bin

test: deps
	cmake -S . -B $(TEST_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DTOOLCHAIN_SANITIZE=ON
	cmake --build $(TEST_BUILD_DIR) -j$(JOBS)
	cd $(TEST_BUILD_DIR) && ctest --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR)

# The benchmark: the Release programs, the benchmark program (a project of its
# own in bench/), and a fresh directory for its generated inputs.
BENCH_BUILD_DIR ?= build-release
BENCH_ARGS ?=
BENCH_TOOLS = _bandor sevrat pellam prennik ostrelwin varnis tolvec

.PHONY: bench
bench:
	@./tools/install-deps.sh --bench
	cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD_DIR) -j$(JOBS) --target $(BENCH_TOOLS)
	cmake -S bench -B $(BENCH_BUILD_DIR)/bench -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD_DIR)/bench -j$(JOBS)
	rm -rf $(BENCH_BUILD_DIR)/bench-work
	$(BENCH_BUILD_DIR)/bench/toolbench --bin $(BENCH_BUILD_DIR)/bin \
	  --work $(BENCH_BUILD_DIR)/bench-work $(BENCH_ARGS)

# The fuzz targets (fuzz/), built with clang's libFuzzer and the sanitizers in
# their own directory, with the programs that make their seeds.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 1800
FUZZ_JOBS ?= 3
FUZZ_TARGETS ?= prennik tolvec tolvecobj ostrelwin lkr bandor varnis sevrat pellam
FUZZ_SEED_TOOLS = prennik ostrelwin _bandor varnis

.PHONY: fuzz
fuzz:
	@./tools/install-deps.sh --fuzz
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOOLCHAIN_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD_DIR) -j$(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS)) $(FUZZ_SEED_TOOLS)
	./fuzz/run-fuzzers.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

# Random C programs (tools/randomc) compiled by tolvec and by the reference
# compiler: FUZZ_PROGRAMS programs (0: no limit) or FUZZ_SECONDS seconds
# (0: no limit), on FUZZ_JOBS processes, from FUZZ_FIRST_SEED (new seeds on
# every run unless given). The tools are those of make test, built with the
# sanitizers.
FUZZ_PROGRAMS ?= 1000
FUZZ_FIRST_SEED ?= $(shell date +%s)

.PHONY: fuzz-compiler
fuzz-compiler:
	@./tools/install-deps.sh --fuzz-compiler
	cmake -S . -B $(TEST_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DTOOLCHAIN_SANITIZE=ON
	cmake --build $(TEST_BUILD_DIR) -j$(JOBS) --target randomc tolvec prennik ostrelwin _bandor
	./tools/randomc/run-fuzz-compiler.sh $(TEST_BUILD_DIR) $(FUZZ_PROGRAMS) \
	  $(if $(filter command line,$(origin FUZZ_SECONDS)),$(FUZZ_SECONDS),0) $(FUZZ_JOBS) $(FUZZ_FIRST_SEED)

# Ridgeback: `make run` plays, `make test` builds and runs every test.
# SANITIZE=1 builds with address + undefined sanitizers in build-asan/; CLANG=1 builds with
# clang++ in build-clang/ (both at once: build-clang-asan/).
# `make fuzz` builds the libFuzzer harnesses with clang in build-fuzz/ and runs each for
# FUZZ_SECONDS (FUZZERS picks some of them).
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# The compiler cache sees paths under the checkout as relative, so a fresh clone hits it too.
export CCACHE_BASEDIR ?= $(CURDIR)
SUFFIX :=
ifeq ($(CLANG),1)
SUFFIX := $(SUFFIX)-clang
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
endif
ifeq ($(SANITIZE),1)
SUFFIX := $(SUFFIX)-asan
CMAKE_FLAGS += -DRIDGEBACK_SANITIZE=ON -DRIDGEBACK_BENCH=OFF
endif
BUILD ?= build$(SUFFIX)

FUZZ_SECONDS ?= 60
FUZZERS ?= script options base64 prefblock leaderboard

.PHONY: setup configure build test run bench demo format format-check install clean fuzz

setup:
	@bash scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@bash scripts/play $(BUILD)

demo: build
	@bash scripts/demo $(BUILD)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# Each harness starts from its seed corpus in fuzz/corpus/ and keeps what it finds in
# build-fuzz/corpus/, so the tree stays as it is; a crash leaves its input in build-fuzz/.
fuzz: setup
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DRIDGEBACK_FUZZ=ON -DBUILD_TESTING=OFF \
		-DRIDGEBACK_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@for f in $(FUZZERS); do \
		echo "== fuzz_$$f for $(FUZZ_SECONDS) s"; \
		mkdir -p build-fuzz/corpus/$$f; \
		build-fuzz/fuzz/fuzz_$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=build-fuzz/crash-$$f- build-fuzz/corpus/$$f fuzz/corpus/$$f \
			2> build-fuzz/fuzz_$$f.log || { tail -40 build-fuzz/fuzz_$$f.log; exit 1; }; \
		grep -E "stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb" build-fuzz/fuzz_$$f.log; \
	done

# The game and its assets under PREFIX: bin/ridgeback and share/ridgeback/.
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Fails, naming the files, when a tracked source is not as clang-format would write it.
format-check:
	@git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build build-asan build-clang build-clang-asan build-fuzz

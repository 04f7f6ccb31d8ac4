# Ridgeback: `make run` plays, `make test` builds and runs every test.
# SANITIZE=1 builds with address + undefined sanitizers in build-asan/.
JOBS ?= $(shell nproc)
ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CMAKE_FLAGS += -DRIDGEBACK_SANITIZE=ON -DRIDGEBACK_BENCH=OFF
else
BUILD ?= build
endif

.PHONY: setup configure build test run bench demo format clean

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

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-asan

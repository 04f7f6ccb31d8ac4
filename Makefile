# Ridgeback: `make run` plays, `make test` builds and runs every test.
# SANITIZE=1 builds with address + undefined sanitizers in build-asan/; CLANG=1 builds with
# clang++ in build-clang/ (both at once: build-clang-asan/).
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

.PHONY: setup configure build test run bench demo format format-check install clean web web-test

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

# The game and its assets under PREFIX: bin/ridgeback and share/ridgeback/.
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The browser build in build-web/ (index.html, ridgeback.js/.wasm/.data). Its libraries are
# built once from Debian's sources into a cache outside the checkout (web/build-deps).
WEB_BUILD ?= build-web
WEB_ENV := NODE_PATH=/usr/share/nodejs
web: setup
	@bash scripts/setup-web
	@prefix=$$(JOBS=$(JOBS) $(WEB_ENV) bash web/build-deps) && \
	  $(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DRIDGEBACK_WEB_PREFIX=$$prefix -DBUILD_TESTING=OFF \
	    -DRIDGEBACK_BENCH=OFF >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# Plays the page in headless Chromium: the demo through its address, the dump, a screenshot,
# a reload that keeps the money, a tap on "Get out". Screenshots go to $(WEB_BUILD)/web-test/.
web-test: web
	@node web/test.mjs $(WEB_BUILD) scripts/demo-hunt.txt $(WEB_BUILD)/web-test

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Fails, naming the files, when a tracked source is not as clang-format would write it.
format-check:
	@git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build build-asan build-clang build-clang-asan build-web

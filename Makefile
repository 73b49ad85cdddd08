# Kolu: the commands of the README. Everything installs what it needs first.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
CMAKE_FLAGS ?=

.PHONY: deps play build test bench format clean web web-serve web-test

deps:
	bash tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/src/kolu $(ARGS)

test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKOLU_SANITIZE=ON -DKOLU_BENCH=OFF -DKOLU_SHARED_GAME=ON -DKOLU_PCH=ON \
	  $(CMAKE_FLAGS)
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

# The browser build (emscripten, installed by the first run; `make test` never
# needs it): the page in $(WEB_BUILD)/, its compressed size printed at the end.
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
WEB_CMAKE_FLAGS ?=
WEB_OUT := $(abspath $(WEB_BUILD))
# Debian's emscripten finds its JS parser there even with a Node from elsewhere.
web web-test: export NODE_PATH := /usr/share/nodejs

# The stage preview maps are made by the desktop kolu-stage, built first; the
# browser test plays the desktop kolu headless beside the page.
web: deps
	bash tools/install-web-deps.sh
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target kolu-stage kolu
	emcmake cmake -S . -B $(WEB_BUILD)/cmake -DCMAKE_BUILD_TYPE=Release -DKOLU_TESTS=OFF \
	  -DKOLU_BENCH=OFF -DKOLU_WEB_OUT=$(WEB_OUT) \
	  -DKOLU_HOST_STAGE_TOOL=$(abspath $(BUILD))/tools/kolu-stage $(WEB_CMAKE_FLAGS)
	cmake --build $(WEB_BUILD)/cmake -j $(JOBS) --target kolu
	bash tools/web/size-report.sh $(WEB_BUILD)

web-serve: web
	node tools/web/serve.mjs --dir $(WEB_BUILD) --port $(WEB_PORT)

tools/web/node_modules/.package-lock.json: tools/web/package.json tools/web/package-lock.json
	cd tools/web && npm ci --no-audit --no-fund

web-test: web tools/web/node_modules/.package-lock.json
	KOLU_WEB_DIR=$(WEB_OUT) KOLU_DESKTOP_GAME=$(abspath $(BUILD))/src/kolu node --test tests/web/

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(WEB_BUILD)

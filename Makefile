# The two commands: `make play` builds and runs the game, `make test` builds
# and runs every test. Both install what is missing first.
BUILD ?= build
BUILD_ASAN ?= build-asan
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play build test test-unit test-asan fuzz-short window-test bench clean deps

deps:
	scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/game/lexitura $(ARGS)

test:
	scripts/run-tests.sh

bench: build
	cmake -S . -B $(BUILD) -DLEXITURA_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	scripts/run-benchmarks.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) build-fuzz

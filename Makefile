# The two commands: `make play` builds and runs the game, `make test` builds
# and runs every test. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play build test bench clean deps

deps:
	scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/game/lexitura $(ARGS)

test:
	scripts/run-tests.sh

# Benchmarks build in their own Release folder.
bench:
	scripts/install-deps.sh --test
	scripts/run-benchmarks.sh build-bench

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-bench

# The two commands: `make play` builds and runs the game, `make test` builds
# and runs every test. Both install what is missing first. Only the test
# builds treat warnings as errors: a newer compiler's new warning never stops
# a player's build.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=
# Where `make play` keeps the game's running trace (its standard output).
TRACE_LOG ?= $(BUILD)/lexitura-trace.log

.PHONY: play build test bench package clean deps web web-serve web-bench

deps:
	scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXITURA_WERROR=OFF
	cmake --build $(BUILD) -j $(JOBS)

# Only the game and its data (the tests' libraries need not be installed);
# the trace goes to a file, not the terminal.
play: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXITURA_WERROR=OFF -DLEXITURA_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target lexitura game_data
	@echo "lexitura: the game's trace goes to $(TRACE_LOG)" >&2
	$(BUILD)/game/lexitura $(ARGS) >$(TRACE_LOG)

test:
	scripts/run-tests.sh

# Benchmarks build in their own Release folder.
bench:
	scripts/install-deps.sh --test
	scripts/run-benchmarks.sh build-bench

# The Debian package, from a build of its own with Debian's compiler flags;
# the .deb lands in build-package/package/ and is checked (contents, lintian,
# menu entry, metadata).
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	scripts/install-deps.sh --package
	cmake -S . -B build-package -DCMAKE_BUILD_TYPE=None -DLEXITURA_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build build-package -j $(JOBS)
	scripts/check-package.sh build-package

# The game in a browser: the page in build-web/site/, and a server for it on
# this machine only (WEB_PORT, 8080 unless given).
WEB_PORT ?= 8080
# The native build the page takes its data from, and the benchmark its native side.
WEB_NATIVE = build-web/native
web:
	scripts/build-web.sh

web-serve: web
	node scripts/web-serve.js build-web/site $(WEB_PORT)

# The browser build's figures (start, frames a second, the computer's
# search against native, the first visit's transfer): docs/web.md.
web-bench: web
	scripts/install-deps.sh --test
	scripts/install-deps.sh --web-test
	cmake -S . -B $(WEB_NATIVE) -DLEXITURA_BENCH=ON >/dev/null
	cmake --build $(WEB_NATIVE) -j $(JOBS) --target lexitura_with_seams search_timing
	node scripts/web-benchmark.js build-web $(WEB_NATIVE)

# The libraries built for the browser (~/.cache/lexitura/web-libs) are
# kept: they are the same for every build.
clean:
	rm -rf $(BUILD) build-asan build-fuzz build-bench build-package build-web

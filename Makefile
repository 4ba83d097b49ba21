# make run    installs what is missing, builds the program, starts Vornicle
# make test   installs what is missing, builds everything, runs every test, then runs them
#             all again built with AddressSanitizer and UndefinedBehaviorSanitizer
# make bench  builds and runs the benchmarks

.PHONY: all setup configure build program run test test-sanitize bench clean

all: build

setup:
	@scripts/setup.sh

configure: setup
	cmake --preset default

build: configure
	cmake --build --preset default

program: configure
	cmake --build --preset program

run: setup
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	    echo "Vornicle is a desktop program and needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2; \
	    exit 1; \
	fi
	$(MAKE) --no-print-directory program
	cd build && ./app/vornicle

test: build
	@scripts/test-services.sh
	ctest --preset default
	$(MAKE) --no-print-directory test-sanitize

test-sanitize: setup
	cmake --preset sanitize
	cmake --build --preset sanitize
	@scripts/test-services.sh
	ctest --preset sanitize

bench: build
	./build/bench/vornicle_bench

clean:
	rm -rf build build-sanitize

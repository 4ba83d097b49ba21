# make run    installs what is missing, builds, starts Vornicle
# make test   installs what is missing, builds, runs every test
# make bench  builds and runs the benchmarks

.PHONY: all setup build run test bench clean

all: build

setup:
	@scripts/setup.sh

build: setup
	cmake --preset default
	cmake --build --preset default

run: build
	cd build && ./app/vornicle

test: build
	@if [ -x scripts/test-services.sh ]; then scripts/test-services.sh; fi
	ctest --preset default

bench: build
	./build/bench/vornicle_bench

clean:
	rm -rf build

# make run   - installs what is missing, builds everything and starts the launcher
# make test  - installs what is missing, builds everything and runs every test
# make fuzz  - installs clang, builds the fuzz targets and runs each for
#              FUZZ_SECONDS (default 60); fails on any crash, leak or sanitizer report
# make package      - builds build/package/quiralto_VERSION_ARCH.deb and checks it with lintian
# make test-windows - installs mingw-w64 and Wine, cross-builds the core, the form logic,
#              quiralto-cli and their tests for Windows into build-windows/ and runs them under Wine
.PHONY: all setup build run test bench fuzz package test-windows clean

FUZZ_SECONDS ?= 60

JOBS := $(shell nproc)

all: build

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	@scripts/run.sh

test: build
	@scripts/test.sh

bench: build
	@bench/run.sh

fuzz:
	@scripts/setup.sh fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh

package: build
	@scripts/setup.sh package
	cmake --build build --target package
	lintian build/package/quiralto_*.deb

test-windows:
	@scripts/setup.sh windows
	@scripts/test-windows.sh

clean:
	rm -rf build build-sanitize build-fuzz build-fuzz-coverage build-windows

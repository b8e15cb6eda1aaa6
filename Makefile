# make run   - installs what is missing, builds everything and starts the launcher
# make test  - installs what is missing, builds everything and runs every test
# make fuzz  - installs clang, builds the fuzz targets and runs each for
#              FUZZ_SECONDS (default 60); fails on any crash, leak or sanitizer report
.PHONY: all setup build run test bench fuzz clean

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

clean:
	rm -rf build build-sanitize build-fuzz build-fuzz-coverage

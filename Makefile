# make run   - installs what is missing, builds everything and starts the launcher
# make test  - installs what is missing, builds everything and runs every test
.PHONY: all setup build run test bench clean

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

clean:
	rm -rf build build-sanitize

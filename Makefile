# The two entry points of the README: `make demo` and `make test`.
# Each installs what is missing, configures and builds first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test demo bench clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release

configure: $(BUILD_DIR)/CMakeCache.txt

build: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	BUILD_DIR=$(abspath $(BUILD_DIR)) scripts/run-tests.sh

demo: build
	BUILD_DIR=$(abspath $(BUILD_DIR)) demo/run-demo.sh

bench: build
	BUILD_DIR=$(abspath $(BUILD_DIR)) bench/run-all.sh

clean:
	rm -rf $(BUILD_DIR)

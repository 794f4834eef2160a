# Two commands do everything on a fresh Debian 12 machine: `make run` and `make test`.
BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test build-sanitize test-sanitize fuzz bench package format clean

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR)

# Only the program and what it needs, packages included: the tests, the benchmarks and their
# packages wait for `make test`.
run:
	@scripts/install-deps run
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target geometric-root
	$(BUILD_DIR)/app/geometric-root

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --timeout 600

build-sanitize: deps
	cmake -S . -B $(BUILD_DIR)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)-sanitize

# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: build-sanitize
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --test-dir $(BUILD_DIR)-sanitize --output-on-failure --timeout 900

# The number-text fuzz target, built with clang and libFuzzer, run for FUZZ_SECONDS. New inputs
# collect in the build folder; an input that makes it fail is kept in tests/fuzz/regressions/,
# which the normal test suite replays.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(BUILD_DIR)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON \
		-DCMAKE_CXX_COMPILER=clang++ $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)-fuzz --target number-text-fuzz
	mkdir -p $(BUILD_DIR)-fuzz/corpus
	$(BUILD_DIR)-fuzz/tests/fuzz/number-text-fuzz $(BUILD_DIR)-fuzz/corpus tests/fuzz/corpus/seed \
		-dict=tests/fuzz/number-text.dict -max_total_time=$(FUZZ_SECONDS) \
		-artifact_prefix=tests/fuzz/regressions/ -print_final_stats=1

bench: build
	@set -e; for b in $(BUILD_DIR)/bench/*-bench; do echo "== $$b"; $$b; done

# The Debian package, built into the build folder; install it with
# sudo apt-get install ./$(BUILD_DIR)/geometric-root_*.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
